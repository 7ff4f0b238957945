// The option form's state: what each control changes and when "Start" is on.
#include "screens/training/training_or_test_selection_screen.h"

#include "models/game_model.h"

#include <QSignalSpy>
#include <QTest>

// Replays strings of one-character controls against the option form's state, without a window, and
// checks what the state reports afterwards. Each data method supplies the rows for the test method
// of the same name, which turns every character into one call on a fresh state, so no row can
// influence another. One table checks the hint beside "Start" and whether the training options
// show; the other checks what start() emits through openScreen, a page name and a property map
// whose keys depend on the page.
class TestTrainingOrTestSelection : public QObject
{
    Q_OBJECT

private slots:
    void opensWithNothingChosen()
    {
        TrainingOrTestSelectionScreenState state;
        QCOMPARE(state.mainSelection(), MainSelection::none);
        QCOMPARE(state.trainingSelection(), TrainingSelection::none);
        QVERIFY(!state.subOptionsShown());
        QVERIFY(!state.bedeutungSearched());
        QVERIFY(!state.wertSearched());
        QVERIFY(!state.startEnabled());
        QCOMPARE(state.startHint(), QStringLiteral("Wähle Training oder Prüfung."));
        QCOMPARE(state.bedeutungLabel(), QStringLiteral("Bedeutung"));
        QCOMPARE(state.wertLabel(), QStringLiteral("Wert"));
    }

    // Each row: a sequence of controls, then why "Start" is grey (empty: it
    // is on) and whether the training options are shown.
    void startEnabling_data()
    {
        // The hints have an order: a missing way is reported before a missing area. "t" lacks both
        // and expects the way hint; only "to" moves on to the area hint.
        const QString way = QStringLiteral("Wähle 3er Oktaven oder Zettelkasten.");
        const QString area = QStringLiteral("Wähle mindestens einen Bereich.");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("subOptionsShown");
        // t: Training, p: Prüfung, o: 3er Oktaven, z: Zettelkasten,
        // B/b: Bedeutung on/off, W/w: Wert on/off, A: Aussprache on,
        // S/s: sound ("Ton") on/off
        QTest::newRow("exam alone") << "p" << "" << false;
        QTest::newRow("training alone") << "t" << way << true;
        QTest::newRow("octaves, both off") << "to" << area << true;
        QTest::newRow("octaves and Wert") << "toW" << "" << true;
        QTest::newRow("card box and Bedeutung") << "tzB" << "" << true;
        QTest::newRow("switch turned off again") << "toWw" << area << true;
        QTest::newRow("aspect without a way") << "tB" << way << true;
        // The exam needs neither way nor area, so the hint is empty. The options are only hidden,
        // not cleared: the next row returns to training and can start at once.
        QTest::newRow("exam hides training") << "toWp" << "" << false;
        QTest::newRow("back to training after exam") << "toWpt" << "" << true;
        QTest::newRow("incomplete training after exam") << "toptB" << "" << true;
        QTest::newRow("still incomplete after exam") << "tzpt" << area << true;
        // The compiler joins the two literals to "tzWt", four controls. Choosing training while it
        // is already chosen must not reset the way or the aspects.
        QTest::newRow("training keeps its options") << "tzW" "t" << "" << true;
        QTest::newRow("card box, Aussprache alone") << "tzA" << "" << true;
        // Aussprache counts as an area only with the card box, so with octaves it leaves "Start"
        // grey.
        QTest::newRow("octaves do not listen") << "toA" << area << true;
        QTest::newRow("sound off takes Aussprache back") << "tzAs" << area << true;
        // The refused switch still has to emit changed(), because the test expects one signal per
        // control, here four.
        QTest::newRow("no Aussprache while sound is off") << "tzsA" << area << true;
        QTest::newRow("sound on again: still off") << "tzAsS" << area << true;
    }

    void startEnabling()
    {
        QFETCH(QString, controls);
        QFETCH(QString, hint);
        QFETCH(bool, subOptionsShown);
        TrainingOrTestSelectionScreenState state;
        // Attached after construction, so it counts only the signals caused by the controls.
        QSignalSpy changes(&state, &TrainingOrTestSelectionScreenState::changed);
        for (const QChar c : controls) {
            // There is no default case: a letter without one is skipped, and the signal count at
            // the end then falls short of the string's length.
            switch (c.toLatin1()) {
            case 't': state.chooseTraining(); break;
            case 'p': state.chooseExam(); break;
            case 'o': state.chooseOctaves(); break;
            case 'z': state.chooseCardBox(); break;
            case 'B': state.setBedeutungSearched(true); break;
            case 'b': state.setBedeutungSearched(false); break;
            case 'W': state.setWertSearched(true); break;
            case 'w': state.setWertSearched(false); break;
            case 'A': state.setAusspracheSearched(true); break;
            case 'S': state.setSoundOn(true); break;
            case 's': state.setSoundOn(false); break;
            }
        }
        // "Start" is on exactly when there is no hint, so one column serves both checks.
        QCOMPARE(state.startEnabled(), hint.isEmpty());
        QCOMPARE(state.startHint(), hint);
        QCOMPARE(state.subOptionsShown(), subOptionsShown);
        QCOMPARE(changes.count(), controls.size()); // every control rebuilds the form
    }

