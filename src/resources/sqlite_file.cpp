/*
 * Wraps one SQLite connection and the statements prepared on it. execute() finds or prepares the
 * statement for a text, binds the parameters, copies out all rows and resets the statement for
 * reuse; scalar() is built on it. SQLite failures become a SqliteError with the result code and
 * the connection's message. Prepared statements are kept until the destructor finalizes them.
 */
#include "sqlite_file.h"
#include "sqlite_api.h"

#include <QDir>
#include <QFile>

SqliteFile::SqliteFile(const QString &path, int openFlags, const QString &name) : m_path(path), m_name(name)
{
    const SqliteApi &api = SqliteApi::get();
    const QByteArray encoded = QFile::encodeName(path);
    const int rc = api.open_v2(encoded.constData(), &m_db, openFlags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. A handle may exist
        // although the open failed, and as a throwing constructor runs no destructor, it has to be
        // closed here.
        const QString message = QString::fromUtf8(m_db ? api.errmsg(m_db) : "out of memory");
        api.close(m_db);
        m_db = nullptr;
        throw SqliteError(rc, QStringLiteral("Cannot open %1 (%2): %3").arg(m_name, QDir::toNativeSeparators(path), message));
    }
    api.extended_result_codes(m_db, 1);
}

SqliteFile::~SqliteFile()
{
    const SqliteApi &api = SqliteApi::get();
    // sqlite3_close refuses with SQLITE_BUSY while statements are left, so they go first.
    for (sqlite3_stmt *statement : std::as_const(m_prepared))
        api.finalize(statement);
    api.close(m_db);
}

bool SqliteFile::isReadOnly() const { return SqliteApi::get().db_readonly(m_db, "main") == 1; }

void SqliteFile::fail(int code)
{
    throw SqliteError(code, QStringLiteral("Cannot read %1 (%2): %3")
                                .arg(m_name, QDir::toNativeSeparators(m_path),
                                     QString::fromUtf8(SqliteApi::get().errmsg(m_db))));
}

void SqliteFile::distrust()
{
    const SqliteApi &api = SqliteApi::get();
    const std::pair<int, int> settings[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                            {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                            {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                            {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
    for (const auto &[option, value] : settings) {
        // db_config is variadic, so the null has to be passed as the int pointer it reads. An
        // SQLite that does not know an option returns an error, and distrust() then throws.
        const int rc = api.db_config(m_db, option, value, static_cast<int *>(nullptr));
        if (rc != SQLITE_OK)
            fail(rc);
    }
    execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
}

void SqliteFile::backupInto(SqliteFile &target)
{
    const SqliteApi &api = SqliteApi::get();
    // SQLite records backup errors on the destination connection, so failures are reported through
    // target.
    sqlite3_backup *backup = api.backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        target.fail(SQLITE_ERROR);
    // All pages in one step, so the copy is of one moment.
    const int stepped = api.backup_step(backup, -1);
    // Called even after a failed step, because it frees the backup. The step is judged first and
    // succeeds with SQLITE_DONE, not SQLITE_OK.
    const int finished = api.backup_finish(backup);
    if (stepped != SQLITE_DONE)
        target.fail(stepped);
    if (finished != SQLITE_OK)
        target.fail(finished);
}

QVariant SqliteFile::scalar(const QString &sql, const QVariantList &parameters)
{
    const ResultRows result = execute(sql, parameters);
    return result.rows.isEmpty() ? QVariant() : result.rows.first().value(0);
}

ResultRows SqliteFile::execute(const QString &sql, const QVariantList &parameters)
{
    const SqliteApi &api = SqliteApi::get();
    ++m_statementCount;
    sqlite3_stmt *statement = m_prepared.value(sql);
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        // The null tail argument means that text after the first statement is ignored: one
        // statement per call. The cache is keyed by the exact text, and a failed prepare is not
        // stored.
        const int rc = api.prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        m_prepared.insert(sql, statement);
    }

    // Leaves the statement ready for its next use, also after a failure.
    struct Release
    {
        const SqliteApi &api;
        sqlite3_stmt *s;
        // Runs after fail() has built its message. Without clear_bindings a later call with fewer
        // parameters would reuse old values.
        ~Release()
        {
            api.reset(s);
            api.clear_bindings(s);
        }
    } release{api, statement};

    // SQLite counts parameters from 1: {2, "א"} binds 2 as an integer to the first question mark
    // and א as text to the second.
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &p = parameters.at(i);
        int rc;
        if (p.isNull()) {
            rc = api.bind_null(statement, i + 1);
        } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong
                   || p.typeId() == QMetaType::Bool) {
            rc = api.bind_int64(statement, i + 1, p.toLongLong());
        } else if (p.typeId() == QMetaType::Double) {
            rc = api.bind_double(statement, i + 1, p.toDouble());
        } else {
            const QByteArray value = p.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since value is gone before the first
            // step.
            rc = api.bind_text(statement, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }

    ResultRows result;
    // Names are read before stepping, so a result without rows still has its columns.
    const int columns = api.column_count(statement);
    for (int c = 0; c < columns; ++c)
        result.columns.append(QString::fromUtf8(api.column_name(statement, c)));

    for (;;) {
        const int rc = api.step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(rc);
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
                // column_text comes before column_bytes, so the length is that of the UTF-8 text.
                // Blobs land here too and are read as UTF-8.
                const auto *data = reinterpret_cast<const char *>(api.column_text(statement, c));
                row.append(QVariant(QString::fromUtf8(data, api.column_bytes(statement, c))));
            }
            }
        }
        result.rows.append(std::move(row));
    }
    return result;
}
