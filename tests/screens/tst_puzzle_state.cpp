// The puzzle screen's state and its frame: the order of aspects for a final
// form and a full letter, when the next button is enabled, that the closing
// dialog is asked for once, the arrows' console lines and bounds, placing by
// tap, and what the learner gets when the master cannot be built.
#include "support/fixture.h"

#include "data/page_data.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "screens/puzzle/puzzle_screen.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;
using Platform::OsKind;

namespace {
struct Opened
{
    std::unique_ptr<PuzzleState> state = std::make_unique<PuzzleState>();
};

// The index in the current row of the right chip, or of some wrong one.
int chipIndex(const PuzzleState &state, bool right)
{
    // The answer belongs to the aspect shown at the moment of the call, so an index must be
    // fetched anew after pressNext(). The master has to be loaded before this helper is used.
    const QString answer = state.master()->card()->valueOf(*puzzleAspectOf(state.aspect()));
    const QStringList chips = state.chips();
    for (int i = 0; i < chips.size(); ++i)
        if ((chips.at(i) == answer) == right)
            return i;
    // With no matching chip the result is -1. The callers that look for a wrong chip check for
    // this first, because a row without one would make the test meaningless.
    return -1;
}

// Hands over a master made beforehand and notes which letters were asked for.
struct MasterAtHand : PageData
{
    // Good for a single request, since puzzleMaster() moves the master out and leaves this pointer
    // empty.
    std::unique_ptr<PuzzleMaster> made;
    QStringList asked;

    // The letter is taken by value, so the coroutine owns its copy and does not depend on the
    // caller's string.
    QCoro::Task<std::unique_ptr<PuzzleMaster>> puzzleMaster(QString letter) override
    {
        asked.append(letter);
        // Nothing is awaited before this point, so the task is already finished when the caller
        // gets it. That is what lets a page be loaded before its start() returns.
        co_return std::move(made);
    }
};

QString slotField(const PuzzleDragTargetsState &frame, const QString &aspect, const char *field)
{
    // The frame publishes its slots as a list of variant maps, so a slot is found by its "aspect"
    // entry and not by position.
    for (const QVariant &v : frame.targets()) {
        const QVariantMap slot = v.toMap();
        if (slot.value(QStringLiteral("aspect")).toString() == aspect)
            return slot.value(QString::fromLatin1(field)).toString();
    }
    // A text of its own keeps a missing slot apart from a slot whose field is empty, which would
    // give an empty string.
    return QStringLiteral("<no slot>");
}
} // namespace

class TestPuzzleState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the state once loading has ended either way, so the tests of a failing master can
    // use it as well. Callers check loaded() or failure() themselves.
    std::unique_ptr<PuzzleState> opened(const QString &letter)
    {
        auto state = std::make_unique<PuzzleState>();
        state->setLetter(letter);
        state->start();
        // QTRY_VERIFY leaves its function with a bare return when it fails, which does not compile
        // in a function that returns a value. The lambda takes that return. After a timeout the
        // test is marked as failed, but the state is still handed back.
        [&] { QTRY_VERIFY(state->loaded() || !state->failure().isEmpty()); }();
        return state;
    }

    // Builds a new database from the standard letters and then runs `extraSql` on it, so a test
    // can damage the table after it has been filled.
    void useLetters(const QString &extraSql = {})
    {
        // The counter gives each database a path of its own, so changes made for one data row
        // cannot reach the next.
        const QString path = m_dir.filePath(QStringLiteral("letters-%1.db").arg(++m_files));
        // makeDatabase() reports by text, and an empty string means that all went well. A failure
        // ends this helper before useDatabase() switches to the broken file.
        QCOMPARE(makeDatabase(path, lettersSql() + extraSql), QString());
        useDatabase(path);
    }
    // Also numbers the learner records. Qt Test runs all functions on one object, so the count
    // goes on from test to test and no name comes twice within the temporary folder.
    int m_files = 0;

