/*
 * Runs queued statements on one SQLite file that the first of them opens. select() puts a job in
 * the queue, run() executes it, and take() later hands out its rows or rethrows its error. Errors
 * are stored in the job and do not leave run().
 */
#include "connection.h"
#include "sqlite_api.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"

#include <QDir>
#include <QFileInfo>

ResultRows LazyConnection::Job::take()
{
    if (error)
        std::rethrow_exception(error);
    return std::move(result);
}

LazyConnection::LazyConnection(Opener opener, QStringList schema)
    : m_opener(std::move(opener)), m_schema(std::move(schema)), m_queue([this](Job &job) { return run(job); })
{
}

LazyConnection::~LazyConnection() = default;

LazyConnection::Awaiter LazyConnection::select(const QString &sql, const QVariantList &parameters)
{
    return m_queue.push(Job{sql, parameters, {}, {}});
}

bool LazyConnection::run(Job &job)
{
    try {
        // Opening is tried once: either member ends further attempts, and a kept error is rethrown
        // below for each later job before its SQL is observed or executed.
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
            m_observer(job.sql, job.parameters);
        job.result = m_file->execute(job.sql, job.parameters);
    } catch (...) {
        job.error = std::current_exception();
    }
    return true;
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
    // SQLite reports version 0 for a new file. The tables come first and the version last, so 1 is
    // written only after each schema statement has succeeded.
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
    // Set last: if a step above throws, the local pointer closes the file and m_file stays empty.
    m_file = std::move(file);
}
