/*
 * Turns the record's value types into SQL rows and back. Writers bind a struct's fields to
 * placeholders in column order; readers run a SELECT and pass its rows through mapRows with a
 * small function that picks columns by position, so a SELECT list and its mapper must change
 * together. Times travel as UTC milliseconds and flags as 0 or 1, which the aggregate queries rely
 * on. Nothing here begins or commits a transaction, so a caller that needs several statements to
 * hold together must do that itself.
 */
#include "record_queries.h"
#include "record_settings.h"
#include "resources/sqlite_file.h"

#include <QJsonDocument>

namespace {
// For the columns declared NOT NULL: a valid time is kept and only an invalid one gives way to
// `now`.
QVariant stamp(const QDateTime &time, const QDateTime &now)
{
    return (time.isValid() ? time : now).toMSecsSinceEpoch();
}

// For the card box, whose time columns may be NULL. An invalid time is stored as an empty value,
// not as `now`, because "never asked" and "due at once" have to survive a round trip through
// timeOf.
QVariant optionalStamp(const QDateTime &time) { return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant(); }

QDateTime timeOf(const QVariant &value)
{
    // toLongLong matters: today's milliseconds since 1970 are far beyond the range of a 32-bit
    // int.
    return value.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

UnitResult unitOf(const QVariantList &row)
{
    // Filled by position, so the columns must arrive as route, started_at, finished_at, correct,
    // total. Both unit queries select them in that order.
    return {row.value(0).toString(), timeOf(row.value(1)), timeOf(row.value(2)), row.value(3).toInt(),
            row.value(4).toInt()};
}

PuzzleResult puzzleOf(const QVariantList &row)
{
    return {row.value(0).toString(), row.value(1).toInt(), timeOf(row.value(2))};
}

// Keeps the order of the rows, so the ORDER BY of a query is the order of the returned list. No
// rows give an empty list.
template<typename T, typename Map>
QList<T> mapRows(const ResultRows &rows, Map map)
{
    QList<T> list;
    list.reserve(rows.rows.size());
    for (const QVariantList &row : rows.rows)
        list.append(map(row));
    return list;
}
} // namespace

void RecordQueries::addUnitResult(SqliteFile &file, const UnitResult &r, const QDateTime &now)
{
    // If both times are invalid, both become the same `now`, and the unit appears to have taken no
    // time.
    file.execute(QStringLiteral("INSERT INTO unit_results (route, started_at, finished_at, correct, total) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {r.route, stamp(r.startedAt, now), stamp(r.finishedAt, now), r.correct, r.total});
}

void RecordQueries::addAnswer(SqliteFile &file, const AnswerEvent &a, const QDateTime &now)
{
    // The flag is bound as 0 or 1; answerTallies adds these numbers up and weakestLetters compares
    // them with 0.
    file.execute(QStringLiteral("INSERT INTO answers (letter, asked_aspect, answered_aspect, correct, at) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {a.letter, a.askedAspect, a.answeredAspect, int(a.correct), stamp(a.at, now)});
}

void RecordQueries::addPuzzleResult(SqliteFile &file, const PuzzleResult &r, const QDateTime &now)
{
    file.execute(QStringLiteral("INSERT INTO puzzle_results (letter, wrong_drops, at) VALUES (?, ?, ?)"),
                 {r.letter, r.wrongDrops, stamp(r.at, now)});
}

void RecordQueries::addWritingResult(SqliteFile &file, const WritingResult &r, const QDateTime &now)
{
    file.execute(QStringLiteral("INSERT INTO writing_results (letter, from_memory, correct, at) VALUES (?, ?, ?, ?)"),
                 {r.letter, int(r.fromMemory), int(r.correct), stamp(r.at, now)});
}

void RecordQueries::saveCard(SqliteFile &file, const CardBoxCard &c)
{
    // The primary key on letter and aspect makes this insert or overwrite. All three other columns
    // are replaced, so an invalid lastAsked or due also clears a time stored earlier. A
    // compartment outside 1 to 5 violates the table's CHECK.
    file.execute(QStringLiteral("INSERT INTO card_box (letter, aspect, compartment, last_asked, due) "
                                "VALUES (?, ?, ?, ?, ?) ON CONFLICT (letter, aspect) DO UPDATE SET "
                                "compartment = excluded.compartment, last_asked = excluded.last_asked, "
                                "due = excluded.due"),
                 {c.letter, c.aspect, c.compartment, optionalStamp(c.lastAsked), optionalStamp(c.due)});
}

void RecordQueries::addExam(SqliteFile &file, const ExamResult &e, const QDateTime &now)
{
    // The mistakes are kept as compact JSON text in one column; lastExams parses them back.
    file.execute(QStringLiteral("INSERT INTO exams (taken_at, correct, total, grade, mistakes) VALUES (?, ?, ?, ?, ?)"),
                 {stamp(e.takenAt, now), e.correct, e.total, e.grade,
                  QString::fromUtf8(QJsonDocument(e.mistakes).toJson(QJsonDocument::Compact))});
}

void RecordQueries::setSetting(SqliteFile &file, const QString &key, const QString &value)
{
    file.execute(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
                 {key, value});
}

void RecordQueries::reset(SqliteFile &file)
{
    // A table name cannot be bound as a parameter, so it is joined from this fixed list. A new
    // table of learned results has to be added here, or a reset leaves its rows behind.
    for (const char *table : {"unit_results", "answers", "puzzle_results", "writing_results", "card_box", "exams"})
        file.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    // Other settings, such as the cards per round, outlive a reset.
    for (const QString &key : RecordSettings::forgottenByReset())
        file.execute(QStringLiteral("DELETE FROM settings WHERE key = ?"), {key});
}

QList<CardBoxCard> RecordQueries::cardBox(SqliteFile &file)
{
    return mapRows<CardBoxCard>(
        file.execute(QStringLiteral("SELECT letter, aspect, compartment, last_asked, due FROM card_box "
                                    "ORDER BY letter, aspect")),
        [](const QVariantList &row) {
            return CardBoxCard{row.value(0).toString(), row.value(1).toString(), row.value(2).toInt(),
                               timeOf(row.value(3)), timeOf(row.value(4))};
        });
}

QList<ExamResult> RecordQueries::lastExams(SqliteFile &file, int count)
{
    // SQLite reads a negative LIMIT as no limit, which is how -1 returns all exams. The id decides
    // between exams taken in the same millisecond: the one inserted later comes first.
    return mapRows<ExamResult>(
        file.execute(QStringLiteral("SELECT taken_at, correct, total, grade, mistakes FROM exams "
                                    "ORDER BY taken_at DESC, id DESC LIMIT ?"),
                     {count}),
        [](const QVariantList &row) {
            // Text that is not a JSON array comes back as an empty list of mistakes, with no error
            // raised.
            return ExamResult{timeOf(row.value(0)), row.value(1).toInt(), row.value(2).toInt(), row.value(3).toInt(),
                              QJsonDocument::fromJson(row.value(4).toString().toUtf8()).array()};
        });
}

QList<UnitResult> RecordQueries::bestUnitResults(SqliteFile &file)
{
    // Numbers the results of each route from best to worst and keeps number 1. The cast prevents
    // integer division, which would turn 7 / 10 into 0, and MAX(total, 1) prevents division by
    // zero. With 4 of 5 and 8 of 10 the share is 0.8 both times, so the higher count, 8 of 10,
    // wins; after that the later finish does.
    return mapRows<UnitResult>(
        file.execute(QStringLiteral(
            "SELECT route, started_at, finished_at, correct, total FROM (SELECT *, ROW_NUMBER() OVER ("
            "PARTITION BY route ORDER BY CAST(correct AS REAL) / MAX(total, 1) DESC, correct DESC, "
            "finished_at DESC, id DESC) AS n FROM unit_results) WHERE n = 1 ORDER BY route")),
        unitOf);
}

QList<UnitResult> RecordQueries::unitResults(SqliteFile &file)
{
    // The id follows the order of insertion, so rows added by a merge come after those already
    // present, whatever their times.
    return mapRows<UnitResult>(file.execute(QStringLiteral("SELECT route, started_at, finished_at, correct, total "
                                                           "FROM unit_results ORDER BY id")),
                               unitOf);
}

QList<PuzzleResult> RecordQueries::solvedPuzzles(SqliteFile &file)
{
    // Per letter, the attempt with the fewest wrong drops; among equals the most recent. Two drops
    // yesterday beat three today.
    return mapRows<PuzzleResult>(
        file.execute(QStringLiteral("SELECT letter, wrong_drops, at FROM (SELECT *, ROW_NUMBER() OVER ("
                                    "PARTITION BY letter ORDER BY wrong_drops, at DESC, id DESC) AS n "
                                    "FROM puzzle_results) WHERE n = 1 ORDER BY letter")),
        puzzleOf);
}

QList<PuzzleResult> RecordQueries::puzzleResults(SqliteFile &file)
{
    return mapRows<PuzzleResult>(
        file.execute(QStringLiteral("SELECT letter, wrong_drops, at FROM puzzle_results ORDER BY id")), puzzleOf);
}

QList<WritingResult> RecordQueries::writingResults(SqliteFile &file)
{
    return mapRows<WritingResult>(
        file.execute(QStringLiteral("SELECT letter, from_memory, correct, at FROM writing_results ORDER BY id")),
        [](const QVariantList &row) {
            return WritingResult{row.value(0).toString(), row.value(1).toInt() != 0, row.value(2).toInt() != 0,
                                 timeOf(row.value(3))};
        });
}

namespace {
// Shared by answers and answersSince, which must select the same five columns in the same order.
AnswerEvent answerOf(const QVariantList &row)
{
    return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toInt() != 0,
            timeOf(row.value(4))};
}
} // namespace

QList<AnswerEvent> RecordQueries::answers(SqliteFile &file)
{
    return mapRows<AnswerEvent>(
        file.execute(QStringLiteral("SELECT letter, asked_aspect, answered_aspect, correct, at FROM answers ORDER BY id")),
        answerOf);
}

QList<AnswerEvent> RecordQueries::answersSince(SqliteFile &file, const QDateTime &since)
{
    // The bound is inclusive. toMSecsSinceEpoch converts to UTC, so `since` may be in local time,
    // such as the start of the local day.
    return mapRows<AnswerEvent>(
        file.execute(QStringLiteral("SELECT letter, asked_aspect, answered_aspect, correct, at FROM answers "
                                    "WHERE at >= ? ORDER BY at, id"),
                     {since.toMSecsSinceEpoch()}),
        answerOf);
}

QList<QPair<QString, int>> RecordQueries::weakestLetters(SqliteFile &file, int count)
{
    // Counts wrong answers, not their share, and a letter without any does not appear. Answers
    // about words are left out because their letter column holds a whole word. Equal counts are
    // ordered by letter, so the cut at LIMIT is repeatable.
    return mapRows<QPair<QString, int>>(
        file.execute(QStringLiteral("SELECT letter, COUNT(*) AS wrong FROM answers WHERE correct = 0 "
                                    "AND asked_aspect <> ? GROUP BY letter ORDER BY wrong DESC, letter LIMIT ?"),
                     {wordAnswerAspect, count}),
        [](const QVariantList &row) { return qMakePair(row.value(0).toString(), row.value(1).toInt()); });
}

std::optional<QString> RecordQueries::setting(SqliteFile &file, const QString &key)
{
    const ResultRows rows = file.execute(QStringLiteral("SELECT value FROM settings WHERE key = ?"), {key});
    // Separates a key that was never stored from one stored with an empty text. The key is the
    // primary key, so there is at most one row.
    if (rows.rows.isEmpty())
        return std::nullopt;
    return rows.rows.first().value(0).toString();
}

QList<QPair<QString, QString>> RecordQueries::settings(SqliteFile &file)
{
    return mapRows<QPair<QString, QString>>(
        file.execute(QStringLiteral("SELECT key, value FROM settings ORDER BY key")),
        [](const QVariantList &row) { return qMakePair(row.value(0).toString(), row.value(1).toString()); });
}

QList<RecordQueries::AnswerTally> RecordQueries::answerTallies(SqliteFile &file)
{
    // Because correct is 0 or 1, its sum counts the right answers and the sum of 1 - correct the
    // wrong ones: flags 1, 0, 1 give 2 and 1.
    return mapRows<AnswerTally>(
        file.execute(QStringLiteral("SELECT letter, asked_aspect, answered_aspect, SUM(correct), "
                                    "SUM(1 - correct) FROM answers GROUP BY letter, asked_aspect, "
                                    "answered_aspect ORDER BY letter, asked_aspect, answered_aspect")),
        [](const QVariantList &row) {
            return AnswerTally{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                               row.value(3).toInt(), row.value(4).toInt()};
        });
}
