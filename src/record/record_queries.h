#pragma once

#include "record_types.h"

#include <QList>
#include <QPair>

#include <optional>

class SqliteFile;

// The statements of the learner's record, on an open file of the current
// schema. They run inside whatever transaction the caller holds and throw
// SqliteError. `now` stands in for a time the caller left empty.
struct RecordQueries
{
    static void addUnitResult(SqliteFile &file, const UnitResult &result, const QDateTime &now);
    static void addAnswer(SqliteFile &file, const AnswerEvent &answer, const QDateTime &now);
    static void addPuzzleResult(SqliteFile &file, const PuzzleResult &result, const QDateTime &now);
    static void addWritingResult(SqliteFile &file, const WritingResult &result, const QDateTime &now);
    static void saveCard(SqliteFile &file, const CardBoxCard &card);
    static void addExam(SqliteFile &file, const ExamResult &exam, const QDateTime &now);
    static void setSetting(SqliteFile &file, const QString &key, const QString &value);
    static void reset(SqliteFile &file);

    static QList<CardBoxCard> cardBox(SqliteFile &file);
    static QList<ExamResult> lastExams(SqliteFile &file, int count); // count -1: all
    static QList<UnitResult> bestUnitResults(SqliteFile &file);
    static QList<UnitResult> unitResults(SqliteFile &file); // every one, oldest first
    static QList<PuzzleResult> solvedPuzzles(SqliteFile &file);
    static QList<PuzzleResult> puzzleResults(SqliteFile &file); // every one, oldest first
    static QList<WritingResult> writingResults(SqliteFile &file); // every one, oldest first
    static QList<AnswerEvent> answers(SqliteFile &file); // every one, oldest first
    static QList<AnswerEvent> answersSince(SqliteFile &file, const QDateTime &since); // oldest first
    static QList<QPair<QString, int>> weakestLetters(SqliteFile &file, int count);
    static std::optional<QString> setting(SqliteFile &file, const QString &key);
    static QList<QPair<QString, QString>> settings(SqliteFile &file); // by key

    using AnswerTally = ::AnswerTally;
    static QList<AnswerTally> answerTallies(SqliteFile &file);
};