    void trainingKeepsItsOptionsOverTheExam()
    {
        TrainingOrTestSelectionScreenState state;
        state.chooseTraining();
        state.chooseCardBox();
        state.setWertSearched(true);
        state.chooseExam();
        QCOMPARE(state.mainSelection(), MainSelection::exam);
        state.chooseTraining();
        QCOMPARE(state.mainSelection(), MainSelection::training);
        // chooseCardBox() is what sets slipbox; the detour through the exam must leave it and both
        // switches as they were.
        QCOMPARE(state.trainingSelection(), TrainingSelection::slipbox);
        QVERIFY(!state.bedeutungSearched());
        QVERIFY(state.wertSearched());
    }

    // "Start" by choice: the page to open and its configuration.
    void startOpensTheChosenPage_data()
    {
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("answerAspects");
        QTest::addColumn<QString>("title");
        QTest::newRow("octaves, Bedeutung") << "toB" << "TrainingUnitChoicechipScreen" << QStringList{"bedeutung"}
                                            << "Hebr. Buchstabe - Bedeutung";
        // Wert is switched on before Bedeutung, yet the list and the title name Bedeutung first:
        // the order is fixed, not the order of the taps.
        QTest::newRow("octaves, both") << "toWB" << "TrainingUnitChoicechipScreen"
                                       << QStringList{"bedeutung", "zahl"} << "Hebr. Buchstabe - Bedeutung und Wert";
        QTest::newRow("card box, Wert") << "tzW" << "CardBoxScreen" << QStringList{"zahl"} << "";
        QTest::newRow("card box, both") << "tzBW" << "CardBoxScreen" << QStringList{"bedeutung", "zahl"} << "";
        QTest::newRow("card box, all three") << "tzABW" << "CardBoxScreen"
                                             << QStringList{"bedeutung", "zahl", "aussprache"} << "";
        // With octaves a chosen Aussprache is dropped from both the answer aspects and the title.
        QTest::newRow("octaves, Aussprache left out") << "toAW" << "TrainingUnitChoicechipScreen"
                                                      << QStringList{"zahl"} << "Hebr. Buchstabe - Wert";
        // A way without an area is incomplete. The empty page name tells the test that no signal
        // may come.
        QTest::newRow("incomplete: nothing") << "tz" << "" << QStringList{} << "";
    }
    void startOpensTheChosenPage()
    {
        QFETCH(QString, controls);
        QFETCH(QString, screen);
        QFETCH(QStringList, answerAspects);
        QFETCH(QString, title);
        TrainingOrTestSelectionScreenState state;
        for (const QChar c : controls) {
            // Handles only the controls used in the table above; a row with another letter needs
            // its case here too.
            switch (c.toLatin1()) {
            case 't': state.chooseTraining(); break;
            case 'o': state.chooseOctaves(); break;
            case 'z': state.chooseCardBox(); break;
            case 'B': state.setBedeutungSearched(true); break;
            case 'W': state.setWertSearched(true); break;
            case 'A': state.setAusspracheSearched(true); break;
            }
        }
        // Created after the controls, so it can only hold what start() emits.
        QSignalSpy opened(&state, &TrainingOrTestSelectionScreenState::openScreen);
        state.start();
        if (screen.isEmpty()) {
            QCOMPARE(opened.count(), 0);
            return;
        }
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), screen);
        const QVariantMap properties = opened.first().at(1).toMap();
        // The card box receives aspects instead of a GameModel, so its rows end here, before the
        // checks that belong to the octave page.
        if (screen == "CardBoxScreen") {
            QCOMPARE(properties.value("aspects").toStringList(), answerAspects);
            QCOMPARE(properties.value("focusLetters").toStringList(), QStringList{});
            return;
        }
        // value() gives a default-constructed GameModel when the key is absent or of another type;
        // the comparisons below are what would show it.
        const GameModel model = properties.value("gameModel").value<GameModel>();
        QCOMPARE(model.taskAspects, QStringList{"hebr_buchstabe"});
        QCOMPARE(model.answerAspects, answerAspects);
        QCOMPARE(properties.value("title").toString(), title);
        QCOMPARE(properties.value("scaledGrading").toBool(), true);
    }
};

// Runs on a QCoreApplication, so nothing in these tests may need a window.
QTEST_GUILESS_MAIN(TestTrainingOrTestSelection)
#include "tst_training_or_test_selection.moc"