private slots:
    // Runs before every test function and every data row, so each starts on Linux with undamaged
    // letters whatever the one before it did.
    void init()
    {
        Platform::setOsKind(OsKind::Linux);
        useLetters();
    }

    void firstAspectAfterLoading()
    {
        auto state = std::make_unique<PuzzleState>();
        state->setLetter(QStringLiteral("ש"));
        QVERIFY(!state->loaded());
        QCOMPARE(state->aspectLabel(), QString());
        // The spy is connected before start(), so that no drawing signal sent during loading is
        // missed.
        QSignalSpy redrawn(state.get(), &PuzzleState::redrawn);
        state->start();
        QVERIFY(!state->loaded()); // a generated master arrives on a later turn
        QTRY_VERIFY(state->loaded());
        QVERIFY(redrawn.count() >= 1);
        QCOMPARE(state->aspectIndex(), 0);
        QCOMPARE(state->aspectLabel(), QStringLiteral("Lat. Buchstabe:"));
        QCOMPARE(state->nextLabel(), QStringLiteral("Nächster Aspekt"));
        // Nothing has been placed yet, and the button follows the solving of the aspect shown, so
        // it starts out disabled.
        QVERIFY(!state->_checkNextButtonEnable());
        QVERIFY(state->chips().contains(state->master()->card()->latBuchstabe));
        // ש is a full letter and gets all seven slots. A final form gets five, without meaning and
        // name.
        QCOMPARE(state->dragTargets()->targets().size(), 7);
        QCOMPARE(slotField(*state->dragTargets(), QStringLiteral("zahl"), "accessibleName"),
                 QStringLiteral("Zahl: leer"));
    }

    // The page shows the master its source hands over, also when it is at
    // hand before start() returns.
    void takesTheMasterOfItsSource()
    {
        // Declared before the state, so it is destroyed after it and the pointer given to
        // setPageData() stays valid for the state's whole life.
        MasterAtHand source;
        source.made = await(PuzzleMaster::create(QStringLiteral("ש")));
        // The address is noted now because handing the master over empties `made`. Comparing it
        // later shows that the page uses this very object and did not build another.
        const PuzzleMaster *made = source.made.get();

        PuzzleState state;
        state.setLetter(QStringLiteral("ש"));
        state.setPageData(&source);
        state.start();
        QCOMPARE(source.asked, QStringList{QStringLiteral("ש")});
        // A plain QVERIFY is deliberate here: no event loop turn has passed since start(), so
        // loading must have been completed inside that call.
        QVERIFY(state.loaded());
        QCOMPARE(state.master(), made);
        QCOMPARE(state.aspectLabel(), QStringLiteral("Lat. Buchstabe:"));
        QCOMPARE(state.dragTargets()->targets().size(), 7);
    }

    void solvesEveryAspectInOrder_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("labels");
        // The aspect whose solving lets the name be heard: the name, or the
        // Latin letter where there is no name to place.
        QTest::addColumn<int>("heardFrom");
        // Five aspects and no name among them, so the Latin letter at index 0 is what lets the
        // letter be heard.
        QTest::newRow("final form") << QStringLiteral("ם")
                                    << QStringList{"Lat. Buchstabe:", "Zahl:", "Schreibweise:", "Symbolik rot:",
                                                   "Symbolik blau:"}
                                    << 0;
        // "Name:" stands at index 4, so the spoken letter stays empty through the first four
        // aspects and while a wrong chip lies in the name slot.
        QTest::newRow("full letter") << QStringLiteral("א")
                                     << QStringList{"Lat. Buchstabe:", "Zahl:",         "Schreibweise:",
                                                    "Bedeutung:",      "Name:",         "Symbolik rot:",
                                                    "Symbolik blau:"}
                                     << 4;
    }

    // Plays a whole puzzle. Each aspect goes through the same round: press the disabled button,
    // drop a wrong chip, try the right one in vain, clear the slot, drop the right one, move on.
    // The signals are counted over the full run, so an extra one at any step is noticed at the
    // end.
    void solvesEveryAspectInOrder()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, labels);
        QFETCH(int, heardFrom);
        auto state = opened(letter);
        QVERIFY(state->loaded());
        // A fresh record file, so the list of solved puzzles read at the end can hold only this
        // run. It is attached before the first chip is dropped, and so before the puzzle can be
        // finished.
        LearnerRecord record(m_dir.filePath(QStringLiteral("record-%1.db").arg(++m_files)));
        state->setRecord(&record);
        // The number of expected labels decides the kind of letter: 5 for a final form, 7 for a
        // full letter.
        QCOMPARE(state->isEndzeichen(), labels.size() == 5);
        PuzzleDragTargetsState *frame = state->dragTargets();
        QCOMPARE(frame->targets().size(), labels.size());
        QSignalSpy dialog(state.get(), &PuzzleState::feedbackDialogRequested);
        QSignalSpy closing(state.get(), &PuzzleState::closeRequested);
        QSignalSpy toStart(state.get(), &PuzzleState::scrollToStart);

        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(state->aspectIndex(), i);
            QCOMPARE(state->aspectLabel(), labels.at(i));
            const QString aspect = state->aspect();
            QVERIFY(!state->_checkNextButtonEnable());
            // Pressing a grey button does nothing.
            state->pressNext();
            QCOMPARE(state->aspectIndex(), i);

            // A wrong chip stays on red and blocks the slot until the trash can takes it.
            const int wrong = chipIndex(*state, false);
            QVERIFY(wrong >= 0);
            QVERIFY(state->placeChip(wrong));
            QCOMPARE(slotField(*frame, aspect, "state"), QStringLiteral("wrong"));
            // A wrong drop must not make the letter heard. With heardFrom 4 the text is still
            // empty at i = 4 here, and at i = 5 it is there because the name was solved one round
            // earlier.
            QCOMPARE(state->spokenLetter(), i > heardFrom ? letter : QString());
            QVERIFY(!state->_checkNextButtonEnable());
            QVERIFY(!frame->willAccept(aspect));
            // Even the right chip is refused while the wrong one lies in the slot, so the learner
            // has to clear it first.
            QVERIFY(!state->placeChip(chipIndex(*state, true)));
            QVERIFY(frame->removeWrongValue(aspect));
            QCOMPARE(slotField(*frame, aspect, "state"), QStringLiteral("empty"));
            QVERIFY(!state->_checkNextButtonEnable());

            // The index is looked up again, as it holds only for the row of chips shown at this
            // moment.
            QVERIFY(state->placeChip(chipIndex(*state, true)));
            QCOMPARE(slotField(*frame, aspect, "state"), QStringLiteral("solved"));
            // Here the comparison includes heardFrom itself: solving that aspect makes the letter
            // heard at once, without waiting for the next button.
            QCOMPARE(state->spokenLetter(), i >= heardFrom ? letter : QString());
            QVERIFY(state->_checkNextButtonEnable());
            QVERIFY(!frame->removeWrongValue(aspect)); // a solved slot stays
            // The last aspect is left without pressing next, because finishing must come from the
            // drop itself and not from the button.
            if (i + 1 < labels.size()) {
                QVERIFY(!state->finished());
                QCOMPARE(dialog.count(), 0);
                state->pressNext();
            }
        }
        // Seven aspects need six moves. The presses on the disabled button must not have added to
        // this count.
        QCOMPARE(toStart.count(), labels.size() - 1);
        QVERIFY(state->finished());
        QVERIFY(frame->allSolved());
        // The right chip in the last slot asks for the dialog. The button has not been pressed
        // since then.
        QCOMPARE(dialog.count(), 1);
        // Kept in the learner's record with the one wrong drop per aspect.
        const QList<PuzzleResult> solved = Tasks::runBlocking(record.solvedPuzzles());
        QCOMPARE(solved.size(), 1);
        QCOMPARE(solved.first().letter, letter);
        // One wrong chip was dropped per aspect, so a final form gives 5 and a full letter 7. The
        // right chip refused by a blocked slot does not count as a wrong drop.
        QCOMPARE(solved.first().wrongDrops, labels.size());
        QCOMPARE(state->nextLabel(), QStringLiteral("Zurück zur Auswahl"));
        QCOMPARE(state->aspectIndex(), labels.size() - 1);
        QCOMPARE(closing.count(), 0);
        // On a finished puzzle the same button asks to close the page. It neither moves the index
        // nor brings the dialog up again.
        state->pressNext();
        QCOMPARE(closing.count(), 1);
        QCOMPARE(state->aspectIndex(), labels.size() - 1);
        QCOMPARE(dialog.count(), 1);
    }

    // Drops straight onto the frame, naming the slot, and so goes round the row of chips that
    // placeChip() works from. It covers drops that the current row would not offer.
    void framesTypedDrops()
    {
        auto state = opened(QStringLiteral("ץ"));
        PuzzleDragTargetsState *frame = state->dragTargets();
        // A reference into the master's own card, not a copy, so the solved flag set by a drop can
        // be read through it below.
        const PuzzleCardModel &card = *state->master()->card();
        // No meaning or name slot for a final form, and unknown kinds are refused.
        QVERIFY(!frame->willAccept(QStringLiteral("bedeutung")));
        // The card's own meaning is refused too: what counts is that a final form has no such
        // slot, not whether the value fits.
        QVERIFY(!frame->acceptChip(card.bedeutung, QStringLiteral("bedeutung")));
        QVERIFY(!frame->acceptChip(card.zahl, QStringLiteral("hebr_buchstabe")));
        // An empty value is refused even for a slot that exists and is free.
        QVERIFY(!frame->acceptChip(QString(), QStringLiteral("zahl")));
        QCOMPARE(slotField(*frame, QStringLiteral("name"), "state"), QStringLiteral("<no slot>"));
        // A chip of a later aspect is judged in its own slot, whichever aspect is shown.
        QVERIFY(frame->acceptChip(card.symbolikBlau, QStringLiteral("symbolik_blau")));
        QVERIFY(card.symbolikBlauSolved);
        // The button looks only at the aspect shown, still the first one. Solving a later slot
        // ahead of time does not enable it.
        QVERIFY(!state->_checkNextButtonEnable());
        QCOMPARE(slotField(*frame, QStringLiteral("symbolik_blau"), "accessibleName"),
                 QStringLiteral("Symbolik blau: ") + card.symbolikBlau + QStringLiteral(", richtig"));
        QVERIFY(!frame->removeWrongValue(QStringLiteral("zahl"))); // empty: nothing to remove
    }

    // Each row gives the start offset, the bound on that side, the expected offset and the console
    // lines. Right prints the offset before the move and then the bound. Left prints a single 0,
    // even where the offset was 600 or 1000.
    void arrows_data()
    {
        QTest::addColumn<OsKind>("os");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qreal>("current");
        QTest::addColumn<qreal>("bound");
        QTest::addColumn<qreal>("target");
        QTest::addColumn<QStringList>("lines");
        // Width of the body is 1000 throughout: the desktop step is 800.
        QTest::newRow("mobile right") << OsKind::Android << true << 0.0 << 900.0 << 250.0 << QStringList{"0", "900"};
        // The mobile step is 250, so 800.5 would become 1050.5 and is cut to the bound of 900.
        QTest::newRow("mobile right at end") << OsKind::Android << true << 800.5 << 900.0 << 900.0
                                             << QStringList{"800.5", "900"};
        // macOS scrolls by the mobile step: 600 - 250 = 350.
        QTest::newRow("mobile left") << OsKind::MacOS << false << 600.0 << 0.0 << 350.0 << QStringList{"0"};
        QTest::newRow("mobile left at start") << OsKind::Android << false << 0.0 << 0.0 << 0.0 << QStringList{"0"};
        // The desktop step is 0.8 of the width, so 100 + 800 = 900, far below the bound of 5000.
        QTest::newRow("desktop right") << OsKind::Windows << true << 100.0 << 5000.0 << 900.0
                                       << QStringList{"100", "5000"};
        QTest::newRow("desktop left") << OsKind::Linux << false << 1000.0 << 0.0 << 200.0 << QStringList{"0"};
    }

    void arrows()
    {
        QFETCH(OsKind, os);
        QFETCH(bool, right);
        QFETCH(qreal, current);
        QFETCH(qreal, bound);
        QFETCH(qreal, target);
        QFETCH(QStringList, lines);
        Platform::setOsKind(os);
        // No letter is set and nothing is loaded, since the arrows work from the numbers passed in
        // alone.
        PuzzleState state;
        ConsoleCapture console;
        const qreal got = right ? state.arrowRight(current, bound, 1000) : state.arrowLeft(current, bound, 1000);
        QCOMPARE(got, target);
        // The new offset is both returned and kept in the state, and the two must agree.
        QCOMPARE(state.scrollOffset(), target);
        QCOMPARE(console.lines, lines);
    }

    void nextAspectStartsTheRowAgain()
    {
        Platform::setOsKind(OsKind::Android);
        auto state = opened(QStringLiteral("ב"));
        // The width of 390 plays no part on Android: the step is the fixed 250, and the bound of
        // 2000 is far enough away not to cut it.
        state->arrowRight(0, 2000, 390);
        QCOMPARE(state->scrollOffset(), 250.0);
        QVERIFY(state->placeChip(chipIndex(*state, true)));
        // The spy starts after the first chip is placed, so the one signal it counts comes from
        // pressNext().
        QSignalSpy toStart(state.get(), &PuzzleState::scrollToStart);
        state->pressNext();
        QCOMPARE(toStart.count(), 1);
        // The stored offset goes back to 0 together with the signal. Otherwise the next arrow
        // would start from 250 while the row stands at its beginning.
        QCOMPARE(state->scrollOffset(), 0.0);
        QCOMPARE(state->aspectLabel(), QStringLiteral("Zahl:"));
        // The numeric values keep the database's order.
        QCOMPARE(state->chips().mid(0, 3), (QStringList{"1", "2", "3"}));
    }

    // Each row damages the table in one way, and the expected detail names the letter or the
    // column at fault.
    void masterThatCannotBeBuilt_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("extraSql");
        QTest::addColumn<bool>("noFile");
        // What the learner's page shows below its German sentence: German too,
        // for a course author.
        QTest::addColumn<QString>("detail");
        QTest::newRow("letter missing") << QStringLiteral("ש") << QStringLiteral("DELETE FROM alephbet WHERE hebrbuchstabe = 'ש';") << false
                                        << QStringLiteral("Buchstabe „ש“: fehlt in der Tabelle alephbet.");
        // The copy gets the number 99 and otherwise repeats the row of ש, so the letter is found
        // twice.
        QTest::newRow("letter twice") << QStringLiteral("ש") << QStringLiteral("INSERT INTO alephbet SELECT 99, hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, symbolikrot, symbolikblau FROM alephbet WHERE hebrbuchstabe = 'ש';") << false
                                      << QStringLiteral("Buchstabe „ש“: steht mehrmals in der Tabelle alephbet.");
        QTest::newRow("null value") << QStringLiteral("ש") << QStringLiteral("UPDATE alephbet SET symbolikrot = NULL WHERE hebrbuchstabe = 'ש';") << false
                                    << QStringLiteral("Buchstabe „ש“: kein Wert in der Spalte symbolikrot.");
        // The row of א is intact here. The master still fails because of an empty name at ב, so
        // the message speaks of the table and not of the letter asked for.
        QTest::newRow("null in a column of another letter") << QStringLiteral("א") << QStringLiteral("UPDATE alephbet SET name = NULL WHERE hebrbuchstabe = 'ב';") << false
                                                            << QStringLiteral("Tabelle alephbet: ein Buchstabe ohne Wert in der Spalte name.");
        // A new, empty file is made in its place.
        QTest::newRow("no database") << QStringLiteral("א") << QString() << true
                                     << QStringLiteral("Buchstabe „א“: fehlt in der Tabelle alephbet.");
    }

    void masterThatCannotBeBuilt()
    {
        QFETCH(QString, letter);
        QFETCH(QString, extraSql);
        QFETCH(bool, noFile);
        QFETCH(QString, detail);
        // The folder in this path does not exist beforehand, so no letters can be found there.
        if (noFile)
            useDatabase(m_dir.filePath(QStringLiteral("missing/folder/letters.db")));
        else
            useLetters(extraSql);
        // Capturing starts before the page is opened, because the error line is written during
        // loading.
        ConsoleCapture console;
        auto state = opened(letter);
        QVERIFY(!state->loaded());
        QCOMPARE(state->failure(), detail);
        QVERIFY(state->dragTargets() == nullptr);
        // Exactly one line: the failure must neither go unreported nor be reported twice.
        QCOMPARE(console.lines.filter(QStringLiteral("Unhandled error: ")).size(), 1);
        // Nothing to press on yet.
        state->pressNext();
        QVERIFY(!state->placeChip(0));
    }

    // Deletes the state while its master is still being built. The check is mainly that the
    // process survives, since a continuation that touched the deleted state could crash it.
    void closedBeforeTheMasterArrives()
    {
        ConsoleCapture console;
        // The pointer turns null by itself once the state is deleted.
        QPointer<PuzzleState> state = new PuzzleState;
        state->setLetter(QStringLiteral("א"));
        state->start();
        // No event loop turn has passed since start(), so the master cannot have arrived yet.
        delete state;
        // The master is still built and then dropped without touching the state.
        QTRY_VERIFY(console.lines.contains(QStringLiteral("PuzzleChoiceLists ready!")));
        // Gives whatever follows the last console line a few turns of the event loop to run before
        // the test ends.
        QTest::qWait(20);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleState)
#include "tst_puzzle_state.moc"
