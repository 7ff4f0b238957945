// A reading drill's state over the course's words and a record of its own:
// a round played to its end, when the word is shown and heard, what the
// record keeps, and how far the letters practised reach.
#include "support/fixture.h"

#include "game/word_reading.h"
#include "record/learner_record.h"
#include "screens/progress/progress_screen.h"
#include "screens/words/word_drill_screen.h"

#include <QSignalSpy>
#include <QTest>

using namespace Fixture;
using View = WordDrillState::View;

class TestWordDrillScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<LearnerRecord> record;
    const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0));

    std::unique_ptr<WordDrillState> openDrill(const QString &kind, int lesson = 0)
    {
        auto drill = std::make_unique<WordDrillState>();
        drill->setRecord(record.get());
        drill->setClock([this] { return now; });
        drill->setRandom(RandomSource::seeded(5));
        drill->setKindKey(kind);
        drill->setLesson(lesson);
        drill->open();
        [&] { QTRY_VERIFY(drill->view() != View::Loading); }();
        return drill;
    }

    static int rightIndex(const WordDrillState &drill)
    {
        return int(drill.options().indexOf(WordDrill::rightOption(drill.kind(), *drill.current())));
    }

    // Answers every word, right but for the ones at these places.
    static void playRound(WordDrillState &drill, QList<int> wrongAt = {})
    {
        for (int i = 0; drill.view() == View::Question; ++i) {
            const int right = rightIndex(drill);
            drill.pick(wrongAt.contains(i) ? (right + 1) % int(drill.options().size()) : right);
            QCOMPARE(drill.view(), View::Answered);
            drill.weiter();
        }
    }

