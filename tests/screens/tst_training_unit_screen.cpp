// The quiz page's state machine without a window: generating, the one
// request per unit, picks and their colours, "Weiter", the graded result,
// and the faults the page meets (no Game, an empty list, a stale unit).
#include "support/fixture.h"
#include "support/letter_db.h"

#include "blocs/exam_unit_bloc.h"
#include "data/page_data.h"
#include "game/game.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "screens/training/training_unit_choicechip_screen.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace Fixture;
using State = TrainingUnitChoicechipScreenState;
using View = State::View;

namespace {
// Unit 1.2 of the course: the letter, its Latin letter beside it, its value asked.
GameModel letterToNumber() { return GameModel{{"hebr_buchstabe", "lat_buchstabe"}, {"zahl"}}; }

// In the made-up database letter n has the task "h<n>" and the value "<n>".
QString correctTitle(const State &state) { return state.currentExamUnit()->task.mid(1); }

// Gives the row of the first option with this title, or -1. The row is what pick() expects and
// also the row in choices(). The current unit is dereferenced unchecked, so call waitForUnit()
// first.
int indexOf(const State &state, const QString &title)
{
    const auto &options = state.currentExamUnit()->pAs;
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i).title == title)
            return i;
    return -1;
}

// Gives the first row whose title is not the right answer: row 1 if the right one is in row 0,
// otherwise row 0. The result is -1 if no option is wrong.
int wrongIndex(const State &state)
{
    const auto &options = state.currentExamUnit()->pAs;
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i).title != correctTitle(state))
            return i;
    return -1;
}

// Reads the colour through the model's role, as a view would, so the tests cover the path from
// verdict to model and not just the verdict.
QColor fillOf(const State &state, int row)
{
    return state.choices()->data(state.choices()->index(row), ChoiceChipModel::FillRole).value<QColor>();
}

// Hands over a Game made beforehand and notes what the page asked for.
struct GameAtHand : PageData
{
    // Owned here until game() moves it out; afterwards it is null, so this source can serve one
    // request only.
    std::unique_ptr<Game> made;
    QList<GameModel> asked;
    // The page's own callback, kept beyond the request so that a test can still call it once the
    // page is gone.
    Game::Wanted wanted;

    // Contains no co_await, so it finishes within the call. That is why the page can be ready as
    // soon as open() returns.
    QCoro::Task<std::unique_ptr<Game>> game(GameModel model, Game::Wanted stillWanted) override
    {
        asked.append(model);
        wanted = std::move(stillWanted);
        co_return std::move(made);
    }
};

// Runs the event loop until the page shows the given unit with nothing picked, and returns false
// on timeout. Units count from 1 but the list from 0, so unit 1 is compared with at(0). Comparing
// pointers rather than texts rules out a unit from another list, and checking the view first means
// the list is only read once a quiz is showing.
bool waitForUnit(const State &state, int examNumber)
{
    return QTest::qWaitFor([&] {
        return state.view() == View::Quiz && state.examNumber() == examNumber && !state.hasSelected()
            && state.currentExamUnit() && state.currentExamUnit() == ExamUnitRepo::examList->at(examNumber - 1);
    });
}
} // namespace

// The page tests share one pattern: choose the database, set the GameModel and the bloc, call
// open(), then alternate waitForUnit(), pick() and weiter(). Everything set on the page comes
// before open(), which starts the generating. Each test has its own bloc and page, but the
// repository's list and index are static and shared by all of them.
class TestTrainingUnitScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Must run before a Game is made, since the Game reads the database in use at that time. The
    // count is part of the file name, so different sizes never share a file: 8 gives letters-8.db.
    void useLetters(int perOctave)
    {
        LetterDb::use(LetterDb::distinct(perOctave), m_dir.filePath(QStringLiteral("letters-%1.db").arg(perOctave)));
    }

