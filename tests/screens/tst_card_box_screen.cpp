// The card box page's state over the shipped letters and a record file of
// its own, on a given clock: a round played and stored answer by answer, a
// restart in the middle, the next day, nothing due, practice of chosen letters.
#include "support/fixture.h"

#include "game/stroke_data.h"
#include "game/word_list.h"
#include "game/word_reading.h"
#include "record/learner_record.h"
#include "screens/cardbox/card_box_screen.h"
#include "screens/progress/progress_screen.h"
#include "screens/welcome/today_state.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Fixture;
using View = CardBoxScreenState::View;

namespace {
const QDate kMonday(2026, 3, 2);
QDateTime at(int day, int hour = 10) { return QDateTime(kMonday.addDays(day), QTime(hour, 0)); }
} // namespace

class TestCardBoxScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int files = 0;
    QString path;
    std::unique_ptr<LearnerRecord> record;
    QDateTime now = at(0);

    std::unique_ptr<CardBoxScreenState> openBox(QStringList aspects, QStringList focus = {})
    {
        auto box = std::make_unique<CardBoxScreenState>();
        box->setRecord(record.get());
        box->setClock([this] { return now; });
        box->setRandom(RandomSource::seeded(3));
        box->setAspects(aspects);
        box->setFocusLetters(focus);
        box->open();
        [&] { QTRY_VERIFY(box->view() != View::Loading); }();
        return box;
    }

    std::unique_ptr<CardBoxScreenState> openToday()
    {
        auto box = std::make_unique<CardBoxScreenState>();
        box->setRecord(record.get());
        box->setClock([this] { return now; });
        box->setToday(true);
        box->open();
        [&] { QTRY_VERIFY(box->view() != View::Loading); }();
        return box;
    }

    // What the start page reads now.
    std::unique_ptr<TodayState> readToday()
    {
        auto today = std::make_unique<TodayState>();
        today->setRecord(record.get());
        today->setClock([this] { return now; });
        today->refresh();
        [&] { QTRY_VERIFY(today->read()); }();
        return today;
    }

    int rightIndex(const CardBoxScreenState &box) { return int(box.options().indexOf(box.rightOption())); }
    int wrongIndex(const CardBoxScreenState &box) { return rightIndex(box) == 0 ? 1 : 0; }

    // Answers the card on screen and moves on.
    void answer(CardBoxScreenState &box, bool right)
    {
        QCOMPARE(box.view(), View::Question);
        box.pick(right ? rightIndex(box) : wrongIndex(box));
        QCOMPARE(box.view(), View::Answered);
        box.weiter();
    }

    // The program ends and starts again on the same file.
    void restart()
    {
        record.reset();
        record = std::make_unique<LearnerRecord>(path);
    }

    // Writes the strokes on the card's ink as a pointer would.
    static void write(CardBoxScreenState &box, const Strokes &strokes)
    {
        WritingInk *ink = box.writingInk();
        for (const Stroke &s : strokes) {
            ink->press(WritingInk::toShare(s.first()));
            for (const QPointF &p : s.mid(1))
                ink->move(WritingInk::toShare(p));
            ink->release();
        }
    }

    QList<CardBoxCard> storedCards() { return await(record->cardBox()); }
    QString storedRound() { return await(record->setting(RecordSettings::cardBoxRounds)); }

