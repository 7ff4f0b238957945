#pragma once

#include "game/random_source.h"
#include "models/exam_models.h"

#include <QCoro/QCoroTask>

// Puts together one exam ("Prüfung") over all letters and all seven aspects,
// and grades it.
//
// Every exam asks every letter at least once (30 questions for 27 letters),
// every aspect at least once, and both directions about equally often. It
// looks at what the previous exam drew: a letter asked one way then is asked
// the other way now, and with an aspect it was not asked with then, so over
// two exams every letter is asked in both directions. Options are built as in
// the quiz: the values of the letter's octave, up to eight, exactly one right.
class ExamComposer
{
public:
    static constexpr int questionCount = 30;

    // The seven aspect keys an exam asks, in the order of the puzzle.
    static const QStringList &aspectKeys();
    // The aspects a letter can be asked about: those with a value, without
    // meaning and name for a final form ("Endzeichen" is not its own).
    static QStringList aspectsOf(const ExamLetter &letter);

    static QList<ExamQuestion> compose(const QList<ExamLetter> &letters, const QList<ExamDrawItem> &previous,
                                       RandomSource &random, int count = questionCount);

    // The letters the options of a question about `letter` come from: one of
    // its octaves, without the final forms; for a final form, its base
    // letter's octave (the letter with the same Latin counterpart) with the
    // final form in the base letter's place.
    static QList<const ExamLetter *> optionGroup(const ExamLetter &letter, const QList<ExamLetter> &letters,
                                                 RandomSource &random);

    // The question about `letter` and `aspect` in `direction`, with options
    // from `group`.
    static ExamQuestion question(const ExamLetter &letter, const QString &aspect, ExamDirection direction,
                                 const QList<const ExamLetter *> &group, RandomSource &random);

    // Every letter of the letter database with its values and octaves.
    static QCoro::Task<QList<ExamLetter>> fetchLetters();
};

// The German grade 1 (sehr gut) to 6 (ungenügend) from the share of right
// answers, on the thresholds of the chambers of commerce's exams.
struct GradeThreshold
{
    int grade = 0;
    int minPercent = 0; // the grade from this share on
};

class ExamGrading
{
public:
    static const QList<GradeThreshold> &thresholds();
    // The share of right answers in whole percent, rounded half up (26 of 30:
    // 87); 0 when nothing was asked. The grade is read from this very figure,
    // so the percentage shown and the threshold it passed always agree.
    static int percent(int correct, int total);
    // 6 when nothing was asked.
    static int grade(int correct, int total);
    // "1 ab 92 % · 2 ab 81 % · 3 ab 67 % · 4 ab 50 % · 5 ab 30 % · 6 darunter"
    static QString thresholdsText();
};
