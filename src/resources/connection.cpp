#include "connection.h"
#include "sqlite_api.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"

#include <QDir>
#include <QFileInfo>

struct LazyConnection::Job
{
    QString sql;
    QVariantList parameters;
    ResultRows result;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    bool done = false;
};

bool LazyConnection::Awaiter::await_ready() const noexcept { return m_job->done; }
void LazyConnection::Awaiter::await_suspend(std::coroutine_handle<> waiter) noexcept { m_job->waiter = waiter; }

ResultRows LazyConnection::Awaiter::await_resume()
{
    if (m_job->error)
        std::rethrow_exception(m_job->error);
    return std::move(m_job->result);
}

LazyConnection::LazyConnection(Opener opener, QStringList schema)
    : m_opener(std::move(opener)), m_schema(std::move(schema)), m_context(std::make_unique<QObject>())
{
}

LazyConnection::~LazyConnection() { closeDatabase(); }

void LazyConnection::closeDatabase()
{
    if (!m_db)
        return;
    const SqliteApi &api = SqliteApi::get();
    for (sqlite3_stmt *statement : std::as_const(m_prepared))
        api.finalize(statement);
    m_prepared.clear();
    api.close(m_db);
    m_db = nullptr;
}

LazyConnection::Awaiter LazyConnection::select(const QString &sql, const QVariantList &parameters)
{
    auto job = std::make_shared<Job>();
    job->sql = sql;
    job->parameters = parameters;
    m_queue.push_back(job);
    schedule();
    return Awaiter(job);
}

void LazyConnection::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(m_context.get(), [this] { runNext(); }, Qt::QueuedConnection);
}

void LazyConnection::runNext()
{
    m_scheduled = false;
    if (m_queue.empty())
        return;
    std::shared_ptr<Job> job = m_queue.front();
    m_queue.pop_front();
    // One statement per turn, so the user interface keeps running between them.
    if (!m_queue.empty())
        schedule();

    try {
        if (!m_opened && !m_openingError) {
            try {
                open();
                m_opened = true;
            } catch (...) {
                m_openingError = std::current_exception();
            }
        }
        if (m_openingError)
            std::rethrow_exception(m_openingError);
        if (m_observer)
            m_observer(job->sql, job->parameters);
        job->result = execute(job->sql, job->parameters);
    } catch (...) {
        job->error = std::current_exception();
    }
    job->done = true;
    if (job->waiter)
        job->waiter.resume();
}

void LazyConnection::fail(const QString &what)
{
    throw KorvalinError(QStringLiteral("%1 (%2): %3")
                            .arg(what, QDir::toNativeSeparators(m_path),
                                 QString::fromUtf8(SqliteApi::get().errmsg(m_db))));
}

void LazyConnection::open()
{
    m_path = m_opener();
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        throw KorvalinError(QStringLiteral("Cannot create folder %1").arg(folder));

    const SqliteApi &api = SqliteApi::get();
    const QByteArray path = QFile::encodeName(m_path);
    if (api.open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(m_db ? api.errmsg(m_db) : "out of memory");
        api.close(m_db);
        m_db = nullptr;
        throw KorvalinError(QStringLiteral("Cannot open the letter database (%1): %2")
                                .arg(QDir::toNativeSeparators(m_path), message));
    }
    api.extended_result_codes(m_db, 1);

    try {
        const ResultRows version = execute(QStringLiteral("PRAGMA user_version;"), {});
        const qint64 userVersion = version.rows.isEmpty() ? 0 : version.rows.first().value(0).toLongLong();
        if (userVersion == 0) {
            for (const QString &statement : m_schema)
                executeSimple(statement);
        } else if (userVersion != 1) {
            throw KorvalinError(QStringLiteral(
                                    "The letter database has schema version %1; the schema version was raised "
                                    "without a strategy for schema updates.")
                                    .arg(userVersion));
        }
        // A file that already has version 1 is left untouched: an installation
        // may keep it read-only.
        if (userVersion != 1)
            executeSimple(QStringLiteral("PRAGMA user_version = 1;"));
    } catch (...) {
        closeDatabase();
        throw;
    }
}

void LazyConnection::executeSimple(const QString &sql) { execute(sql, {}); }

ResultRows LazyConnection::execute(const QString &sql, const QVariantList &parameters)
{
    const SqliteApi &api = SqliteApi::get();
    ++m_statementCount;
    sqlite3_stmt *statement = m_prepared.value(sql);
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        if (api.prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
            fail(QStringLiteral("Cannot read the letter database"));
        m_prepared.insert(sql, statement);
    }

    // Leaves the statement ready for its next use, also after a failure.
    struct Release
    {
        const SqliteApi &api;
        sqlite3_stmt *s;
        ~Release()
        {
            api.reset(s);
            api.clear_bindings(s);
        }
    } release{api, statement};

    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &p = parameters.at(i);
        int rc;
        if (p.isNull()) {
            rc = api.bind_null(statement, i + 1);
        } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong) {
            rc = api.bind_int64(statement, i + 1, p.toLongLong());
        } else if (p.typeId() == QMetaType::Double) {
            rc = api.bind_double(statement, i + 1, p.toDouble());
        } else {
            const QByteArray value = p.toString().toUtf8();
            rc = api.bind_text(statement, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(QStringLiteral("Cannot read the letter database"));
    }

    ResultRows result;
    const int columns = api.column_count(statement);
    for (int c = 0; c < columns; ++c)
        result.columns.append(QString::fromUtf8(api.column_name(statement, c)));

    for (;;) {
        const int rc = api.step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(QStringLiteral("Cannot read the letter database"));
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            switch (api.column_type(statement, c)) {
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(api.column_int64(statement, c))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(api.column_double(statement, c)));
                break;
            default: {
                const auto *data = reinterpret_cast<const char *>(api.column_text(statement, c));
                row.append(QVariant(QString::fromUtf8(data, api.column_bytes(statement, c))));
            }
            }
        }
        result.rows.append(std::move(row));
    }
    return result;
}
