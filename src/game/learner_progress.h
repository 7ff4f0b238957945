#pragma once

#include "game/card_box.h"
#include "record/record_types.h"

#include <QDate>
#include <QList>
#include <QString>

// The learner's progress as figures for pictures: how well each letter is
// known, answers per day, and the exams over time. Plain functions of the
// record's contents and of `now`.
namespace LearnerProgress {

// How well a letter is known, from its cards in the box and its recent answers.
enum class Mastery { NotAsked, Weak, Learning, Sure };

// How far back answers count as recent, for the mastery and the day chart.
constexpr int recentDays = 28;

// The rule, in this order:
// - not yet asked: none of its cards was ever asked and no recent answer;
// - weak: a card that was asked sits in compartment 1 (its last answer was
//   wrong), or fewer than 60 % of the recent answers were right;
// - sure: every card is in compartment 4 or 5 and at least 80 % of the
//   recent answers were right (or there were none);
// - learning: anything else.
// `cards` are the letter's box cards (those never asked in compartment 1).
Mastery mastery(const QList<CardBox::Card> &cards, int recentRight, int recentWrong);
// "noch nicht gefragt", "schwach", "im Lernen", "sicher"
QString masteryName(Mastery mastery);
// The rule in German for the legend, one line per kind, in the enum's order.
QStringList masteryLegend();
// The colour a letter of this mastery is shown in, "#rrggbb": on the page and in the guide.
QString masteryColour(Mastery mastery);

struct DayBar
{
    QDate day;
    int right = 0, wrong = 0;
};
// One bar per calendar day of the last `days`, today last; answers counted
// by the learner's calendar day.
QList<DayBar> answersPerDay(const QList<AnswerEvent> &answers, const QDateTime &now, int days = recentDays);
// What a screen reader hears instead of the bars; a sentence for no answers.
QString dayChartSummary(const QList<DayBar> &bars);

struct ExamPoint
{
    QDateTime takenAt;
    int percent = 0;
    int grade = 0;
};
// Oldest first, from the record's exams in any order.
QList<ExamPoint> examPoints(const QList<ExamResult> &exams);
QString examChartSummary(const QList<ExamPoint> &points);

} // namespace LearnerProgress