private slots:
    void initTestCase()
    {
        const QString letters = dir.filePath("letters.db");
        QVERIFY(QFile::copy(assetFolder() + "/KorvalinTrainerDB.db", letters));
        useDatabase(letters);
    }

    void init()
    {
        path = dir.filePath(QStringLiteral("r%1/Lernstand.db").arg(++files));
        record = std::make_unique<LearnerRecord>(path);
        now = at(0);
    }
    void cleanup() { record.reset(); }

    void roundIsStoredAnswerByAnswerAndSurvivesARestart()
    {
        await(record->setSetting(RecordSettings::cardsPerRound, 10));
        auto box = openBox({"zahl"});
        QCOMPARE(box->view(), View::Question);
        QCOMPARE(box->title(), "Zettelkasten: Wert");
        QCOMPARE(box->task(), "א");
        QCOMPARE(box->askedText(), "Gesucht: Wert");
        QCOMPARE(box->progressText(), "Fach 1: 27 · 2: 0 · 3: 0 · 4: 0 · 5: 0\nKarte 1 / 10");
        QCOMPARE(box->options().size(), 8);
        QCOMPARE(box->options().count("1"), 1);
        QCOMPARE(box->choices()->rowCount(), 8);

        answer(*box, true);
        answer(*box, true);
        // A wrong pick: red on the pick, the right option pulses.
        box->pick(wrongIndex(*box));
        QCOMPARE(box->fillOf(wrongIndex(*box)), QColor::fromRgba(0xFFE53935));
        QCOMPARE(box->verdictOf(rightIndex(*box)), "die richtige Antwort");
        QCOMPARE(box->verdictText(), "Falsch, richtig ist 3");
        QSignalSpy repainted(box->choices(), &QAbstractItemModel::dataChanged);
        const QColor before = box->fillOf(rightIndex(*box));
        QTRY_VERIFY(box->fillOf(rightIndex(*box)) != before);
        // Each step of the pulse repaints the right option alone.
        QVERIFY(!repainted.isEmpty());
        for (const auto &args : std::as_const(repainted)) {
            QCOMPARE(args.at(0).value<QModelIndex>().row(), rightIndex(*box));
            QCOMPARE(args.at(1).value<QModelIndex>().row(), rightIndex(*box));
        }
        box->pick(rightIndex(*box)); // a second tap changes nothing
        QCOMPARE(box->round()->asked, 3);
        QCOMPARE(box->progressText(), "Fach 1: 25 · 2: 2 · 3: 0 · 4: 0 · 5: 0\nKarte 3 / 10");
        box->weiter();
        QCOMPARE(box->task(), "ד");
        QCOMPARE(box->progressText(), "Fach 1: 25 · 2: 2 · 3: 0 · 4: 0 · 5: 0\nKarte 4 / 10");

        // Closed with the fourth card on screen: the first three are kept.
        box.reset();
        restart();
        QList<CardBoxCard> cards = storedCards();
        QCOMPARE(cards.size(), 3);
        for (const CardBoxCard &c : cards) {
            QCOMPARE(c.compartment, c.letter == "ג" ? 1 : 2);
            QCOMPARE(c.lastAsked, at(0));
        }
        box = openBox({"zahl"});
        QCOMPARE(box->task(), "ד");
        QCOMPARE(box->progressText(), "Fach 1: 25 · 2: 2 · 3: 0 · 4: 0 · 5: 0\nKarte 4 / 10");

        for (int i = 4; i <= 10; ++i)
            answer(*box, i != 5);
        QCOMPARE(box->view(), View::Finished);
        QCOMPARE(box->headline(), "Runde geschafft!");
        QCOMPARE(box->summary(), (QStringList{"8 von 10 Karten richtig.", "8 Karten sind ein Fach aufgestiegen.",
                                              "Die nächsten 2 Karten sind heute fällig.",
                                              "Fach 1: 19 · 2: 8 · 3: 0 · 4: 0 · 5: 0"}));
        QCOMPARE(storedRound(), "");
        QCOMPARE(storedCards().size(), 10);
        const auto weak = await(record->weakestLetters(5));
        QCOMPARE(weak.size(), 2);

        // The next day: compartment 1 first, then the cards due from today.
        now = at(1);
        box = openBox({"zahl"});
        QCOMPARE(box->round()->total, 10);
        QCOMPARE(box->task(), "ג");
        QCOMPARE(box->progressText(), "Fach 1: 19 · 2: 8 · 3: 0 · 4: 0 · 5: 0\nKarte 1 / 10");
    }

    void nothingDueSaysWhen()
    {
        QList<CardBoxCard> all;
        auto box = openBox({"zahl"});
        for (const CardBox::Card &c : box->cards())
            all.append({c.letter, c.aspect, 3, at(0), at(3, 0)});
        await(record->saveCards(all));
        await(record->setSetting(RecordSettings::cardBoxRounds, QString()));
        box = openBox({"zahl"});
        QCOMPARE(box->view(), View::NothingDue);
        QCOMPARE(box->headline(), "Heute sind keine Karten fällig.");
        QCOMPARE(box->summary(), (QStringList{"Die nächsten 27 Karten sind am 05.03.2026 fällig.",
                                              "Fach 1: 0 · 2: 0 · 3: 27 · 4: 0 · 5: 0"}));
        box->pick(0);
        box->weiter();
        QCOMPARE(box->view(), View::NothingDue);
    }

    // Today's round with nothing due names the next of the cards asked before,
    // not the cards never asked (those are always due, but not today's work).
    void todayNothingDueNamesTheNextAskedCard()
    {
        {
            auto box = openBox({"zahl"});
            answer(*box, true);
        }
        auto box = std::make_unique<CardBoxScreenState>();
        box->setRecord(record.get());
        box->setClock([this] { return now; });
        box->setToday(true);
        box->open();
        QTRY_VERIFY(box->view() != View::Loading);
        QCOMPARE(box->view(), View::NothingDue);
        QCOMPARE(box->summary().value(0), "Die nächste Karte ist morgen fällig.");
    }

    // The start page's count, today's round, the end pages and the Lernstand
    // agree: 20 cards due of all three aspects, more than "Karten pro Runde",
    // open a round of those 20, and answering them clears today's work.
    void todaysWorkIsOneCountEverywhere()
    {
        now = QDateTime::currentDateTime(); // the Lernstand reads the real clock
        const QString letters = "אבגדהוזחט";
        QList<CardBoxCard> cards;
        const QDateTime yesterday = now.addDays(-1);
        const QDateTime dueToday = now.date().startOfDay();
        for (int i = 0; i < 9; ++i) {
            const QString l = letters.mid(i, 1);
            cards.append({l, "zahl", 2, yesterday, dueToday});
            if (i < 7)
                cards.append({l, "bedeutung", 2, yesterday, dueToday});
            cards.append({l, CardBox::listening, 2, yesterday, i < 4 ? dueToday : now.addDays(2)});
        }
        await(record->saveCards(cards));
        await(record->setSetting(RecordSettings::cardsPerRound, 10));

        QCOMPARE(readToday()->buttonText(), "Heute üben · 20 Karten");
        {
            ProgressScreenState progress;
            progress.setRecord(record.get());
            progress.refresh();
            QTRY_VERIFY(!progress.loading());
            QCOMPARE(progress.cardBoxText().section('\n', -1), "Die nächsten 20 Karten sind heute fällig.");
        }
        auto box = openToday();
        QCOMPARE(box->round()->total, 20);
        QSet<QString> asked;
        while (box->view() == View::Question) {
            asked.insert((box->listening() ? box->spokenLetter() : box->task()) + box->askedText());
            answer(*box, true);
        }
        QCOMPARE(box->view(), View::Finished);
        QCOMPARE(asked.size(), 20);
        auto today = readToday();
        QVERIFY(!today->hasDue());
        QCOMPARE(today->doneText(), "Heute ist alles geübt. " + box->summary().value(2));
        QCOMPARE(openToday()->view(), View::NothingDue);

        // A round of new cards answered wrong: they are today's work now, and
        // its end page counts them as the start page does.
        box = openBox({"zahl"});
        QCOMPARE(box->round()->total, 10);
        while (box->view() == View::Question)
            answer(*box, false);
        QCOMPARE(box->summary().value(2), "Die nächsten 10 Karten sind heute fällig.");
        QCOMPARE(readToday()->buttonText(), "Heute üben · 10 Karten");
        QCOMPARE(openToday()->round()->total, 10);
    }

    // Word cards: none before the first octave is practised; then a round of
    // the words of lesson 1, each answered with its meaning and heard once
    // answered; the words read count as read, and the next day they are
    // today's work.
    void wordCardsOverTwoDays()
    {
        auto none = openBox({CardBox::words});
        QCOMPARE(none->view(), View::NothingDue);
        QCOMPARE(none->headline(), "Wortkarten gibt es, sobald Du die Buchstaben der ersten Oktave geübt hast.");

        for (const QChar letter : QStringLiteral("אבגדהוזח"))
            await(record->addAnswer({QString(letter), "hebr_buchstabe", "zahl", true, now}));
        await(record->setSetting(RecordSettings::cardsPerRound, 10));
        auto box = openBox({CardBox::words});
        QCOMPARE(box->title(), "Zettelkasten: Wörter");
        QCOMPARE(box->round()->total, 10);
        QSignalSpy heard(box.get(), &CardBoxScreenState::speakWord);
        QStringList asked;
        while (box->view() == View::Question) {
            const QString word = box->task();
            const auto w = std::find_if(WordList::course().begin(), WordList::course().end(),
                                        [&](const Word &x) { return x.pointed == word; });
            QVERIFY2(w != WordList::course().end() && w->lesson == 1, qPrintable(word));
            QCOMPARE(box->askedText(), "Was bedeutet dieses Wort?");
            QCOMPARE(box->rightOption(), w->german);
            QCOMPARE(box->options().size(), 4);
            QCOMPARE(box->spokenWord(), QString());
            box->pick(rightIndex(*box));
            QCOMPARE(box->spokenWord(), word);
            QCOMPARE(heard.last().at(0).toString(), word);
            asked.append(word);
            box->weiter();
        }
        QCOMPARE(heard.size(), 10);
        QCOMPARE(box->summary().value(0), "10 von 10 Karten richtig.");
        const WordReading reading = await(WordReading::read(record.get()));
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()), reading.wordsReadRight);

        now = at(1);
        QCOMPARE(readToday()->buttonText(), "Heute üben · 10 Karten");
        auto today = openToday();
        QCOMPARE(today->round()->total, 10);
        while (today->view() == View::Question) {
            QVERIFY(asked.contains(today->task()));
            answer(*today, true);
        }
        for (const CardBoxCard &c : storedCards())
            QCOMPARE(c.compartment, 3);
    }

    // A letter's round asks every aspect: its name heard only while there is sound.
    void soundOffLeavesListeningCardsOut()
    {
        const QStringList every = CardBox::aspects();
        QVERIFY(every.contains(CardBox::listening));
        QCOMPARE(openBox(every, {"ב"})->round()->total, 4);
        await(record->setSetting(RecordSettings::sound, false));
        auto box = openBox(every, {"ב"});
        QCOMPARE(box->round()->total, 3);
        for (const CardBox::Key &key : box->round()->queue)
            QVERIFY(key.aspect != CardBox::listening);
    }

    // Writing cards: the letter named (not shown) and spoken, written from
    // memory on the ink and judged; right, wrong and given up move the card
    // as any answer does, and the next day asks them again by compartment.
    void writingCardsOverTwoDays()
    {
        await(record->setSetting(RecordSettings::cardsPerRound, 3));
        auto box = openBox({CardBox::writing});
        QCOMPARE(box->title(), "Zettelkasten: Schreiben");
        QVERIFY(box->writingCard());
        QCOMPARE(box->task(), "");
        QCOMPARE(box->askedText(), "Schreibe: Aleph");
        QCOMPARE(box->spokenLetter(), "א");
        QVERIFY(box->options().isEmpty());
        QVERIFY(!box->canCheckWriting());
        box->pick(0); // no options to pick
        QCOMPARE(box->view(), View::Question);

        write(*box, StrokeData::of("ב"));
        box->clearWriting();
        QVERIFY(!box->writingInk()->hasInk());
        write(*box, StrokeData::of("א"));
        QVERIFY(box->canCheckWriting());
        box->checkWriting();
        QCOMPARE(box->view(), View::Answered);
        QCOMPARE(box->verdictText(), "Richtig, das ist Aleph!");
        QVERIFY(box->writingInk()->showsLetter());
        box->skipWriting(); // once answered, nothing changes
        QCOMPARE(box->round()->right, 1);

        QSignalSpy spoken(box.get(), &CardBoxScreenState::speak);
        QSignalSpy shown(box.get(), &CardBoxScreenState::showRightLetter);
        box->weiter();
        QCOMPARE(spoken.count(), 1);
        QCOMPARE(box->askedText(), "Schreibe: Beth");
        QVERIFY(!box->writingInk()->hasInk() && !box->writingInk()->showsLetter());
        write(*box, StrokeData::of("ר"));
        box->checkWriting();
        QCOMPARE(box->verdictText(), "Das sieht aus wie Resch (ר). So schreibt man Beth:");
        QCOMPARE(shown.count(), 1);
        box->weiter();
        box->skipWriting();
        QCOMPARE(box->verdictText(), "So schreibt man Gimel:");
        QCOMPARE(shown.count(), 2);
        box->weiter();
        QCOMPARE(box->view(), View::Finished);
        QCOMPARE(box->summary().first(), "1 von 3 Karten richtig.");
        QHash<QString, int> compartments;
        for (const CardBoxCard &c : storedCards()) {
            QCOMPARE(c.aspect, CardBox::writing);
            compartments.insert(c.letter, c.compartment);
        }
        QCOMPARE(compartments, (QHash<QString, int>{{"א", 2}, {"ב", 1}, {"ג", 1}}));
        int wrong = 0;
        for (const AnswerTally &t : await(record->answerTallies()))
            wrong += t.answeredAspect == CardBox::writing ? t.wrong : 0;
        QCOMPARE(wrong, 2);

        // The next day: the two in compartment 1 first, the new ones, and א
        // last, due again from compartment 2.
        now = at(1);
        await(record->setSetting(RecordSettings::cardsPerRound, 30));
        box = openBox({CardBox::writing});
        const QList<CardBox::Key> queue = box->round()->queue;
        QCOMPARE(queue.size(), 27);
        QCOMPARE(queue.first().letter, "ב");
        QCOMPARE(queue.at(1).letter, "ג");
        QCOMPARE(queue.last().letter, "א");
        for (const char *letter : {"ב", "ג"}) {
            QCOMPARE(box->writingInk()->letter(), QString::fromUtf8(letter));
            write(*box, StrokeData::of(QString::fromUtf8(letter)));
            box->checkWriting();
            QCOMPARE(box->round()->right, box->round()->asked);
            box->weiter();
        }
        for (const CardBoxCard &c : storedCards())
            QCOMPARE(c.compartment, 2);
        // Meaning and value alone, as before, when no aspect is named.
        QCOMPARE(openBox({})->title(), "Zettelkasten: Bedeutung und Wert");
    }

    void chosenLettersAtOnceLeaveTheOpenRoundAlone()
    {
        auto box = openBox({"bedeutung", "zahl"});
        QCOMPARE(box->round()->total, 20);
        answer(*box, true);
        const QString open = storedRound();
        QVERIFY(open.contains("\"asked\":1"));

        // Both aspects for ב, the value alone for the final form ך.
        box = openBox({"bedeutung", "zahl"}, {"ב", "ך"});
        QCOMPARE(box->round()->total, 3);
        QCOMPARE(box->task(), "ב");
        QCOMPARE(box->askedText(), "Gesucht: Bedeutung");
        QCOMPARE(box->options().count("Haus"), 1);
        answer(*box, false);
        answer(*box, true);
        QCOMPARE(box->task(), "ך");
        answer(*box, true);
        QCOMPARE(box->view(), View::Finished);
        QCOMPARE(storedRound(), open);

        // The open round goes on with its second card.
        box = openBox({"bedeutung", "zahl"});
        QCOMPARE(box->round()->asked, 1);
        QCOMPARE(box->task(), "א");
        QCOMPARE(box->askedText(), "Gesucht: Wert");
        // Other aspects: a round of their own; back to both, the first goes on.
        answer(*box, true);
        box = openBox({"bedeutung"});
        QCOMPARE(box->round()->asked, 0);
        QCOMPARE(box->title(), "Zettelkasten: Bedeutung");
        answer(*box, true);
        QVERIFY(storedRound().contains("\"aspects\":[\"bedeutung\"]"));
        box = openBox({"bedeutung", "zahl"});
        QCOMPARE(box->round()->asked, 2);
        QCOMPARE(box->progressText().section('\n', 1), "Karte 3 / 20");
        box = openBox({"bedeutung"});
        QCOMPARE(box->round()->asked, 1);

        // The same letters again that day: ב's value, moved up an hour ago,
        // is not due, so a right answer leaves it in compartment 2.
        box = openBox({"zahl"}, {"ב"});
        answer(*box, true);
        QCOMPARE(box->summary().mid(0, 2), (QStringList{"1 von 1 Karte richtig.", "0 Karten sind ein Fach aufgestiegen."}));
        for (const CardBoxCard &c : storedCards())
            if (c.letter == "ב" && c.aspect == "zahl")
                QCOMPARE(c.compartment, 2);

        box = openBox({"zahl"}, {"nope"});
        QCOMPARE(box->view(), View::NothingDue);
        QCOMPARE(box->headline(), "Zu diesen Buchstaben gibt es keine Karten.");
    }
};

QTEST_GUILESS_MAIN(TestCardBoxScreen)
#include "tst_card_box_screen.moc"