private slots:
    // Qt Test calls this before every test function and every data row. It drops the static list a
    // previous test left behind; without it the checks that no list is loaded would depend on the
    // order of the tests.
    void init() { ExamUnitRepo::load(nullptr); }

    void getTaskLeft_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no separator") << "א" << "א";
        QTest::newRow("two parts") << "ב|ו" << "ב";
        QTest::newRow("first separator only") << "a|b|c" << "a";
        QTest::newRow("separator first") << "|x" << "";
    }
    // The text before the first "|" is kept, or the whole text if there is none.
    void getTaskLeft()
    {
        QFETCH(QString, task);
        QFETCH(QString, shown);
        QCOMPARE(State::getTaskLeft(task), shown);
    }

    void getAdditionalTasks_data()
    {
        QTest::addColumn<std::optional<QStringList>>("tasks");
        QTest::addColumn<QString>("line");
        QTest::newRow("absent") << std::optional<QStringList>() << "";
        // An empty list and an absent one both give an empty line, so the page need not tell them
        // apart.
        QTest::newRow("empty") << std::optional<QStringList>(QStringList()) << "";
        QTest::newRow("one") << std::optional<QStringList>(QStringList{"B"}) << "B";
        QTest::newRow("three") << std::optional<QStringList>(QStringList{"B", "2", "Haus"}) << "B - 2 - Haus";
        // The word "null" is ordinary text here and is joined like any other entry.
        QTest::newRow("null text kept") << std::optional<QStringList>(QStringList{"null", "x"}) << "null - x";
    }
    void getAdditionalTasks()
    {
        QFETCH(std::optional<QStringList>, tasks);
        QFETCH(QString, line);
        QCOMPARE(State::getAdditionalTasks(tasks), line);
    }

    // The limits are shares of the unit count: all, 45/48 and 40/48. For 96 units they double to
    // 96, 90 and 80, so 89 of 96 falls just below the second limit and 79 just below the third.
    void grading_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("picture");
        const QString folder = "assets/pics/feedback/oktavenquiz/";
        QTest::newRow("48") << 48 << 48 << folder + "Feedback48.png";
        QTest::newRow("47") << 47 << 48 << folder + "Feedback45-47.png";
        QTest::newRow("45") << 45 << 48 << folder + "Feedback45-47.png";
        QTest::newRow("44") << 44 << 48 << folder + "Feedback40-44.png";
        QTest::newRow("40") << 40 << 48 << folder + "Feedback40-44.png";
        QTest::newRow("39") << 39 << 48 << folder + "Feedback0-40.png";
        QTest::newRow("0") << 0 << 48 << folder + "Feedback0-40.png";
        // The best picture needs an exact match with the total, and a count above it falls through
        // to the lowest picture.
        QTest::newRow("above 48") << 49 << 48 << folder + "Feedback0-40.png";
        // Two aspects: the same shares of 96.
        QTest::newRow("96 of 96") << 96 << 96 << folder + "Feedback48.png";
        QTest::newRow("95 of 96") << 95 << 96 << folder + "Feedback45-47.png";
        QTest::newRow("90 of 96") << 90 << 96 << folder + "Feedback45-47.png";
        QTest::newRow("89 of 96") << 89 << 96 << folder + "Feedback40-44.png";
        QTest::newRow("80 of 96") << 80 << 96 << folder + "Feedback40-44.png";
        QTest::newRow("79 of 96") << 79 << 96 << folder + "Feedback0-40.png";
        // Both counts are equal, but 0 of 0 must not pass for a perfect result.
        QTest::newRow("empty list") << 0 << 0 << folder + "Feedback0-40.png";
    }
    void grading()
    {
        QFETCH(int, correct);
        QFETCH(int, units);
        QFETCH(QString, picture);
        QCOMPARE(State::feedbackPictureFor(correct, units), picture);
    }

    void firstUnitIsRequestedOnceWhenReady()
    {
        useLetters(8);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        state.open();
        // open() returns while the Game is still being made, so the loading state can be checked
        // before the event loop runs again.
        QCOMPARE(state.view(), View::Loading);
        QVERIFY(!state.backButtonShown());
        QVERIFY(!state.initialized());
        QVERIFY(!ExamUnitRepo::examList); // nothing is requested before the Game is ready

        QTRY_VERIFY(state.gameReady());
        QVERIFY(state.initialized());
        // The repository must hold the very list the Game owns, not an equal copy: waitForUnit()
        // later compares unit pointers against it.
        QCOMPARE(ExamUnitRepo::examList, state.game()->examList());
        QCOMPARE(ExamUnitRepo::listIndex, 1);
        QVERIFY(waitForUnit(state, 1));
        QCOMPARE(ExamUnitRepo::listIndex, 1); // rebuilds do not ask again
        QVERIFY(state.backButtonShown());
        // The totals fit the 8 letters per octave chosen above: 3 * 2 * 8 = 48.
        QCOMPARE(state.progressText(), "O: 1 / 3\nD: 1 / 2\nG: 1 / 48");
        QCOMPARE(state.choices()->rowCount(), 8);
        QVERIFY(!state.weiterBtnEnable());
        // Letter n has the Latin letter "L<n>" shown beside it.
        QCOMPARE(state.shownAdditionalTasks(), "L" + correctTitle(state));
        QCOMPARE(state.shownTask(), state.currentExamUnit()->task);

        state.weiter(); // disabled before a pick: nothing happens
        QCOMPARE(state.examNumber(), 1);
        QCOMPARE(ExamUnitRepo::listIndex, 1);
        // Only an accepted weiter() starts the quiz; the refused one above must leave no trace.
        QVERIFY(!state.quizStarted());
    }

    // The page shows the Game its source hands over, at once when it is at
    // hand, and tells the source when it has gone.
    void takesTheGameOfItsSource()
    {
        useLetters(8);
        GameAtHand source;
        source.made = await(Game::create(letterToNumber()));
        // Ownership moves to the page during open(), which leaves source.made null. The bare
        // address is kept to recognise the same Game afterwards.
        const Game *made = source.made.get();

        ExamUnitBloc bloc;
        // Held by pointer so that the page can be destroyed in mid-test while the source lives on.
        auto state = std::make_unique<State>();
        state->setGameModel(letterToNumber());
        state->setBloc(&bloc);
        state->setPageData(&source);
        state->open();
        QCOMPARE(source.asked, QList<GameModel>{letterToNumber()});
        // A plain check without waiting: a Game already at hand must be taken within open()
        // itself.
        QVERIFY(state->gameReady());
        QCOMPARE(state->game(), made);
        QCOMPARE(ExamUnitRepo::examList, made->examList());
        QCOMPARE(ExamUnitRepo::listIndex, 1);
        QVERIFY(waitForUnit(*state, 1));

        QVERIFY(source.wanted && source.wanted());
        state.reset();
        // The callback is called after the page's destruction, so it must notice that the page has
        // gone without reaching into it.
        QVERIFY(!source.wanted());
    }

    // Plays the 48 units, answering the first `correct` of them right.
    void wholeUnit_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("picture");
        QTest::newRow("all right") << 48 << "Feedback48.png";
        QTest::newRow("45") << 45 << "Feedback45-47.png";
        QTest::newRow("40") << 40 << "Feedback40-44.png";
        QTest::newRow("39") << 39 << "Feedback0-40.png";
    }
    // Plays a complete unit through the public calls only. The right answers come first and the
    // wrong ones after: with 45, units 1 to 45 are right and 46 to 48 wrong. The same run then
    // checks the result page, the console and the learner's record against that one number.
    void wholeUnit()
    {
        QFETCH(int, correct);
        QFETCH(QString, picture);
        useLetters(8);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        // Each row gets its own record file; a shared one would mix the wrong answers of several
        // runs and spoil the sums below.
        LearnerRecord record(m_dir.filePath(QStringLiteral("record-%1.db").arg(correct)));
        state.setRecord(&record);
        QSignalSpy resultShown(&state, &State::resultShown);
        ConsoleCapture console;
        state.open();
        for (int n = 1; n <= 48; ++n) {
            QVERIFY2(waitForUnit(state, n), qPrintable(QString::number(n)));
            QCOMPARE(ExamUnitRepo::listIndex, n);
            const int choice = n <= correct ? indexOf(state, correctTitle(state)) : wrongIndex(state);
            state.pick(choice);
            // Every further tap on the same unit is inert and scores nothing.
            state.pick(choice);
            // Tries a different chip as well. The remainder keeps the row valid: after row 7 comes
            // row 0.
            state.pick((choice + 1) % 8);
            QCOMPARE(state.selectedTitle(), state.currentExamUnit()->pAs.at(choice).title);
            // The count grows with n and then stops: for 45 right answers it is 45 at unit 45 and
            // still 45 at unit 46.
            QCOMPARE(state.game()->correctCount(), qMin(n, correct));
            QVERIFY(state.weiterBtnEnable());
            state.weiter();
            state.weiter(); // pressed again before the next unit: disabled
            // The answered unit stays on screen until the next arrives; it takes no second pick.
            state.pick(choice);
            // weiter() clears the choice at once, although the old unit is still shown.
            // hasSelected() alone would therefore let a second pick through, so pickable() has to
            // stay false until the next unit arrives.
            QVERIFY(!state.hasSelected());
            QVERIFY(!state.pickable());
        }
        // Checked without waiting: the last weiter() has to switch to the result directly, as no
        // further unit is coming.
        QCOMPARE(state.view(), View::Result);
        QVERIFY(!state.backButtonShown());
        QCOMPARE(ExamUnitRepo::listIndex, 48); // no 49th request
        QCOMPARE(state.examNumber(), 48);
        // Counts scorings by their console line. If the extra taps were scored too, the sum would
        // exceed 48 even where the correct count looked right.
        int scored = 0;
        for (const QString &line : std::as_const(console.lines))
            scored += line.startsWith("Given Answer: ");
        QCOMPARE(scored, 48); // one scoring per unit
        QCOMPARE(state.resultText(), QString("Richtige Antworten:\n%1 von 48").arg(correct));
        QCOMPARE(console.lines.count(state.resultText()), 1);
        QCOMPARE(resultShown.count(), 1);
        QCOMPARE(state.feedbackPicture(), "assets/pics/feedback/oktavenquiz/" + picture);
        QVERIFY(state.feedbackPictureUrl().toString().endsWith("/pics/feedback/oktavenquiz/" + picture));

        // The learner's record holds the unit under its route and every wrong answer by letter.
        const QList<UnitResult> units = Tasks::runBlocking(record.bestUnitResults());
        QCOMPARE(units.size(), 1);
        QCOMPARE(units.first().route, QStringLiteral("/level01_02"));
        QCOMPARE(units.first().correct, correct);
        QCOMPARE(units.first().total, 48);
        QVERIFY(units.first().startedAt <= units.first().finishedAt);
        int wrong = 0;
        for (const auto &[letter, count] : Tasks::runBlocking(record.weakestLetters(100))) {
            // The record names a letter by its task text "h<n>", not by the value asked for, so
            // each key starts with h.
            QVERIFY2(letter.startsWith('h'), qPrintable(letter));
            wrong += count;
        }
        // Counts are summed because a letter may be missed more than once. With 39 right answers
        // they must add up to 9.
        QCOMPARE(wrong, 48 - correct);
    }

    void verdictColours()
    {
        useLetters(8);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        state.open();
        QVERIFY(waitForUnit(state, 1));
        // Fetched once and used for both units, so the verdict has to keep the same animation
        // object across weiter().
        const auto *hint = state.verdict().animation();
        QCOMPARE(hint->state(), QAbstractAnimation::Stopped); // not before the first pick
        for (int row = 0; row < 8; ++row)
            QCOMPARE(fillOf(state, row), ChoiceVerdict::transparent);

        // A right pick: green, everything else stays transparent.
        const int right = indexOf(state, correctTitle(state));
        state.pick(right);
        QCOMPARE(state.verdictText(), "Richtig");
        for (int row = 0; row < 8; ++row)
            QCOMPARE(fillOf(state, row), row == right ? ChoiceVerdict::green : ChoiceVerdict::transparent);
        state.weiter();

        // A wrong pick: red, and the right choice follows the pulse.
        QVERIFY(waitForUnit(state, 2));
        for (int row = 0; row < 8; ++row)
            QCOMPARE(fillOf(state, row), ChoiceVerdict::transparent); // a new unit starts uncoloured
        const int correctRow = indexOf(state, correctTitle(state));
        const int wrong = wrongIndex(state);
        // Watches which rows the model reports as changed, since a view repaints only those.
        QSignalSpy hintRows(state.choices(), &QAbstractItemModel::dataChanged);
        state.pick(wrong);
        QCOMPARE(state.verdictText(), "Falsch, richtig ist " + correctTitle(state));
        QCOMPARE(fillOf(state, wrong), ChoiceVerdict::red);
        QCOMPARE(hint->state(), QAbstractAnimation::Running);
        // The verdict hands out a const animation. The cast lets the test set the time itself
        // instead of waiting for the pulse, which makes the colours exact.
        auto *animation = const_cast<QVariantAnimation *>(hint);
        // Drops the signals of the pick itself, so that what follows comes from the pulse alone.
        hintRows.clear();
        animation->setCurrentTime(500);
        QCOMPARE(fillOf(state, correctRow), state.verdict().pulseColor());
        // Halfway every channel is halfway from transparent black to green.
        const QColor half = state.verdict().pulseColor();
        // At 500 of 1000 ms each channel is near half its final value: alpha 127, red 33, green
        // 80, blue 35. The margin of 2 allows for rounding.
        QVERIFY(qAbs(half.alpha() - 0xFF / 2) <= 2);
        QVERIFY(qAbs(half.red() - 0x43 / 2) <= 2);
        QVERIFY(qAbs(half.green() - 0xA0 / 2) <= 2);
        QVERIFY(qAbs(half.blue() - 0x47 / 2) <= 2);
        // Each step touches only the pulsing row.
        QVERIFY(!hintRows.isEmpty());
        for (const auto &args : std::as_const(hintRows))
            QCOMPARE(args.at(0).value<QModelIndex>().row(), correctRow);
        for (int row = 0; row < 8; ++row)
            if (row != wrong && row != correctRow)
                QCOMPARE(fillOf(state, row), ChoiceVerdict::transparent);

        // One second forwards to green, then backwards, and on again.
        animation->setCurrentTime(1000);
        // Reaching the end must turn the animation round instead of stopping it, or the hint would
        // pulse only once.
        QCOMPARE(hint->direction(), QAbstractAnimation::Backward);
        QCOMPARE(hint->state(), QAbstractAnimation::Running);
        QCOMPARE(hint->duration(), 1000);
        QCOMPARE(state.verdict().pulseColor(), ChoiceVerdict::green);
        // Running backwards, time 0 is the other end: the direction flips again and the colour is
        // back at its start.
        animation->setCurrentTime(0);
        QCOMPARE(hint->direction(), QAbstractAnimation::Forward);
        QCOMPARE(hint->state(), QAbstractAnimation::Running);
        QCOMPARE(state.verdict().pulseColor(), ChoiceVerdict::transparent);
    }

    void consoleLinesOfPickAndWeiter()
    {
        useLetters(8);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        state.open();
        QVERIFY(waitForUnit(state, 1));
        // Starts after the unit has arrived, so lines written while loading are not captured.
        ConsoleCapture console;
        const int right = indexOf(state, correctTitle(state));
        state.pick(right);
        // The pick prints both flags as they were before it took effect, hence false twice. One
        // line per option follows in the order shown, then the given and the correct answer.
        QStringList expected{"Chip: weiterBtnEnable = false", "Chip: hasSelected = false"};
        for (const AnswerModel &a : state.currentExamUnit()->pAs)
            expected << a.title + (a.title == correctTitle(state) ? ": true" : ": false");
        expected << "Given Answer: " + correctTitle(state) << "Correct Answer: " + correctTitle(state);
        QCOMPARE(console.lines, expected);
        console.lines.clear();
        state.weiter();
        // The button flag is printed before weiter() resets it, so it still reads true from the
        // pick.
        QCOMPARE(console.lines, QStringList({"weiterBtnEnable: true", "initialized: true", "quizStarted: true"}));
    }

    // The page meets a stream that still holds the last unit of an earlier
    // opening: it waits for its own.
    void staleUnitIsIgnored()
    {
        useLetters(8);
        ExamUnitBloc bloc;
        // Prepares the leftover: a one-unit list is loaded and delivered through the same bloc the
        // page will use, until its stream holds that unit as the latest.
        auto earlier = std::make_shared<ExamList>();
        earlier->append(std::make_shared<ExamUnitModel>(
            ExamUnitModel::octaves("stale", {AnswerModel{1, "x", false}}, {AnswerModel{1, "x", false}}, "O: 3 / 3",
                                   "D: 2 / 2")));
        ExamUnitRepo::load(earlier);
        bloc.fetchExamUnit();
        QTRY_VERIFY(bloc.examUnitStream().latest() && bloc.examUnitStream().latest()->isDone());

        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        QStringList shown;
        // Notes the task at every change, because a stale unit shown only for a moment would be
        // gone by the time the final state is checked.
        connect(&state, &State::changed, &state, [&] {
            if (state.currentExamUnit())
                shown.append(state.currentExamUnit()->task);
        });
        state.open();
        QVERIFY(waitForUnit(state, 1));
        QVERIFY(!shown.contains("stale"));
        QCOMPARE(state.progressText(), "O: 1 / 3\nD: 1 / 2\nG: 1 / 48");
    }

    void gameThatCannotBeGenerated_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        // Each row breaks a later stage: a version other than 1, then the right version without
        // tables, then complete tables with one NULL among the letters.
        QTest::newRow("user version 2") << schemaSql() + "PRAGMA user_version = 2;" << "schema";
        QTest::newRow("no tables") << "PRAGMA user_version = 1;" << "fehlt die Tabelle";
        QTest::newRow("empty field")
            << LetterDb::distinct(2).sql() + "UPDATE alephbet SET zahl = NULL WHERE id = 1;" << "zahl";
    }
    void gameThatCannotBeGenerated()
    {
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("broken-%1.db").arg(QTest::currentDataTag()));
        // makeDatabase() returns an error text, and an empty one means success. Checking it keeps
        // a badly built file from passing for the fault under test.
        QCOMPARE(makeDatabase(path, sql), QString());
        useDatabase(path);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        ConsoleCapture console;
        state.open();
        QTRY_COMPARE(state.view(), View::Failed);
        QVERIFY2(state.errorText().contains(reason, Qt::CaseInsensitive), qPrintable(state.errorText()));
        QVERIFY(state.backButtonShown());
        QVERIFY(!state.gameReady());
        // The page reads German; the console keeps the error itself.
        QCOMPARE(console.lines.filter(QStringLiteral("Unhandled Exception: ")).size(), 1);
        QVERIFY(!console.lines.contains("Unhandled Exception: " + state.errorText()));
        // A failed Game must leave the repository without a list. init() cleared it, so anything
        // found here would come from this page.
        QVERIFY(!ExamUnitRepo::examList);
    }

    void emptyExamList()
    {
        // No octave rows at all: a Game with no units.
        const QString path = m_dir.filePath(QStringLiteral("no-octaves.db"));
        QCOMPARE(makeDatabase(path, schemaSql()), QString());
        useDatabase(path);
        ExamUnitBloc bloc;
        State state;
        state.setGameModel(letterToNumber());
        state.setBloc(&bloc);
        state.open();
        QTRY_VERIFY(state.gameReady());
        // No units is not a failure: the Game is ready and the page shows Empty rather than
        // Failed.
        QCOMPARE(state.view(), View::Empty);
        QVERIFY(state.backButtonShown());
        QTest::qWait(50); // the failed first delivery leaves it there
        QCOMPARE(state.view(), View::Empty);
        // There is no unit to pick from or move on from, so both calls must return without
        // touching the state.
        state.pick(0);
        state.weiter();
        QVERIFY(!state.hasSelected());
        QVERIFY(!state.quizStarted());
    }
};

// Runs on a QCoreApplication. The page's state, colours and animation must therefore work without
// a window system.
QTEST_GUILESS_MAIN(TestTrainingUnitScreen)
#include "tst_training_unit_screen.moc"
