/*
 * Builds a learner's history in memory and writes it through `LearnerRecord` in one go. `fill`
 * first collects cards, answers, exams and puzzles in four lists, one branch for each kind, and
 * saves them only after the branches. The small helpers turn whole-day offsets into times in the
 * time zone of `now`, so a fixture depends on nothing but `kind` and `now`.
 */
#include "record_fixtures.h"

#include "game/card_box.h"
#include "globals/hebrew.h"
#include <QTimeZone>

namespace {
QDateTime dayAt(const QDateTime &now, int days, int hour)
{
    return QDateTime(now.date().addDays(days), QTime(hour, 0), now.timeZone());
}

// `startOfDay` rather than 00:00, because in some time zones a clock change skips midnight and the
// day starts later.
QDateTime midnight(const QDateTime &now, int days) { return now.date().addDays(days).startOfDay(now.timeZone()); }

// A card answered `askedDaysAgo` days ago into `compartment`, due as the box would make it.
CardBoxCard card(const QString &letter, const QString &aspect, int compartment, int askedDaysAgo, const QDateTime &now)
{
    // The due date counts from the day of asking: with an interval of 1 day, a card asked
    // yesterday gives 1 - 1 = 0, due since today's midnight.
    const QDateTime asked = dayAt(now, -askedDaysAgo, 18);
    return {letter, aspect, compartment, asked, midnight(now, CardBox::intervalDays(compartment) - askedDaysAgo)};
}

// The right answers come first, 20 seconds apart: 3 right and 1 wrong are right at 0, 20 and 40
// seconds and wrong at 60.
QList<AnswerEvent> answersOn(const QString &letter, const QString &aspect, int right, int wrong, const QDateTime &at)
{
    QList<AnswerEvent> list;
    for (int i = 0; i < right + wrong; ++i)
        list.append({letter, QStringLiteral("hebr_buchstabe"), aspect, i < right, at.addSecs(i * 20)});
    return list;
}
} // namespace

