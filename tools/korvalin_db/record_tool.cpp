/*
 * Prints, checks, exports and imports a learner's record, and turns each result into an exit code.
 * printRecord and checkRecord read the file directly through openReadOnly and plain queries, and
 * both test the schema version before they touch the tables. exportRecord and importRecord are one
 * routine, transfer, which works through a LearnerRecord and differs only by a flag. Results go to
 * standard output and refusals to standard error, so the JSON or the list of problems can be
 * redirected without stray messages in it.
 */
#include "record_tool.h"
#include "tool_support.h"

#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_file.h"
#include "record/record_queries.h"
#include "resources/sqlite_api.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>


namespace {
// Read-only: SQLite then never writes to the file or its log.
std::unique_ptr<SqliteFile> openReadOnly(const QString &path)
{
    // isFile() is false for a missing path and for a folder alike, so both get this plain sentence
    // instead of an SQLite error.
    if (!QFileInfo(path).isFile()) {
        printError(QStringLiteral("no record file at %1").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    try {
        return std::make_unique<SqliteFile>(path, SQLITE_OPEN_READONLY, QStringLiteral("the learner's record"));
    } catch (const KorvalinError &e) {
        printError(e.message());
        return nullptr;
    }
}

// An invalid time becomes JSON null, not an empty string, so readers can tell "no time" from a
// time. Valid times are converted to UTC: 14:00 at +02:00 is written as 12:00:00.000Z on the same
// date.
QJsonValue time(const QDateTime &t)
{
    return t.isValid() ? QJsonValue(t.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

// Builds the whole object in memory before anything is printed, so a query that throws halfway
// leaves no partial JSON on standard output. The arrays keep the order their queries return, while
// QJsonObject sorts its keys, so the printed key order is not the order written here.
QJsonObject recordJson(SqliteFile &file)
{
    QJsonArray units;
    for (const UnitResult &u : RecordQueries::unitResults(file))
        units.append(QJsonObject{{QStringLiteral("route"), u.route},
                                 {QStringLiteral("startedAt"), time(u.startedAt)},
                                 {QStringLiteral("finishedAt"), time(u.finishedAt)},
                                 {QStringLiteral("correct"), u.correct},
                                 {QStringLiteral("total"), u.total}});
    QJsonArray answers;
    for (const RecordQueries::AnswerTally &a : RecordQueries::answerTallies(file))
        answers.append(QJsonObject{{QStringLiteral("letter"), a.letter},
                                   {QStringLiteral("askedAspect"), a.askedAspect},
                                   {QStringLiteral("answeredAspect"), a.answeredAspect},
                                   {QStringLiteral("right"), a.right},
                                   {QStringLiteral("wrong"), a.wrong}});
    QJsonArray puzzles;
    for (const PuzzleResult &p : RecordQueries::puzzleResults(file))
        puzzles.append(QJsonObject{{QStringLiteral("letter"), p.letter},
                                   {QStringLiteral("wrongDrops"), p.wrongDrops},
                                   {QStringLiteral("at"), time(p.at)}});
    QJsonArray cards;
    for (const CardBoxCard &c : RecordQueries::cardBox(file))
        cards.append(QJsonObject{{QStringLiteral("letter"), c.letter},
                                 {QStringLiteral("aspect"), c.aspect},
                                 {QStringLiteral("compartment"), c.compartment},
                                 {QStringLiteral("lastAsked"), time(c.lastAsked)},
                                 {QStringLiteral("due"), time(c.due)}});
    QJsonArray exams;
    for (const ExamResult &e : RecordQueries::lastExams(file, -1))
        exams.append(QJsonObject{{QStringLiteral("takenAt"), time(e.takenAt)},
                                 {QStringLiteral("correct"), e.correct},
                                 {QStringLiteral("total"), e.total},
                                 {QStringLiteral("grade"), e.grade},
                                 {QStringLiteral("mistakes"), e.mistakes}});
    QJsonObject settings;
    for (const auto &[key, value] : RecordQueries::settings(file))
        settings.insert(key, value);
    // user_version is an integer in the database header; SQLite reports 0 when nobody has set it.
    return {{QStringLiteral("schemaVersion"), file.scalar(QStringLiteral("PRAGMA user_version")).toInt()},
            {QStringLiteral("units"), units},
            {QStringLiteral("answers"), answers},
            {QStringLiteral("puzzles"), puzzles},
            {QStringLiteral("cardBox"), cards},
            {QStringLiteral("exams"), exams},
            {QStringLiteral("settings"), settings}};
}

// Values a sound record never holds: each query counts the offending rows.
const std::pair<const char *, const char *> valueChecks[] = {
    {"unit results with more right answers than questions, or negative counts",
     "SELECT COUNT(*) FROM unit_results WHERE correct < 0 OR total < 0 OR correct > total"},
    {"unit results that finish before they start", "SELECT COUNT(*) FROM unit_results WHERE finished_at < started_at"},
    {"answers that are neither right nor wrong", "SELECT COUNT(*) FROM answers WHERE correct NOT IN (0, 1)"},
    {"puzzle results with negative wrong drops", "SELECT COUNT(*) FROM puzzle_results WHERE wrong_drops < 0"},
    {"cards outside the compartments 1 to 5", "SELECT COUNT(*) FROM card_box WHERE compartment NOT BETWEEN 1 AND 5"},
    {"exams with a grade outside 1 to 6 or more right answers than questions",
     "SELECT COUNT(*) FROM exams WHERE grade NOT BETWEEN 1 AND 6 OR correct < 0 OR correct > total"},
    {"exams whose mistakes are not a JSON array",
     "SELECT COUNT(*) FROM exams WHERE NOT json_valid(mistakes) OR json_type(mistakes) <> 'array'"},
};
} // namespace

int printRecord(const QString &path)
{
    auto file = openReadOnly(path);
    if (!file)
        return 2;
    // SQLite may notice only at the first statement that a file is no database, so the version
    // query belongs inside the try as well.
    try {
        const int version = file->scalar(QStringLiteral("PRAGMA user_version")).toInt();
        // Tested before the tables are queried, so a foreign database, which usually has version
        // 0, is refused with a sentence and not with an error about a missing table.
        if (version < 1 || version > recordSchemaVersion()) {
            printError(QStringLiteral("%1 has schema version %2; this tool reads versions 1 to %3")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(version)
                           .arg(recordSchemaVersion()));
            return 2;
        }
        // Indented JSON already ends in a line break and printLine adds another; trimming avoids
        // an empty line at the end.
        printLine(QString::fromUtf8(QJsonDocument(recordJson(*file)).toJson(QJsonDocument::Indented)).trimmed());
    } catch (const KorvalinError &e) {
        printError(e.message());
        return 2;
    }
    return 0;
}

// Collects problems in stages: integrity, version, schema, values. A later stage runs only where
// the earlier ones make its answer meaningful. Failing to open gives 2, but an error while reading
// an opened file counts as a problem and gives 1.
int checkRecord(const QString &path)
{
    auto file = openReadOnly(path);
    if (!file)
        return 2;
    QStringList problems;
    try {
        const ResultRows integrity = file->execute(QStringLiteral("PRAGMA integrity_check"));
        // integrity_check answers a single row "ok" for an intact file and otherwise one row per
        // finding, so each row that is not "ok" is kept.
        for (const QVariantList &row : integrity.rows)
            if (row.value(0).toString() != QLatin1String("ok"))
                problems.append(QStringLiteral("integrity: ") + row.value(0).toString());
        const int version = file->scalar(QStringLiteral("PRAGMA user_version")).toInt();
        // The version is reported even when integrity has failed. The schema and the values are
        // looked at only if the file is intact and the version lies in the range
        // expectedRecordSchema is asked about.
        if (version < 1 || version > recordSchemaVersion()) {
            problems.append(QStringLiteral("schema version %1; a record of this program has 1 to %2")
                                .arg(version)
                                .arg(recordSchemaVersion()));
        } else if (problems.isEmpty()) {
            // The value queries name tables and columns, so they run only once the schema is known
            // to match; otherwise they could throw on a missing column.
            if (recordSchemaRows(*file) != expectedRecordSchema(version))
                problems.append(QStringLiteral("the tables differ from those of schema version %1").arg(version));
            else
                for (const auto &[what, sql] : valueChecks)
                    if (const qint64 n = file->scalar(QString::fromLatin1(sql)).toLongLong())
                        problems.append(QStringLiteral("%1: %2").arg(QLatin1String(what)).arg(n));
        }
    } catch (const KorvalinError &e) {
        // Added to the list instead of returned at once, so the problems found before the error
        // are still printed.
        problems.append(e.message());
    }
    // Problems are the result of the check, not a failure of the tool, so they go to standard
    // output.
    for (const QString &problem : std::as_const(problems))
        printLine(QStringLiteral("error: ") + problem);
    if (problems.isEmpty())
        printLine(QStringLiteral("ok: %1").arg(QDir::toNativeSeparators(path)));
    return problems.isEmpty() ? 0 : 1;
}

namespace {
// Keep these codes in step with the list in the header. The switch has no default, so compilers
// can warn when an outcome is added without a code; the return after it covers a value outside the
// enumerators.
int exitCodeOf(RecordTransfer::Outcome outcome)
{
    switch (outcome) {
    case RecordTransfer::Outcome::Done: return 0;
    case RecordTransfer::Outcome::Unreadable:
    case RecordTransfer::Outcome::CannotWrite:
    case RecordTransfer::Outcome::OwnRecord: return 2;
    case RecordTransfer::Outcome::NotARecord: return 3;
    case RecordTransfer::Outcome::Damaged: return 4;
    case RecordTransfer::Outcome::BadValues: return 5;
    case RecordTransfer::Outcome::Newer: return 6;
    }
    return 2;
}

// Called only for a transfer that is not done. The default serves Unreadable and CannotWrite;
// OwnRecord shares their exit code but has a text of its own.
const char *refusal(RecordTransfer::Outcome outcome)
{
    switch (outcome) {
    case RecordTransfer::Outcome::NotARecord: return "not a learner's record";
    case RecordTransfer::Outcome::Damaged: return "damaged";
    case RecordTransfer::Outcome::BadValues: return "holds values a record never has";
    case RecordTransfer::Outcome::Newer: return "written by a newer version of the program";
    case RecordTransfer::Outcome::OwnRecord: return "is the record in use itself";
    default: return "cannot be read or written";
    }
}

int transfer(const QString &recordPath, const QString &file, bool save)
{
    LearnerRecord record(recordPath);
    // Connected before the transfer starts, so that notices raised while it runs reach standard
    // error.
    QObject::connect(&record, &LearnerRecord::noticeRaised,
                     [](const QString &text, const QString &detail) { printError(text + u' ' + detail); });
    const RecordTransfer result = Tasks::runBlocking(save ? record.saveCopy(file) : record.loadCopy(file));
    record.close();
    const QString shown = QDir::toNativeSeparators(file);
    if (!result.done()) {
        // All three texts go into one arg() call: a file name that contains "%2" is then left as
        // it is, whereas chained calls would substitute into it.
        printError(QStringLiteral("%1 %2: %3").arg(shown, QLatin1String(refusal(result.outcome)), result.problem));
    } else if (save) {
        printLine(QStringLiteral("saved: %1").arg(shown));
    } else {
        // The counts are reported for an import only; an export names just the file it wrote.
        const RecordTransfer::Counts &a = result.added;
        printLine(QStringLiteral("added: %1 unit results, %2 answers, %3 puzzles, %4 exams, %5 cards, %6 writing attempts")
                      .arg(a.units).arg(a.answers).arg(a.puzzles).arg(a.exams).arg(a.cards).arg(a.writings));
    }
    return exitCodeOf(result.outcome);
}
} // namespace

int exportRecord(const QString &recordPath, const QString &target) { return transfer(recordPath, target, true); }
int importRecord(const QString &recordPath, const QString &source) { return transfer(recordPath, source, false); }
