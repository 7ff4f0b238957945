/*
 * Runs an exam from drawing its questions to storing its result, and lists the wrong answers for
 * the result page. open() reads the letters and the last draw in the background and composes the
 * questions; pick() marks an option, weiter() takes it and moves on, and after the last question
 * finish() shows and stores the result. The view and m_index together decide which question is
 * current, and the choice chips read their options through it, so both must be set before the
 * chips are reset.
 */
#include "exam_screen.h"
#include "globals/hebrew.h"

#include "game/exam_composer.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QJsonDocument>

namespace {
struct ExamStart
{
    QList<ExamLetter> letters;
    QList<ExamDrawItem> previous;
};

QCoro::Task<ExamStart> prepare(LearnerRecord *record)
{
    ExamStart start;
    start.letters = co_await ExamComposer::fetchLetters();
    const QString stored = co_await record->setting(RecordSettings::examLastDraw);
    // Empty or malformed text parses to a null document, whose array() is empty, so a missing last
    // draw does not stop the exam from starting.
    start.previous = examDrawFromJson(QJsonDocument::fromJson(stored.toUtf8()).array());
    co_return start;
}

// Both values are taken by value: the coroutine can outlive the caller's locals while it waits.
// The draw is written only once addExam() has completed.
QCoro::Task<> store(LearnerRecord *record, ExamResult result, QString draw)
{
    co_await record->addExam(std::move(result));
    co_await record->setSetting(RecordSettings::examLastDraw, std::move(draw));
}

void ignoreFailure(const QString &) { }
} // namespace

// ---- mistakes ------------------------------------------------------------------

ExamMistakeModel::ExamMistakeModel(ExamScreenState *state) : QAbstractListModel(state), m_state(state) { }

// A flat list: by the model convention a valid parent, that is a row, has no children.
int ExamMistakeModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ExamMistakeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // A row is not a question number. If the first mistake was made at position 6, row 0 leads to
    // that question and NumberRole gives 7.
    const int n = m_rows.at(index.row());
    const ExamQuestion &q = m_state->questions().at(n);
    switch (role) {
    case NumberRole:
        return n + 1;
    case PromptRole:
        return ExamScreenState::promptOf(q.aspect, q.direction);
    case TaskRole:
        return q.task;
    case TaskHebrewRole:
        return Hebrew::isHebrewText(q.task);
    case PickedRole:
        return q.picked;
    case RightRole:
        return q.right;
    case AnswersHebrewRole:
        return Hebrew::isHebrewText(q.right);
    // All five texts go into one arg() call, which fills them in a single pass; a chained call
    // could replace a "%1" that came in with an answer.
    case SpokenRole:
        // What a screen reader says for the whole entry.
        return QStringLiteral("Frage %1: %2 %3. Deine Antwort: %4. Richtig: %5.")
            .arg(QString::number(n + 1), ExamScreenState::promptOf(q.aspect, q.direction), q.task, q.picked, q.right);
    }
    return {};
}

QHash<int, QByteArray> ExamMistakeModel::roleNames() const
{
    return {{NumberRole, "number"}, {PromptRole, "prompt"}, {TaskRole, "task"}, {TaskHebrewRole, "taskHebrew"},
            {PickedRole, "picked"}, {RightRole, "rightAnswer"},   {AnswersHebrewRole, "answersHebrew"},
            {SpokenRole, "spoken"}};
}

// finish() calls this after the last pick has been stored. With positions 2 and 7 of 30 answered
// wrong, m_rows becomes {2, 7}. The rows point into the question list, so they hold only as long
// as that list stays the same.
void ExamMistakeModel::reset()
{
    beginResetModel();
    m_rows.clear();
    const QList<ExamQuestion> &questions = m_state->questions();
    for (int i = 0; i < questions.size(); ++i)
        if (!questions.at(i).isAnsweredRight())
            m_rows.append(i);
    endResetModel();
}

// ---- the exam ------------------------------------------------------------------

ExamScreenState::ExamScreenState(QObject *parent)
    : QObject(parent), m_random(RandomSource::system()), m_choices(new ChoiceChipModel(
          this, [this] { return current() ? int(current()->options.size()) : 0; },
          [this](int row) {
              // A pick is only marked: one neutral look, never a verdict.
              const QString &title = current()->options.at(row);
              // The mark follows the text in m_chosen, so clearing that string is enough to remove
              // it once the chips are read again.
              const bool chosen = title == m_chosen;
              return ChoiceChip{title, Hebrew::isHebrewText(title), chosen, chosen ? chosenFill : transparent,
                                chosen ? QStringLiteral("gewählt") : QString()};
          })),
      m_mistakes(new ExamMistakeModel(this))
{
}

