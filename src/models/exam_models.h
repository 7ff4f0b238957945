#pragma once

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The records of the exam ("Prüfung"): the letters it draws from, its
// questions, and what one exam drew (kept so the next one can prefer the rest).

// Which way a question runs: the letter is shown and one of its values is
// picked, or a value is shown and its letter is picked.
enum class ExamDirection { letterToValue, valueToLetter };

// One letter with everything an exam may ask about it.
struct ExamLetter
{
    QString letter;                // "א"
    QMap<QString, QString> values; // by aspect key ("zahl", "bedeutung", ...), without "hebr_buchstabe"
    QList<int> octaves;            // the training's octaves of the letter; empty for a final form
    bool finalForm = false;        // a final form has no meaning and no name of its own
};

// One question of an exam.
struct ExamQuestion
{
    QString letter;  // the letter asked about
    QString aspect;  // the aspect key of the value
    ExamDirection direction = ExamDirection::letterToValue;
    QString task;    // the letter, or its value
    QStringList options;
    QString right;   // the one right option
    QString picked;  // the learner's pick; empty until picked

    bool isAnsweredRight() const { return !picked.isEmpty() && picked == right; }
};

// What one question drew; the exam keeps this in the learner's record.
struct ExamDrawItem
{
    QString letter;
    QString aspect;
    ExamDirection direction = ExamDirection::letterToValue;

    bool operator==(const ExamDrawItem &) const = default;
};

QList<ExamDrawItem> drawOf(const QList<ExamQuestion> &questions);
// [{"letter": "א", "aspect": "zahl", "direction": "letterToValue"}, ...];
// fromJson skips entries it cannot read.
QJsonArray toJson(const QList<ExamDrawItem> &draw);
QList<ExamDrawItem> examDrawFromJson(const QJsonArray &json);

// The wrongly answered questions, for the record and the result page:
// [{"letter", "aspect", "direction", "task", "picked", "right"}, ...].
QJsonArray mistakesJson(const QList<ExamQuestion> &questions);
