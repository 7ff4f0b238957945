/*
 * Runs one quiz from loading to result. open() asks for the Game, adoptGame() hands its exam list
 * to the repo, and build() then requests the first unit and subscribes to the bloc's stream. Each
 * delivered unit of this Game becomes the current one, pick() marks and scores it, and weiter()
 * requests the next or ends the quiz. The visible page is not stored but derived by view() from
 * the flags, so a change of state has to end in build() or changed() to reach the screen.
 */
#include "training_unit_choicechip_screen.h"

#include "blocs/exam_unit_bloc.h"
#include "blocs/exam_unit_provider.h"
#include "data/exam_unit_repo.h"
#include "data/page_data.h"
#include "game/game.h"
#include "models/training_units.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "resources/author_detail.h"
#include "widgets/assets.h"
#include "widgets/page_data_of.h"

#include <QJSValue>

namespace {
QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// ---- state -----------------------------------------------------------------

TrainingUnitChoicechipScreenState::TrainingUnitChoicechipScreenState(QObject *parent)
    : QObject(parent),
      m_choices(new ChoiceChipModel(
          this, [this] { return m_currentExamUnit ? int(m_currentExamUnit->pAs.size()) : 0; },
          [this](int row) { return chipAt(row); })),
      m_verdict(new ChoiceVerdict(m_choices, [this] { return pulsingRow(); }, this))
{
}

// Defined here because the header merely declares Game, and unique_ptr needs the complete type to
// delete it.
TrainingUnitChoicechipScreenState::~TrainingUnitChoicechipScreenState() = default;

void TrainingUnitChoicechipScreenState::setGameModelValue(const QVariant &model)
{
    if (model.metaType() == QMetaType::fromType<GameModel>()) {
        setGameModel(model.value<GameModel>());
        return;
    }
    // A plain {taskAspects, answerAspects} object, as QML writes it.
    const QVariantMap map = model.metaType() == QMetaType::fromType<QJSValue>()
        ? model.value<QJSValue>().toVariant().toMap()
        : model.toMap();
    // A key that is absent gives an empty list.
    setGameModel(GameModel{map.value(QStringLiteral("taskAspects")).toStringList(),
                           map.value(QStringLiteral("answerAspects")).toStringList()});
}

void TrainingUnitChoicechipScreenState::setScaledGrading(bool scaled)
{
    if (m_scaledGrading == scaled)
        return;
    m_scaledGrading = scaled;
    emit configurationChanged();
}

// Must be set before open(), which fetches the Game for this model once; the answers and the
// result are also recorded under its aspects.
void TrainingUnitChoicechipScreenState::setGameModel(GameModel model)
{
    if (m_gameModel.taskAspects == model.taskAspects && m_gameModel.answerAspects == model.answerAspects)
        return;
    m_gameModel = std::move(model);
    emit configurationChanged();
}

void TrainingUnitChoicechipScreenState::setBloc(ExamUnitBloc *bloc)
{
    if (m_bloc == bloc)
        return;
    m_bloc = bloc;
    emit configurationChanged();
}

void TrainingUnitChoicechipScreenState::open()
{
    // A second call must not fetch another Game or move the start time that recordResult() stores.
    if (m_opened)
        return;
    m_opened = true;
    m_startedAt = QDateTime::currentDateTimeUtc();
    m_isDesktop = Platform::isDesktopLayout();
    // No Game is ready yet, so this just announces the loading view. It comes before fetchGame(),
    // which may already go on to the quiz before it returns.
    build();
    fetchGame();
}

void TrainingUnitChoicechipScreenState::fetchGame()
{
    // A Game already at hand is built on before this returns.
    PageData &data = m_pageData ? *m_pageData : pageDataOf(this);
    Tasks::start(
        // A closed page wants no Game: its generation ends at the next query.
        data.game(m_gameModel, [self = QPointer(this)] { return !self.isNull(); }), this,
        [this](std::unique_ptr<Game> game) {
            adoptGame(std::move(game));
            build();
        },
        [this](const QString &error) {
            // Nothing retries; the learner gets the reason and a way back.
            Console::line(QStringLiteral("Unhandled Exception: ") + error);
            // m_gameReady is still false here, so a non-empty text is what turns view() from
            // Loading to Failed.
            m_errorText = authorDetail(error);
            emit changed();
        });
}

void TrainingUnitChoicechipScreenState::adoptGame(std::unique_ptr<Game> game)
{
    m_game = std::move(game);
    ExamUnitRepo::load(m_game->examList());
    // Set last, because build() takes it as leave to request the first unit; the repo has been
    // given this Game's list by then.
    m_gameReady = true;
}

// Called after the changes of state, so it may run many times. The first fetch and the result step
// each have a flag that lets them happen once; changed() goes out on each run.
void TrainingUnitChoicechipScreenState::build()
{
    if (m_gameReady && !m_quizFinished && m_firstFetchPending) {
        // A bloc that was set beforehand wins; the parent chain is searched just when there is
        // none. A failed search ends in the Failed view and not in an exception that leaves this
        // method.
        if (!m_bloc) {
            try {
                m_bloc = ExamUnitProvider::of(this);
            } catch (...) {
                m_errorText = ::errorText(std::current_exception());
                m_gameReady = false; // shows the message with the way back
                Console::line(QStringLiteral("Unhandled Exception: ") + m_errorText);
                emit changed();
                return;
            }
        }
        m_bloc->fetchExamUnit();
        // Cleared before listen(): should the stream deliver at once, onDelivered() calls build()
        // again from inside listen(), and a flag still set would request a second unit.
        m_firstFetchPending = false;
        m_initialized = true;
        listen();
    }
    if (view() == View::Result && !m_resultPrinted) {
        // Set before the work below, so that later calls of build() neither record nor announce
        // the result again.
        m_resultPrinted = true;
        // The result view also appears when a delivery fails after "Weiter". Such a broken-off run
        // is printed but not kept in the learner's record.
        if (m_quizFinished)
            recordResult();
        Console::line(resultText());
        emit resultShown();
    }
    emit changed();
}

void TrainingUnitChoicechipScreenState::listen()
{
    // One subscription serves the whole quiz; a second would handle each unit twice.
    if (m_subscription.isActive())
        return;
    m_subscription = m_bloc->examUnitStream().listen([this](const PendingExamUnit &next) {
        // The number is captured by value. If item 4 completes after item 5 has come in, 4 is
        // compared with 5 and dropped, and the same goes for its failure.
        const quint64 delivery = ++m_delivery;
        // Only the latest item counts: an earlier one that completes late
        // must not replace what a later one showed.
        next.then(
            this,
            [this, delivery](const ExamUnitPtr &unit) {
                if (delivery == m_delivery)
                    onDelivered(unit);
            },
            [this, delivery](const QString &) {
                if (delivery == m_delivery)
                    onDeliveryFailed();
            });
    });
}

bool TrainingUnitChoicechipScreenState::belongsToGame(const ExamUnitPtr &unit) const
{
    // The stream replays the last unit of an earlier opening; only units of
    // this page's own Game are shown.
    return m_game && unit && m_game->examList()->contains(unit);
}

void TrainingUnitChoicechipScreenState::onDelivered(const ExamUnitPtr &unit)
{
    // A foreign unit changes nothing, so m_awaitingUnit stays set and the page goes on waiting for
    // its own.
    if (!belongsToGame(unit))
        return;
    m_latestFailed = false;
    m_awaitingUnit = false;
    m_currentExamUnit = unit;
    m_octaveLabel = unit->octaveLabel;
    m_passLabel = unit->passLabel;
    // Comes after the new unit is in place, because the row count and the chips are read from
    // m_currentExamUnit.
    m_choices->reset();
    build();
}

void TrainingUnitChoicechipScreenState::onDeliveryFailed()
{
    // The current unit is kept, but view() no longer shows it: the page falls back to Waiting
    // before the first "Weiter" and to Result after it. The next unit of this Game clears the
    // flag.
    m_latestFailed = true;
    build();
}

void TrainingUnitChoicechipScreenState::pick(int index)
{
    // Until the next unit arrives the last one stays on screen; it has had its pick.
    if (!pickable() || index < 0 || index >= m_currentExamUnit->pAs.size())
        return;
    const QString title = m_currentExamUnit->pAs.at(index).title;

    // The first pick starts the pulse; it runs on until the page closes.
    m_verdict->pulse();
    // Printed before the flags change, so both lines say false for an accepted pick.
    Console::line(QStringLiteral("Chip: weiterBtnEnable = ") + boolText(m_weiterBtnEnable));
    Console::line(QStringLiteral("Chip: hasSelected = ") + boolText(m_hasSelected));
    m_selectedTitle = title;
    m_hasSelected = true;
    m_weiterBtnEnable = true;
    // Choices are matched by title, not by position, so two with the same title are marked
    // together.
    for (AnswerModel &answer : m_currentExamUnit->pAs)
        if (answer.title == title)
            answer.isSelected = true;
    m_choices->refresh();
    build();
    for (const AnswerModel &answer : std::as_const(m_currentExamUnit->pAs))
        Console::line(answer.title + QStringLiteral(": ") + boolText(answer.isSelected));
    // Must follow the loop above, so that the unit handed to checkExam() carries the pick.
    // pickable() is false from m_hasSelected on, which keeps a unit from being scored twice.
    recordAnswer(*m_currentExamUnit, m_game->checkExam(*m_currentExamUnit));
    emit changed(); // the verdict text follows the scoring
}

void TrainingUnitChoicechipScreenState::weiter()
{
    if (!m_weiterBtnEnable)
        return;
    m_quizStarted = true;
    Console::line(QStringLiteral("weiterBtnEnable: ") + boolText(m_weiterBtnEnable));
    Console::line(QStringLiteral("initialized: ") + boolText(m_initialized));
    Console::line(QStringLiteral("quizStarted: ") + boolText(m_quizStarted));
    // m_examNumber counts from 1 and names the unit being asked. With three units, the first two
    // presses fetch units 2 and 3, and the third finds 3 < 3 false and ends the quiz.
    if (m_examNumber < examListLength()) {
        m_bloc->fetchExamUnit();
        m_awaitingUnit = true;
        ++m_examNumber;
    } else {
        m_quizFinished = true;
    }
    // The old unit is still on screen at this point and loses its verdict with this flag;
    // m_awaitingUnit is what now keeps it from being picked again.
    m_hasSelected = false;
    m_weiterBtnEnable = false;
    m_selectedTitle.clear();
    m_choices->refresh();
    build();
}

// ---- choices -----------------------------------------------------------------

bool TrainingUnitChoicechipScreenState::answered() const
{
    // A unit without a right choice never counts as answered, so no verdict is given for it.
    return m_hasSelected && m_currentExamUnit && !m_currentExamUnit->cAs.isEmpty();
}

QString TrainingUnitChoicechipScreenState::correctTitle() const
{
    // With several right answers the first one stands for them in the chips, the pulse and the
    // verdict text.
    return m_currentExamUnit && !m_currentExamUnit->cAs.isEmpty() ? m_currentExamUnit->cAs.first().title : QString();
}

ChoiceChip TrainingUnitChoicechipScreenState::chipAt(int row) const
{
    // Needs a current unit and a row within pAs. The model's row count is 0 while there is no
    // unit.
    const QString &title = m_currentExamUnit->pAs.at(row).title;
    return m_verdict->judged({title, isHebrew(title), m_selectedTitle == title}, answered(), title == correctTitle());
}

int TrainingUnitChoicechipScreenState::pulsingRow() const
{
    // No row pulses before the answer, as that would give the right choice away.
    if (!answered())
        return -1;
    QStringList titles;
    for (const AnswerModel &a : m_currentExamUnit->pAs)
        titles.append(a.title);
    return ChoiceVerdict::pulsingRow(titles, m_selectedTitle, correctTitle());
}

// ---- the learner's record --------------------------------------------------

LearnerRecord &TrainingUnitChoicechipScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

QString TrainingUnitChoicechipScreenState::taskLetter(const ExamUnitModel &unit) const
{
    // Every unit asks a letter for an aspect or an aspect for a letter.
    const QString hebrew = QStringLiteral("hebr_buchstabe");
    // value(0) gives an empty string for an empty list, so a model without task aspects falls
    // through to the next test.
    if (m_gameModel.taskAspects.value(0) == hebrew)
        return getTaskLeft(unit.task);
    // Here the letter is the answer and not the task, so it is taken from the right choice.
    if (unit.answerKey == hebrew && !unit.cAs.isEmpty())
        return unit.cAs.first().title;
    return {};
}

QString TrainingUnitChoicechipScreenState::spokenLetter() const
{
    return m_currentExamUnit ? ChoiceVerdict::spokenLetter(m_hasSelected, taskLetter(*m_currentExamUnit)) : QString();
}

void TrainingUnitChoicechipScreenState::recordAnswer(const ExamUnitModel &unit, bool right)
{
    const QString asked = m_gameModel.taskAspects.value(0);
    const QString letter = taskLetter(unit);
    // An answer that cannot be tied to a letter and an aspect is left out of the record; pick()
    // has scored it all the same.
    if (letter.isEmpty() || unit.answerKey.isEmpty())
        return;
    record().inBackground(record().addAnswer({letter, asked, unit.answerKey, right, QDateTime::currentDateTimeUtc()}));
}

void TrainingUnitChoicechipScreenState::recordResult()
{
    // The option form's training has no route of its own; it is kept under
    // the form's, with its aspects, so the Lernstand can name it.
    QString route = TrainingUnits::routeOf(m_gameModel);
    if (route.isEmpty())
        route = TrainingUnits::octavesRoute(m_gameModel.answerAspects);
    // Reached from build() once the quiz is finished, which takes a Game, so m_game is not tested.
    // The total is the length of the exam list.
    record().inBackground(record().addUnitResult(
        {route, m_startedAt, QDateTime::currentDateTimeUtc(), m_game->correctCount(), examListLength()}));
}

// ---- derived view ----------------------------------------------------------

int TrainingUnitChoicechipScreenState::examListLength() const
{
    // Gives 0 without a Game, so callers need no test of their own.
    return m_game ? int(m_game->examList()->size()) : 0;
}

TrainingUnitChoicechipScreenState::View TrainingUnitChoicechipScreenState::view() const
{
    // The order of these tests matters. Until a Game is ready, the error text alone tells a
    // failure from loading.
    if (!m_gameReady)
        return m_errorText.isEmpty() ? View::Loading : View::Failed;
    // Tested before the current unit, which still holds the last question when the quiz is over.
    if (m_quizFinished)
        return View::Result;
    if (examListLength() == 0)
        return View::Empty;
    if (m_currentExamUnit && !m_latestFailed)
        return View::Quiz;
    // The body's loading view is the result view once "Weiter" was pressed.
    return m_quizStarted ? View::Result : View::Waiting;
}

bool TrainingUnitChoicechipScreenState::pickable() const
{
    // The Quiz view implies a current unit, so pick() may use it without a null test.
    return view() == View::Quiz && !m_hasSelected && !m_awaitingUnit;
}

bool TrainingUnitChoicechipScreenState::backButtonShown() const
{
    const View v = view();
    // The button is hidden on the result of a finished quiz, but stays when a failed delivery
    // brought the result view up.
    return v != View::Loading && !(v == View::Result && m_quizFinished);
}

QString TrainingUnitChoicechipScreenState::shownTask() const
{
    return m_currentExamUnit ? getTaskLeft(m_currentExamUnit->task) : QString();
}

bool TrainingUnitChoicechipScreenState::taskIsHebrew() const
{
    const QString task = shownTask();
    return !task.isEmpty() && isHebrew(task);
}

QString TrainingUnitChoicechipScreenState::shownAdditionalTasks() const
{
    return m_currentExamUnit ? getAdditionalTasks(m_currentExamUnit->taskModel.additionalTasks) : QString();
}

QString TrainingUnitChoicechipScreenState::progressText() const
{
    // The third line reads like "G: 3 / 24". The number moves on with "Weiter", while the two
    // labels wait for the next unit to arrive.
    return m_octaveLabel + QLatin1Char('\n') + m_passLabel + QStringLiteral("\nG: ") + QString::number(m_examNumber)
        + QStringLiteral(" / ") + QString::number(examListLength());
}

QString TrainingUnitChoicechipScreenState::resultText() const
{
    if (!m_game)
        return {};
    return QStringLiteral("Richtige Antworten:\n") + QString::number(m_game->correctCount()) + QStringLiteral(" von ")
        + QString::number(examListLength());
}

QString TrainingUnitChoicechipScreenState::feedbackPicture() const
{
    if (!m_game)
        return QString();
    // Without scaling the count is graded against the default of 48, whatever the length of the
    // exam list.
    return m_scaledGrading ? feedbackPictureFor(m_game->correctCount(), examListLength())
                           : feedbackPictureFor(m_game->correctCount());
}

QUrl TrainingUnitChoicechipScreenState::feedbackPictureUrl() const
{
    const QString picture = feedbackPicture();
    if (picture.isEmpty())
        return {};
    // Cuts the leading folder, so Assets::url() is given
    // "pics/feedback/oktavenquiz/Feedback48.png", for example.
    return Assets::url(picture.mid(QStringLiteral("assets/").size()));
}

QString TrainingUnitChoicechipScreenState::verdictText() const
{
    return ChoiceVerdict::text(answered(), m_selectedTitle == correctTitle(), correctTitle());
}

// ---- pure helpers ------------------------------------------------------------

QString TrainingUnitChoicechipScreenState::getTaskLeft(const QString &task)
{
    // The part before the first bar is shown: "a|b" gives "a", and a task without a bar is shown
    // whole.
    const qsizetype bar = task.indexOf(QLatin1Char('|'));
    return bar < 0 ? task : task.left(bar);
}

QString TrainingUnitChoicechipScreenState::getAdditionalTasks(const std::optional<QStringList> &tasks)
{
    return tasks ? tasks->join(QStringLiteral(" - ")) : QString();
}

QString TrainingUnitChoicechipScreenState::feedbackPictureFor(int correctCount, int units)
{
    const QString folder = QStringLiteral("assets/pics/feedback/oktavenquiz/");
    // Counts out of range get the lowest picture. This has to come first: 0 right out of 0 would
    // otherwise pass the next test as a perfect result.
    if (units <= 0 || correctCount < 0 || correctCount > units)
        return folder + QStringLiteral("Feedback0-40.png");
    if (correctCount == units)
        return folder + QStringLiteral("Feedback48.png");
    // Multiplied crosswise so that no integer division rounds the share. For 24 units, 23 right
    // give 1104 against 1080 and reach this picture; 22 give 1056 and miss it, but pass the next
    // limit of 960, which 20 right just meet.
    if (correctCount * 48 >= units * 45)
        return folder + QStringLiteral("Feedback45-47.png");
    if (correctCount * 48 >= units * 40)
        return folder + QStringLiteral("Feedback40-44.png");
    return folder + QStringLiteral("Feedback0-40.png");
}
