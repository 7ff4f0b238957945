#include "record_file.h"
#include "resources/sqlite_api.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
const QStringList companionSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

void rollback(SqliteFile &file)
{
    try {
        file.execute(QStringLiteral("ROLLBACK"));
    } catch (const SqliteError &) {
        // SQLite has rolled back already (it does after some errors).
    }
}

} // namespace

void applyMigrations(SqliteFile &file, int from, const QList<RecordMigration> &migrations)
{
    for (const RecordMigration &step : migrations) {
        if (step.version <= from)
            continue;
        file.execute(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // Read again under the write lock: another instance may have
            // made the same step since `from` was read.
            if (file.scalar(QStringLiteral("PRAGMA user_version")).toInt() < step.version) {
                for (const QString &statement : step.statements)
                    file.execute(statement);
                file.execute(QStringLiteral("PRAGMA user_version = %1").arg(step.version));
            }
            file.execute(QStringLiteral("COMMIT"));
        } catch (...) {
            rollback(file);
            throw;
        }
    }
}

QList<QVariantList> recordSchemaRows(SqliteFile &file)
{
    return file.execute(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                       "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name")).rows;
}

QList<QVariantList> expectedRecordSchema(int version)
{
    QList<RecordMigration> steps;
    for (const RecordMigration &step : recordMigrations())
        if (step.version <= version)
            steps.append(step);
    SqliteFile memory(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      QStringLiteral("the expected record"));
    applyMigrations(memory, 0, steps);
    return recordSchemaRows(memory);
}

namespace {

QString newerProblem(const QString &path, int found, int known)
{
    return QStringLiteral("%1 hat die Version %2; dieses Programm kennt Versionen bis %3.")
        .arg(QDir::toNativeSeparators(path))
        .arg(found)
        .arg(known);
}

// A file damaged by a disk or a foreign program is found at opening, not
// halfway through a lesson.
void quickCheck(SqliteFile &file)
{
    const ResultRows check = file.execute(QStringLiteral("PRAGMA quick_check"));
    if (check.rows.size() != 1 || check.rows.first().value(0).toString() != QLatin1String("ok")) {
        QStringList lines;
        for (const QVariantList &row : check.rows.mid(0, 3))
            lines.append(row.value(0).toString());
        throw SqliteError(SQLITE_CORRUPT, QStringLiteral("quick_check: ") + lines.join(QStringLiteral("; ")));
    }
}

// Whether an opened file is a record this version can use: false for one a
// newer version wrote (then `result` says so); damage throws.
bool usable(SqliteFile &file, const QString &path, const QList<RecordMigration> &migrations, RecordOpening &result)
{
    result.foundVersion = file.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    const int known = recordSchemaVersion(migrations);
    if (result.foundVersion > known) {
        result.outcome = RecordOpening::Outcome::Newer;
        result.problem = newerProblem(path, result.foundVersion, known);
        return false;
    }
    quickCheck(file);
    return true;
}

// Opens the file as it is; a damaged one surfaces as SqliteError with a damage code.
void openAsItIs(const QString &path, const QList<RecordMigration> &migrations, RecordOpening &result)
{
    auto file = std::make_unique<SqliteFile>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                             QStringLiteral("the learner's record"));
    if (!usable(*file, path, migrations, result))
        return;
    if (file->isReadOnly()) {
        // A write-protected file: SQLite fell back to reading.
        result.problem = problemText(path, SQLITE_READONLY);
        result.file = std::move(file);
        result.outcome = RecordOpening::Outcome::ReadOnly;
        return;
    }
    // WAL: a commit appends to the log, and a crash (or SIGKILL) at any moment
    // leaves the last commit whole or absent. synchronous=NORMAL: committed
    // transactions survive any crash of the program, since they are in the
    // operating system's hands at COMMIT; only a power cut or a crash of the
    // system may lose the last few, and never corrupts. FULL would add an
    // fsync to every answer, on the user-interface thread.
    file->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    file->execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    applyMigrations(*file, result.foundVersion, migrations);
    result.file = std::move(file);
    result.outcome = RecordOpening::Outcome::Open;
}