private slots:
    void init() { record = std::make_unique<LearnerRecord>(dir.filePath(QStringLiteral("r%1/Lernstand.db").arg(++files))); }
    void cleanup() { record.reset(); }

    // The word is shown, or heard, as each drill asks it; heard once more
    // after every pick, never before it where it is read.
    void theWordIsShownAndHeardAsTheDrillAsks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("heardFirst");
        QTest::addColumn<QString>("title");
        QTest::newRow("Lesen") << "lesen" << false << "Wörter lesen: Lektion 1";
        QTest::newRow("Hören") << "hoeren" << true << "Wörter hören: Lektion 1";
        QTest::newRow("Lautieren") << "lautieren" << false << "Wörter lautieren: Lektion 1";
    }
    void theWordIsShownAndHeardAsTheDrillAsks()
    {
        QFETCH(QString, kind);
        QFETCH(bool, heardFirst);
        QFETCH(QString, title);
        auto drill = std::make_unique<WordDrillState>();
        drill->setRecord(record.get());
        drill->setRandom(RandomSource::seeded(5));
        drill->setKindKey(kind);
        QSignalSpy spoken(drill.get(), &WordDrillState::speak);
        drill->open();
        QTRY_COMPARE(drill->view(), View::Question);
        QCOMPARE(drill->title(), title);
        const Word asked = *drill->current();
        // Nothing reached yet: the words of lesson 1.
        QCOMPARE(asked.lesson, 1);
        QCOMPARE(drill->word(), heardFirst ? QString() : asked.pointed);
        QCOMPARE(drill->spokenWord(), heardFirst ? asked.pointed : QString());
        QCOMPARE(drill->spokenName(), "Wort anhören");
        QCOMPARE(spoken.size(), heardFirst ? 1 : 0);
        QCOMPARE(drill->progressText(), "Wort 1 / 10");
        QCOMPARE(drill->answerLine(), QString());

        drill->pick(rightIndex(*drill));
        QCOMPARE(spoken.size(), heardFirst ? 2 : 1);
        QCOMPARE(spoken.last().at(0).toString(), asked.pointed);
        QCOMPARE(drill->word(), asked.pointed);
        QCOMPARE(drill->spokenWord(), asked.pointed);
        QCOMPARE(drill->spokenName(), QStringLiteral("Wort „%1“ anhören").arg(asked.transcription));
        QCOMPARE(drill->answerLine(), asked.transcription + " – " + asked.german);
        QCOMPARE(drill->verdictText(), "Richtig");
    }

    // A round of ten with one wrong pick: the end counts nine, the record
    // keeps every answer under its word, the letters' weak list stays free
    // of words, the Lernstand counts the words read right, and another round
    // asks again.
    void aRoundIsCountedAndKept()
    {
        auto drill = openDrill(QStringLiteral("lautieren"));
        QList<QString> asked;
        for (int i = 0; drill->view() == View::Question; ++i) {
            asked.append(drill->current()->pointed);
            const int right = rightIndex(*drill);
            drill->pick(i == 3 ? (right + 1) % 4 : right);
            if (i == 3) {
                QCOMPARE(drill->verdictText(), "Falsch, richtig ist " + drill->current()->transcription);
                drill->pick(right); // a second pick changes nothing
            }
            drill->weiter();
        }
        QCOMPARE(asked.size(), 10);
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), 10);
        QCOMPARE(drill->view(), View::Finished);
        QCOMPARE(drill->headline(), "Runde geschafft!");
        QCOMPARE(drill->summary(), "9 von 10 Wörtern richtig.");

        const QList<AnswerTally> tallies = await(record->answerTallies());
        QCOMPARE(tallies.size(), 10);
        for (const AnswerTally &t : tallies) {
            QVERIFY(asked.contains(t.letter));
            QCOMPARE(t.askedAspect, "wort");
            QCOMPARE(t.answeredAspect, "umschrift");
            QCOMPARE(t.right + t.wrong, 1);
        }
        QVERIFY(await(record->weakestLetters(10)).isEmpty());
        const WordReading reading = await(WordReading::read(record.get()));
        QCOMPARE(reading.wordsReadRight.size(), 9);
        QCOMPARE(reading.lessonReached, 0);
        ProgressScreenState progress;
        progress.setRecord(record.get());
        progress.refresh();
        QTRY_VERIFY(!progress.loading());
        QCOMPARE(progress.wordsText(), QStringLiteral("9 von %1 Wörtern richtig gelesen.").arg(WordList::course().size()));

        drill->again();
        QCOMPARE(drill->view(), View::Question);
        QCOMPARE(drill->progressText(), "Wort 1 / 10");
    }

    // The last word answered wrong, "Weiter" pressed while the right chip
    // pulses: the round ends, and stopping the pulse asks no word past the end.
    void theLastWordWrongEndsTheRoundWhilePulsing()
    {
        auto drill = openDrill(QStringLiteral("lesen"));
        for (int i = 0; i < 9; ++i) {
            drill->pick(rightIndex(*drill));
            drill->weiter();
        }
        QCOMPARE(drill->progressText(), "Wort 10 / 10");
        const int right = rightIndex(*drill);
        drill->pick((right + 1) % 4);
        const QModelIndex rightChip = drill->choices()->index(right);
        const auto fill = [&] { return drill->choices()->data(rightChip, ChoiceChipModel::FillRole).value<QColor>(); };
        const QColor still = fill();
        QTRY_VERIFY(fill() != still);
        drill->weiter();
        QCOMPARE(drill->view(), View::Finished);
        QCOMPARE(drill->summary(), "9 von 10 Wörtern richtig.");
    }

    // The drill asks the lessons the letters practised reach, or the one chosen.
    void theLessonsReachedAreAsked()
    {
        for (const QChar letter : QStringLiteral("אבגדהוזחטיכלמנס"))
            await(record->addAnswer({QString(letter), "hebr_buchstabe", "zahl", true, now}));
        auto reached = openDrill(QStringLiteral("lesen"));
        QSet<int> lessons;
        playRound(*reached);
        reached->again();
        for (int i = 0; i < 10; ++i) {
            lessons.insert(reached->current()->lesson);
            reached->pick(0);
            reached->weiter();
        }
        QCOMPARE(reached->title(), "Wörter lesen: Lektion 1 bis 2");
        QVERIFY(ProgressScreenState::wordsTextOf(await(WordReading::read(record.get())), 387)
                    .endsWith("\nDeine Buchstaben reichen bis Lektion 2."));
        QVERIFY(lessons.contains(2));
        QVERIFY(!lessons.contains(3) && !lessons.contains(4));

        auto chosen = openDrill(QStringLiteral("hoeren"), 4);
        QCOMPARE(chosen->title(), "Wörter hören: Lektion 4");
        QCOMPARE(chosen->current()->lesson, 4);
    }
};

QTEST_MAIN(TestWordDrillScreen)
#include "tst_word_drill_screen.moc"
