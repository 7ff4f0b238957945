#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>

// What the learner's record keeps. Times are stored to the millisecond, in UTC.

// A finished training unit; route as in the route table ("/level01_02").
struct UnitResult
{
    QString route;
    QDateTime startedAt, finishedAt;
    int correct = 0, total = 0;
};

// One answer in any quiz; aspects by their keys ("hebr_buchstabe", "zahl", ...).
struct AnswerEvent
{
    QString letter;
    QString askedAspect;
    QString answeredAspect;
    bool correct = false;
    QDateTime at;
};

// An answer about a word keeps the pointed word where a letter stands and
// this as the aspect asked; the letters' own counts leave such answers out.
inline const QString wordAnswerAspect = QStringLiteral("wort");

// Answers counted by letter, aspect asked and aspect answered.
struct AnswerTally
{
    QString letter, askedAspect, answeredAspect;
    int right = 0, wrong = 0;
};

// A solved puzzle: the letter and the wrong drops on the way.
struct PuzzleResult
{
    QString letter;
    int wrongDrops = 0;
    QDateTime at;
};

// One judged attempt at writing a letter: traced (right when no stroke was
// rejected on the way) or from memory (right when the judge took it for the
// letter).
struct WritingResult
{
    QString letter;
    bool fromMemory = false;
    bool correct = false;
    QDateTime at;
};

// One card of the card box: a letter with one aspect, in compartment 1 to 5.
struct CardBoxCard
{
    QString letter;
    QString aspect;
    int compartment = 1;
    QDateTime lastAsked; // invalid: never asked
    QDateTime due;       // invalid: due at once
};

struct ExamResult
{
    QDateTime takenAt;
    int correct = 0, total = 0;
    int grade = 0;         // 1 (best) to 6
    QJsonArray mistakes;   // as the exam page describes them
};
