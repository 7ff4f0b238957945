/*
 * Turns a letter's cards, recorded answers and exams into figures and German sentences, keeping
 * nothing between calls. mastery() rates a letter; the name, the colour and the legend present
 * that rating. The charts work in pairs: answersPerDay() and examPoints() build lists in time
 * order, and the two summary functions put those lists into words.
 */
#include "learner_progress.h"

#include "game/exam_composer.h"

#include <algorithm>
#include <QTimeZone>

namespace LearnerProgress {

namespace {
// Share of right answers in whole percent; -1 for none.
int share(int right, int wrong)
{
    // Without answers there is no total to divide by, and -1 stays distinct from a real 0 %. 3
    // right and 1 wrong give 75.
    return right + wrong == 0 ? -1 : ExamGrading::percent(right, right + wrong);
}

QString dateText(const QDate &day) { return day.toString(QStringLiteral("dd.MM.yyyy")); }
} // namespace

Mastery mastery(const QList<CardBox::Card> &cards, int recentRight, int recentWrong)
{
    const bool asked = std::any_of(cards.begin(), cards.end(), [](const CardBox::Card &c) { return c.lastAsked.isValid(); });
    const int recent = share(recentRight, recentWrong);
    if (!asked && recent < 0)
        return Mastery::NotAsked;
    // Cards never asked lie in compartment 1 too; the date check keeps them from making the letter
    // weak.
    const bool failed = std::any_of(cards.begin(), cards.end(),
                                    [](const CardBox::Card &c) { return c.lastAsked.isValid() && c.compartment <= 1; });
    if (failed || (recent >= 0 && recent < 60))
        return Mastery::Weak;
    // Only practised cards: an aspect never asked (the names heard, with the
    // sound off) does not keep a well-known letter from counting as sure.
    const bool high = asked && std::all_of(cards.begin(), cards.end(), [](const CardBox::Card &c) {
                          return !c.lastAsked.isValid() || c.compartment >= 4;
                      });
    // With all practised cards in compartment 4 or 5, 4 right and 1 wrong (80) give Sure and 3 to
    // 1 (75) Learning, while 1 to 1 (50) has already returned Weak.
    if (high && (recent < 0 || recent >= 80))
        return Mastery::Sure;
    // Also the result when no card was ever asked but at least 60 % of the recent answers were
    // right, since high needs a practised card.
    return Mastery::Learning;
}

QString masteryName(Mastery mastery)
{
    switch (mastery) {
    case Mastery::NotAsked: return QStringLiteral("noch nicht gefragt");
    case Mastery::Weak: return QStringLiteral("schwach");
    case Mastery::Learning: return QStringLiteral("im Lernen");
    case Mastery::Sure: return QStringLiteral("sicher");
    }
    // Reached only by a value outside the enum.
    return QString();
}

QStringList masteryLegend()
{
    // The period, percentages and compartments are written out here, so they must change together
    // with recentDays and the limits in mastery().
    return {QStringLiteral("noch nicht gefragt: keine Karte geübt, keine Antwort in den letzten 4 Wochen"),
            QStringLiteral("schwach: eine Karte zuletzt falsch beantwortet (Fach 1) oder in den letzten 4 Wochen "
                           "weniger als 60 % richtig"),
            QStringLiteral("im Lernen: dazwischen"),
            QStringLiteral("sicher: alle geübten Karten in Fach 4 oder 5 und in den letzten 4 Wochen mindestens 80 % "
                           "richtig")};
}

QString masteryColour(Mastery mastery)
{
    // Chalk colours that stay apart on the board, also by their lightness
    // for the common kinds of colour blindness; the legend and the spoken
    // names say the same in words.
    switch (mastery) {
    case Mastery::NotAsked: return QStringLiteral("#5a635e");
    case Mastery::Weak: return QStringLiteral("#c0392b");
    case Mastery::Learning: return QStringLiteral("#d8931c");
    case Mastery::Sure: return QStringLiteral("#2e9e5b");
    }
    return QStringLiteral("#808080");
}

QList<DayBar> answersPerDay(const QList<AnswerEvent> &answers, const QDateTime &now, int days)
{
    QList<DayBar> bars;
    const QDate today = now.date();
    // For 28 days the first bar is today minus 27; zero or fewer days give no bars.
    for (int i = days - 1; i >= 0; --i)
        bars.append({today.addDays(-i), 0, 0});
    if (bars.isEmpty())
        return bars;
    // The index counts days from the first bar: with 28 bars today is 27, and the day before the
    // first is -1. Answers outside the bars, later days included, are left out. At UTC+1 an answer
    // from 23:30 UTC counts for the next day.
    for (const AnswerEvent &a : answers) {
        // The record keeps UTC; the day is the learner's.
        const qint64 index = bars.first().day.daysTo(a.at.toTimeZone(now.timeZone()).date());
        if (index < 0 || index >= bars.size())
            continue;
        (a.correct ? bars[index].right : bars[index].wrong) += 1;
    }
    return bars;
}

QString dayChartSummary(const QList<DayBar> &bars)
{
    int right = 0, wrong = 0, days = 0;
    const DayBar *most = nullptr;
    for (const DayBar &bar : bars) {
        right += bar.right;
        wrong += bar.wrong;
        days += bar.right + bar.wrong > 0 ? 1 : 0;
        // The strict comparison keeps the earliest of equally busy days. Without any answer, most
        // stays null.
        if (bar.right + bar.wrong > 0 && (!most || bar.right + bar.wrong > most->right + most->wrong))
            most = &bar;
    }
    if (!most)
        return QStringLiteral("In den letzten 4 Wochen noch keine Antwort.");
    return QStringLiteral("In den letzten 4 Wochen %1 Antworten, %2 richtig und %3 falsch, an %4 %5; "
                          "die meisten am %6: %7.")
        .arg(right + wrong)
        .arg(right)
        .arg(wrong)
        .arg(days)
        .arg(days == 1 ? QStringLiteral("Tag") : QStringLiteral("Tagen"))
        .arg(dateText(most->day))
        .arg(most->right + most->wrong);
}

QList<ExamPoint> examPoints(const QList<ExamResult> &exams)
{
    QList<ExamPoint> points;
    for (const ExamResult &e : exams)
        points.append({e.takenAt, ExamGrading::percent(e.correct, e.total), e.grade});
    // Stable, so exams with the same time keep their order in the record.
    std::stable_sort(points.begin(), points.end(),
                     [](const ExamPoint &a, const ExamPoint &b) { return a.takenAt < b.takenAt; });
    return points;
}

QString examChartSummary(const QList<ExamPoint> &points)
{
    if (points.isEmpty())
        return QStringLiteral("Noch keine Prüfung abgelegt.");
    // This is the latest exam only if the points come sorted, as examPoints() returns them.
    const ExamPoint &last = points.last();
    // The lowest grade counts as the best. The list is not empty here, so the iterator can be
    // dereferenced.
    const int best = std::min_element(points.begin(), points.end(), [](const ExamPoint &a, const ExamPoint &b) {
                         return a.grade < b.grade;
                     })->grade;
    const QString count = points.size() == 1 ? QStringLiteral("1 Prüfung") : QStringLiteral("%1 Prüfungen").arg(points.size());
    return QStringLiteral("%1; zuletzt am %2 Note %3 mit %4 %, die beste Note %5.")
        .arg(count, dateText(last.takenAt.toLocalTime().date()))
        .arg(last.grade)
        .arg(last.percent)
        .arg(best);
}

} // namespace LearnerProgress
