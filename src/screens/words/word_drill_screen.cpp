/*
 * Runs a round of word questions as a small state machine: Loading, Question, Answered, then
 * Finished. open() reads the record once, start() builds the pool and again() draws a round from
 * it. showWord() puts up a word, pick() judges and records the answer, and weiter() moves on or
 * ends the round. The text getters derive their results from the view, the index and the
 * selection, so the steps that change these emit changed() afterwards. The choice model and the
 * verdict read the same state through callbacks, which makes the order of assignments matter.
 */
#include "word_drill_screen.h"

#include "game/word_reading.h"
#include "globals/hebrew.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "widgets/sound_service.h"

// The row callback uses m_verdict, which is created after m_choices, so no row may be asked for
// during construction. The verdict in turn needs the finished model, hence the order of the two
// members.
WordDrillState::WordDrillState(QObject *parent)
    : QObject(parent), m_words(WordList::course()), m_random(RandomSource::system()),
      m_choices(new ChoiceChipModel(
          this, [this] { return int(m_options.size()); },
          [this](int row) {
              const QString &title = m_options.at(row);
              return m_verdict->judged({title, Hebrew::isHebrewText(title), m_selected == row}, m_selected >= 0,
                                       isRight(row));
          })),
      m_verdict(new ChoiceVerdict(
          m_choices,
          [this] { return ChoiceVerdict::pulsingRow(m_options, m_options.value(m_selected), rightOption()); }, this))
{
}

WordDrillState::~WordDrillState() = default;

QString WordDrillState::kindKey() const { return WordDrill::kindKey(m_kind); }

void WordDrillState::setKindKey(const QString &key)
{
    // An unknown key leaves the kind as it was, and the current key emits nothing.
    for (const WordDrill::Kind kind : WordDrill::kinds) {
        if (WordDrill::kindKey(kind) == key && kind != m_kind) {
            m_kind = kind;
            emit configurationChanged();
        }
    }
}

void WordDrillState::setLesson(int lesson)
{
    // A negative number becomes 0, which stands for every lesson reached; one too high becomes the
    // last lesson.
    lesson = std::clamp(lesson, 0, WordList::lessons);
    if (lesson == m_lesson)
        return;
    m_lesson = lesson;
    emit configurationChanged();
}

LearnerRecord &WordDrillState::record() const { return m_record ? *m_record : learnerRecord(); }

QDateTime WordDrillState::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

void WordDrillState::open()
{
    if (m_opened)
        return;
    // Set before the read starts, so a second open() during loading does not start another.
    m_opened = true;
    Tasks::start(
        WordReading::read(&record()), this, [this](WordReading reading) { start(reading.lessonReached); },
        // The record reports its own problems; the drill starts at the first lesson.
        [this](const QString &) { start(0); });
}

void WordDrillState::start(int lessonReached)
{
    // The pool is built once, so a later setLesson() does not reach it; further rounds draw from
    // the same pool.
    m_pool = WordDrill::pool(m_words, m_lesson, lessonReached);
    again();
}

void WordDrillState::again()
{
    // Loading is let through for the call from start(); in the middle of a round the call is
    // ignored.
    if (m_view != View::Loading && m_view != View::Finished)
        return;
    m_round = WordDrill::round(m_pool, *m_random);
    m_index = 0;
    m_right = 0;
    // Without words there is nothing to index, so the round ends at once and headline() gives the
    // reason.
    if (m_round.isEmpty()) {
        m_view = View::Finished;
        emit changed();
        return;
    }
    showWord();
}

void WordDrillState::showWord()
{
    m_verdict->reset();
    m_selected = -1;
    m_options = WordDrill::options(m_kind, m_round.at(m_index), m_pool, m_words, *m_random);
    // The view must be Question before the model is reset: rows are judged through current(),
    // which yields no word while Loading or Finished.
    m_view = View::Question;
    m_choices->reset();
    emit changed();
    if (m_kind == WordDrill::Kind::Hoeren)
        emit speak(m_round.at(m_index).pointed);
}

const Word *WordDrillState::current() const
{
    // Outside these two views the round may be empty or over, so callers must expect null. The
    // pointer leads into m_round and does not outlive the round.
    if (m_view != View::Question && m_view != View::Answered)
        return nullptr;
    return &m_round.at(m_index);
}