// A file that exists but cannot be opened for writing (its folder is
// write-protected) is still the learner's progress: read it. A WAL file needs
// its shared-memory file beside it even to be read; where that cannot be
// made, nobody can write the file either, so it is read as immutable.
bool openForReading(const QString &path, const QList<RecordMigration> &migrations, RecordOpening &result)
{
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    for (const QString &options : {QStringLiteral("?mode=ro"), QStringLiteral("?mode=ro&immutable=1")}) {
        try {
            auto file = std::make_unique<SqliteFile>(uri + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                                     QStringLiteral("the learner's record"));
            if (!usable(*file, path, migrations, result))
                return true;
            result.file = std::move(file);
            result.outcome = RecordOpening::Outcome::ReadOnly;
            return true;
        } catch (const SqliteError &e) {
            if (isBusy(e.code()))
                throw;
            result.problem = problemText(path, e.code());
            if (isDamage(e.code()))
                return false;
        }
    }
    return false;
}

bool moveAside(const QString &path, const QString &aside)
{
    if (!QFile::rename(path, aside))
        return false;
    for (const QString &suffix : companionSuffixes) {
        // The log belongs to its file: one left behind would be replayed into
        // the fresh record.
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            return false;
    }
    return true;
}
} // namespace

QString problemText(const QString &path, int sqliteCode)
{
    QString reason;
    switch (sqliteCode & 0xff) {
    case SQLITE_READONLY: reason = QStringLiteral("schreibgeschützt"); break;
    case SQLITE_PERM:
    case SQLITE_AUTH: reason = QStringLiteral("keine Berechtigung"); break;
    case SQLITE_FULL: reason = QStringLiteral("der Datenträger ist voll"); break;
    case SQLITE_CANTOPEN: reason = QStringLiteral("lässt sich nicht öffnen"); break;
    case SQLITE_IOERR: reason = QStringLiteral("Lese- oder Schreibfehler"); break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: reason = QStringLiteral("beschädigt"); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: reason = QStringLiteral("von einem anderen Programm gesperrt"); break;
    default: reason = QStringLiteral("Fehler"); break;
    }
    return QStringLiteral("%1 – %2 (SQLite %3)").arg(QDir::toNativeSeparators(path), reason).arg(sqliteCode);
}

bool isDamage(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString keptAsideName(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-beschaedigt-")
                                             + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString candidate = stem + suffix;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo::exists(candidate + QStringLiteral("-wal")); ++n)
        candidate = stem + u'-' + QString::number(n) + suffix;
    return candidate;
}

RecordOpening openRecordFileForReading(const QString &path, const QList<RecordMigration> &migrations)
{
    RecordOpening result;
    if (!QFileInfo(path).isFile()) {
        result.problem = QStringLiteral("%1 – keine Datei").arg(QDir::toNativeSeparators(path));
        return result;
    }
    if (!openForReading(path, migrations, result))
        result.outcome = RecordOpening::Outcome::Unusable;
    return result;
}

RecordOpening openRecordFile(const QString &path, const QDateTime &now, const QList<RecordMigration> &migrations)
{
    RecordOpening result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        result.problem = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // A second round only after a damaged file was kept aside.
    for (int round = 0; round < 2; ++round) {
        try {
            openAsItIs(path, migrations, result);
            return result;
        } catch (const SqliteError &e) {
            if (isBusy(e.code()))
                throw;
            const bool damaged = isDamage(e.code());
            if (!damaged && QFileInfo::exists(path)) {
                const QString problem = problemText(path, e.code());
                if (openForReading(path, migrations, result)) {
                    if (result.outcome == RecordOpening::Outcome::ReadOnly)
                        result.problem = problem;
                    return result;
                }
            }
            result.problem = problemText(path, e.code());
            if (!damaged || round > 0)
                return result;
        }
        const QString aside = keptAsideName(path, now);
        if (!moveAside(path, aside)) {
            result.problem = QStringLiteral("Die beschädigte Datei %1 kann nicht als %2 aufbewahrt werden.")
                                 .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
            return result;
        }
        result.keptAsidePath = aside;
        result.foundVersion = 0;
    }
    return result;
}