ExamScreenState::~ExamScreenState() = default;

// A null source is ignored, because open() dereferences m_random; the system source set in the
// constructor then stays.
void ExamScreenState::setRandom(std::shared_ptr<RandomSource> random)
{
    if (random)
        m_random = std::move(random);
}

void ExamScreenState::setRecord(LearnerRecord *record) { m_record = record; }

// Looked up at each call: with no record set, or once the set one has been destroyed, the
// program's own record is used.
LearnerRecord &ExamScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

void ExamScreenState::open()
{
    // The flag is set before the read starts, so a second call while loading cannot draw another
    // exam over the first.
    if (m_opened)
        return;
    m_opened = true;
    Tasks::start(
        prepare(&record()), this,
        [this](ExamStart start) {
            m_questions = ExamComposer::compose(start.letters, start.previous, *m_random);
            m_index = 0;
            m_chosen.clear();
            if (m_questions.isEmpty())
                m_errorText = QStringLiteral("Die Buchstabendatenbank enthält keine Buchstaben.");
            // The options are those of the question on screen: the view first.
            setView(m_questions.isEmpty() ? View::Failed : View::Question);
            m_choices->reset();
        },
        [this](const QString &error) {
            m_errorText = error;
            setView(View::Failed);
        });
}

// The signal covers nearly all properties of the page, so callers fill in the error text or the
// questions before they switch the view.
void ExamScreenState::setView(View view)
{
    m_view = view;
    emit changed();
}

// Null outside the Question view, which also leaves the choice chips without rows. The pointer
// leads into m_questions and must not be kept beyond a change of that list.
const ExamQuestion *ExamScreenState::current() const
{
    if (m_view != View::Question || m_index >= m_questions.size())
        return nullptr;
    return &m_questions.at(m_index);
}

void ExamScreenState::pick(int index)
{
    const ExamQuestion *q = current();
    if (!q || index < 0 || index >= q->options.size())
        return;
    m_chosen = q->options.at(index);
    // The options are the same and only their look changes, so a refresh is enough; a new question
    // needs a reset.
    m_choices->refresh();
    emit changed();
}

void ExamScreenState::weiter()
{
    // This also guards the index below: the Question view is entered only with questions present.
    // A second tap finds m_chosen already cleared and is ignored.
    if (!weiterEnabled())
        return;
    ExamQuestion &q = m_questions[m_index];
    // Stored before isAnsweredRight() is asked below, and before finish() counts and lists the
    // mistakes.
    q.picked = m_chosen;

    // Every answer counts for the letters answered wrong most often, also
    // when the exam is left before its end.
    const bool toValue = q.direction == ExamDirection::letterToValue;
    const QString letterKey = QStringLiteral("hebr_buchstabe");
    // The event names what was shown, then what was asked for. For the aspect "zahl",
    // letterToValue gives "hebr_buchstabe" to "zahl", and the other direction gives "zahl" to
    // "hebr_buchstabe".
    AnswerEvent answer{q.letter, toValue ? letterKey : q.aspect, toValue ? q.aspect : letterKey, q.isAnsweredRight(),
                       QDateTime::currentDateTimeUtc()};
    record().inBackground(record().addAnswer(std::move(answer)));

    m_chosen.clear();
    // With 30 questions, index 28 still moves on to 29; at 29 the test 30 < 30 fails and the exam
    // finishes, leaving m_index on the last question.
    if (m_index + 1 < m_questions.size()) {
        ++m_index;
        m_choices->reset();
        emit changed();
        return;
    }
    finish();
}

void ExamScreenState::leave()
{
    if (leaveAsks())
        emit leaveConfirmationRequested();
    else
        emit closeRequested();
}

void ExamScreenState::confirmLeave() { emit closeRequested(); }

