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

LazyConnection::~LazyConnection() = default;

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
        job->result = m_file->execute(job->sql, job->parameters);
    } catch (...) {
        job->error = std::current_exception();
    }
    job->done = true;
    if (job->waiter)
        job->waiter.resume();
}

void LazyConnection::open()
{
    const QString path = m_opener();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw KorvalinError(QStringLiteral("Cannot create folder %1").arg(folder));

    auto file = std::make_unique<SqliteFile>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                             QStringLiteral("the letter database"));
    const qint64 userVersion = file->scalar(QStringLiteral("PRAGMA user_version;")).toLongLong();
    if (userVersion == 0) {
        for (const QString &statement : m_schema)
            file->execute(statement);
    } else if (userVersion != 1) {
        throw KorvalinError(QStringLiteral("The letter database has schema version %1; the schema version was raised "
                                           "without a strategy for schema updates.")
                                .arg(userVersion));
    }
    // A file that already has version 1 is left untouched: an installation
    // may keep it read-only.
    if (userVersion != 1)
        file->execute(QStringLiteral("PRAGMA user_version = 1;"));
    m_file = std::move(file);
}