// `kind` and `now` are taken by value because the coroutine can suspend while a caller's
// temporaries die. `record` is a reference and must outlive the task.
QCoro::Task<bool> RecordFixtures::fill(LearnerRecord &record, QString kind, QDateTime now)
{
    QList<CardBoxCard> cards;
    QList<AnswerEvent> answers;
    QList<ExamResult> exams;
    QList<PuzzleResult> puzzles;
    if (kind == QLatin1String("due") || kind == QLatin1String("done")) {
        const bool done = kind == QLatin1String("done");
        const QString letters = QStringLiteral("אבגדהו");
        for (int i = 0; i < letters.size(); ++i) {
            const QString l = letters.mid(i, 1);
            // due: א ב ג's meaning due today (asked yesterday into 2), ד ה's
            // value wrong yesterday (1, due at once); done: all asked today.
            if (done) {
                cards.append(card(l, QStringLiteral("bedeutung"), i < 5 ? 2 : 3, 0, now));
                cards.append(card(l, QStringLiteral("zahl"), 4, 0, now));
            } else {
                // Three of these six cards and two of the six below were asked yesterday, which
                // makes the five due ones.
                cards.append(card(l, QStringLiteral("bedeutung"), i < 3 ? 2 : 3, i < 3 ? 1 : 0, now));
                cards.append(card(l, QStringLiteral("zahl"), i == 3 || i == 4 ? 1 : 4, i == 3 || i == 4 ? 1 : 0, now));
            }
        }
        // `d % 6` keeps the index inside the six letters: days 0, 1, 3 and 6 take letters 0, 1, 3
        // and 0 again.
        for (int d : {0, 1, 3, 6})
            answers += answersOn(letters.mid(d % 6, 1), QStringLiteral("zahl"), 3, 1, dayAt(now, -d, 9));
        exams.append({dayAt(now, -5, 11), 22, 30, 3, {}});
        puzzles.append({QStringLiteral("א"), 1, dayAt(now, -4, 12)});
    } else if (kind == QLatin1String("full")) {
        // Letter by letter a different stage, so every colour shows.
        for (int i = 0; i < Hebrew::letters.size(); ++i) {
            const QString l = Hebrew::letters.mid(i, 1);
            const int stage = i % 5; // 0: never asked, 1: weak, 2, 3: learning, 4: sure
            // Final forms get a number card only; the other letters get one card for each aspect.
            const QStringList aspects = Hebrew::isFinalForm(l) ? QStringList{QStringLiteral("zahl")} : CardBox::aspects();
            for (const QString &aspect : aspects) {
                if (stage == 0)
                    continue;
                // Stages 1 to 3 are their own compartment; stage 4 alternates, so letter 4 goes
                // into 4 and letter 9 into 5.
                const int compartment = stage == 1 ? 1 : stage == 4 ? 4 + (i % 2) : stage;
                cards.append(card(l, aspect, compartment, (i * 3) % 4, now));
            }
            // Practice every 2, 3 or 4 days depending on the letter: letter 1 steps by 3 and is
            // asked on days 0, 3 and so on to 27.
            for (int d = 0; d < 28 && stage > 0; d += 2 + i % 3) {
                // Weak letters get 2 wrong and 1 right each time. The others get one wrong answer
                // only on days divisible by 7.
                const int wrong = stage == 1 ? 2 : (d % 7 == 0 ? 1 : 0);
                answers += answersOn(l, QStringLiteral("zahl"), stage == 1 ? 1 : 2 + stage, wrong, dayAt(now, -d, 8 + i % 10));
            }
            if (stage >= 2)
                puzzles.append({l, stage == 4 ? 0 : 2, dayAt(now, -i, 15)});
        }
        // Eight exams three days apart, oldest first, from 26 to 5 days ago.
        const QList<std::pair<int, int>> scores{{15, 5}, {19, 4}, {22, 3}, {21, 3}, {25, 2}, {24, 2}, {27, 2}, {29, 1}};
        for (int i = 0; i < scores.size(); ++i)
            exams.append({dayAt(now, -26 + 3 * i, 17), scores[i].first, 30, scores[i].second, {}});
    } else if (kind == QLatin1String("first octave")) {
        // Every letter of the first octave answered once: its words are readable.
        for (const QChar l : QStringLiteral("אבגדהוזח"))
            answers += answersOn(QString(l), QStringLiteral("zahl"), 1, 0, dayAt(now, -1, 9));
    } else if (kind == QLatin1String("year")) {
        // A year of daily practice: 10 000 answers up to yesterday, and the
        // 27 letters' meaning cards, a dozen of them due today.
        for (int i = 0; i < Hebrew::letters.size(); ++i)
            cards.append(card(Hebrew::letters.mid(i, 1), QStringLiteral("bedeutung"), 2, i < 12 ? 1 : 0, now));
        // 10 000 answers over 365 days make 27 or 28 a day, three of four right. As 27 and 4 share
        // no factor, each letter gets both right and wrong answers.
        for (int i = 0; i < 10000; ++i) {
            const QString l = Hebrew::letters.mid(i % Hebrew::letters.size(), 1);
            answers.append({l, QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl"), i % 4 != 0,
                            dayAt(now, -1 - (i % 365), 8 + i % 12)});
        }
    } else {
        // Leaves before the first save, so an unknown kind does not touch the record.
        co_return false;
    }
    // Each save is awaited before the next begins, so the entries go in one at a time in list
    // order. A kind without cards passes an empty list here.
    co_await record.saveCards(cards);
    for (AnswerEvent &a : answers)
        co_await record.addAnswer(a);
    for (ExamResult &e : exams)
        co_await record.addExam(e);
    for (PuzzleResult &p : puzzles)
        co_await record.addPuzzleResult(p);
    co_return true;
}