void ExamScreenState::finish()
{
    // Leaving the Question view first makes current() null, so the later reset empties the chips.
    setView(View::Result);
    m_mistakes->reset();
    m_choices->reset();
    ExamResult result{QDateTime::currentDateTimeUtc(), correctCount(), count(), grade(), mistakesJson(m_questions)};
    // Kept as compact JSON text, which prepare() parses again for the next exam.
    const QString draw = QString::fromUtf8(QJsonDocument(toJson(drawOf(m_questions))).toJson(QJsonDocument::Compact));
    // stored() is emitted only after both the result and the draw are written; a failure leaves
    // the result page as it is.
    Tasks::start(store(&record(), std::move(result), draw), this, [this] { emit stored(); },
                 ignoreFailure);
}

QString ExamScreenState::progressText() const
{
    return m_questions.isEmpty() ? QString() : QStringLiteral("Frage %1 von %2").arg(number()).arg(count());
}

QString ExamScreenState::prompt() const
{
    const ExamQuestion *q = current();
    return q ? promptOf(q->aspect, q->direction) : QString();
}

QString ExamScreenState::task() const
{
    const ExamQuestion *q = current();
    return q ? q->task : QString();
}

bool ExamScreenState::taskIsHebrew() const { return Hebrew::isHebrewText(task()); }

QString ExamScreenState::weiterLabel() const
{
    return m_index + 1 < m_questions.size() ? QStringLiteral("Weiter") : QStringLiteral("Prüfung beenden");
}

int ExamScreenState::correctCount() const
{
    // Counted afresh from the questions at each call, so score, grade and mistakes heading rest on
    // the same answers.
    int n = 0;
    for (const ExamQuestion &q : m_questions)
        n += q.isAnsweredRight() ? 1 : 0;
    return n;
}

int ExamScreenState::grade() const { return ExamGrading::grade(correctCount(), count()); }

QString ExamScreenState::scoreText() const
{
    // Without questions there is no score, and percent() is not asked with a total of 0.
    if (m_questions.isEmpty())
        return {};
    return QStringLiteral("%1 von %2 richtig (%3 %)")
        .arg(correctCount())
        .arg(count())
        .arg(ExamGrading::percent(correctCount(), count()));
}

QString ExamScreenState::gradeText() const
{
    return QStringLiteral("Note %1 – %2").arg(grade()).arg(gradeName(grade()));
}

QString ExamScreenState::thresholdsText() const
{
    return QStringLiteral("Notenschlüssel: ") + ExamGrading::thresholdsText();
}

QString ExamScreenState::mistakesHeading() const
{
    const int wrong = count() - correctCount();
    if (wrong == 0)
        return QStringLiteral("Keine Fehler – alles richtig!");
    return wrong == 1 ? QStringLiteral("Ein Fehler:") : QStringLiteral("%1 Fehler:").arg(wrong);
}

QString ExamScreenState::promptOf(const QString &aspect, ExamDirection direction)
{
    struct Prompt
    {
        const char *key, *toValue, *toLetter;
    };
    // Each row holds the aspect's key, then the wording for letter to value and for value to
    // letter. An aspect without a row gets an empty prompt.
    static const Prompt prompts[] = {
        {"lat_buchstabe", "Welcher lateinische Buchstabe gehört zu diesem Zeichen?",
         "Welches Zeichen gehört zu diesem lateinischen Buchstaben?"},
        {"zahl", "Welchen Zahlenwert hat dieses Zeichen?", "Welches Zeichen hat diesen Zahlenwert?"},
        {"schreibweise", "Wie wird dieses Zeichen ausgeschrieben?", "Welches Zeichen wird so ausgeschrieben?"},
        {"bedeutung", "Welche Bedeutung hat dieses Zeichen?", "Welches Zeichen hat diese Bedeutung?"},
        {"name", "Wie heißt dieses Zeichen?", "Welches Zeichen heißt so?"},
        {"symbolik_rot", "Welche rote Symbolik hat dieses Zeichen?", "Welches Zeichen hat diese rote Symbolik?"},
        {"symbolik_blau", "Welche blaue Symbolik hat dieses Zeichen?", "Welches Zeichen hat diese blaue Symbolik?"},
    };
    for (const Prompt &p : prompts)
        if (aspect == QLatin1String(p.key))
            return QString::fromUtf8(direction == ExamDirection::letterToValue ? p.toValue : p.toLetter);
    return {};
}

QString ExamScreenState::gradeName(int grade)
{
    static const char *names[] = {"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};
    // Grades start at 1 and the array at 0, so 2 gives names[1], "gut". A grade outside 1 to 6
    // gives an empty text.
    return grade >= 1 && grade <= 6 ? QString::fromUtf8(names[grade - 1]) : QString();
}