QString WordDrillState::rightOption() const
{
    const Word *w = current();
    return w ? WordDrill::rightOption(m_kind, *w) : QString();
}

bool WordDrillState::isRight(int index) const
{
    // Options are compared by text, not by position. The range check also covers -1, the value for
    // no selection.
    return index >= 0 && index < m_options.size() && m_options.at(index) == rightOption();
}

void WordDrillState::pick(int index)
{
    if (m_view != View::Question || index < 0 || index >= m_options.size())
        return;
    m_selected = index;
    const bool right = isRight(index);
    m_right += right;
    const Word &w = m_round.at(m_index);
    record().inBackground(record().addAnswer({w.pointed, WordDrill::wordAspect, WordDrill::answeredAspect(m_kind), right, now()}));
    if (!right)
        m_verdict->pulse();
    m_view = View::Answered;
    // The options are the same as before the pick and only their judgement changes, so a refresh
    // is enough.
    m_choices->refresh();
    emit changed();
    emit speak(w.pointed);
}

void WordDrillState::weiter()
{
    if (m_view != View::Answered)
        return;
    // The index stays on a word until the view has left it: stopping the
    // pulse below asks for the current word's right answer once more.
    if (m_index + 1 < m_round.size()) {
        ++m_index;
        showWord();
        return;
    }
    m_verdict->reset();
    m_view = View::Finished;
    m_options.clear();
    m_selected = -1;
    m_choices->reset();
    emit changed();
}

QString WordDrillState::title() const
{
    const QString drill = QStringLiteral("Wörter ") + WordDrill::kindName(m_kind).toLower();
    // The bounds start the wrong way round, so an empty pool leaves last at 0 and the title is the
    // drill's name alone. Words from lessons 1 and 3 give "Lektion 1 bis 3".
    int first = WordList::lessons, last = 0;
    for (const Word &w : m_pool) {
        first = std::min(first, w.lesson);
        last = std::max(last, w.lesson);
    }
    if (last == 0)
        return drill;
    if (first == last)
        return drill + QStringLiteral(": ") + WordList::lessonTitle(first);
    return drill + QStringLiteral(": Lektion %1 bis %2").arg(first).arg(last);
}

QString WordDrillState::word() const
{
    const Word *w = current();
    // In the hearing drill the written word stays hidden until the pick.
    if (!w || (m_kind == WordDrill::Kind::Hoeren && m_view == View::Question))
        return {};
    return w->pointed;
}

QString WordDrillState::taskText() const { return current() ? WordDrill::taskText(m_kind) : QString(); }

QString WordDrillState::spokenWord() const
{
    const Word *w = current();
    // Heard before the pick only where hearing it is the task.
    if (!w || (m_view == View::Question && m_kind != WordDrill::Kind::Hoeren))
        return {};
    return w->pointed;
}

QString WordDrillState::spokenName() const
{
    const Word *w = current();
    if (!w)
        return {};
    // Before the pick the transcription would give the answer away.
    if (m_view == View::Question)
        return QStringLiteral("Wort anhören");
    return SoundService::wordButtonName(w->transcription);
}

QString WordDrillState::answerLine() const
{
    const Word *w = current();
    if (!w || m_view != View::Answered)
        return {};
    // The word itself stands above, large.
    return w->transcription + QStringLiteral(" – ") + w->german;
}

QString WordDrillState::progressText() const
{
    if (!current())
        return {};
    return QStringLiteral("Wort %1 / %2").arg(m_index + 1).arg(m_round.size());
}

QString WordDrillState::verdictText() const
{
    return ChoiceVerdict::text(m_selected >= 0, isRight(m_selected), rightOption());
}

QString WordDrillState::headline() const
{
    if (m_view != View::Finished)
        return {};
    return m_round.isEmpty() ? QStringLiteral("Zu dieser Lektion gibt es keine Wörter.") : QStringLiteral("Runde geschafft!");
}

QString WordDrillState::summary() const
{
    // An empty round gets no count, as headline() already says that there are no words.
    if (m_view != View::Finished || m_round.isEmpty())
        return {};
    return QStringLiteral("%1 von %2 Wörtern richtig.").arg(m_right).arg(m_round.size());
}
