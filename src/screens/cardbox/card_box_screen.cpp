/*
 * Runs one round of flash cards: it loads the cards and settings, asks one card after another,
 * judges a pick or a handwritten letter and saves each answer. open() starts the loading, begin()
 * chooses the round and showCard() sets up the front card. Picking, checking and skipping all end
 * in answer(), and weiter() goes on to the next card or to the closing page. m_view is the gate:
 * the learner's actions check it first, so a late or doubled call does nothing. The text and
 * colour functions derive what they return from the same state on each call.
 */
#include "card_box_screen.h"

#include "game/today.h"
#include "game/writing_judge.h"
#include "globals/global_enums.h"
#include "globals/hebrew.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <algorithm>


namespace {
// Both conversions go by position, so the two card types must keep their fields in the same order.
CardBox::Card fromRecord(const CardBoxCard &c) { return {c.letter, c.aspect, c.compartment, c.lastAsked, c.due}; }
CardBoxCard toRecord(const CardBox::Card &c) { return {c.letter, c.aspect, c.compartment, c.lastAsked, c.due}; }
} // namespace

// ---- state -----------------------------------------------------------------

struct CardBoxScreenState::Loaded
{
    CardBoxDeck deck;
    QList<CardBoxCard> stored;
    // Used only when begin() draws a new round from the due cards.
    int limit = 0;
    QString rounds;
    bool sound = true;
};

// m_verdict is built from m_choices, so m_choices must be declared before it in the class. The row
// function reads m_verdict in turn, so the model must not ask for a row before the constructor is
// through.
CardBoxScreenState::CardBoxScreenState(QObject *parent)
    : QObject(parent), m_random(RandomSource::system()), m_choices(new ChoiceChipModel(
          this, [this] { return int(m_options.size()); },
          [this](int row) {
              const QString &title = m_options.at(row);
              // m_selected is -1 until a pick, and that alone keeps the rows unjudged.
              return m_verdict->judged({title, Hebrew::isHebrewText(title), m_selected == row}, m_selected >= 0,
                                       isRight(row));
          })),
      m_verdict(new ChoiceVerdict(m_choices, [this] { return pulsingRow(); }, this)), m_ink(new WritingInk(this))
{
    connect(m_ink, &WritingInk::changed, this, &CardBoxScreenState::inkChanged);
    // From memory every stroke stays until the letter is judged.
    connect(m_ink, &WritingInk::strokeEnded, this, [this] { m_ink->markLast(WritingInk::InkState::Kept); });
}

CardBoxScreenState::~CardBoxScreenState() = default;

// begin() reads the aspects once the loading is done, so they can still be set until then. A later
// change alters the title but not the running round.
void CardBoxScreenState::setAspects(QStringList aspects)
{
    if (m_aspects == aspects)
        return;
    m_aspects = std::move(aspects);
    emit configurationChanged();
}

void CardBoxScreenState::setFocusLetters(QStringList letters)
{
    if (m_focusLetters == letters)
        return;
    // storeRound() looks at these letters after each answer, so they decide not only which cards
    // are asked but also whether the round is kept.
    m_focusLetters = std::move(letters);
    emit configurationChanged();
}

LearnerRecord &CardBoxScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

QDateTime CardBoxScreenState::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

QStringList CardBoxScreenState::askedAspects() const
{
    // Only the aspects the card box knows, in their fixed order; none named:
    // those that need no sound.
    const QStringList named = m_aspects.isEmpty() ? CardBox::silentAspectKeys() : m_aspects;
    QStringList asked;
    // Walking the fixed list, not the named one, drops unknown and repeated names. The same choice
    // in another order therefore gives the same list, which begin() uses to find a saved round.
    for (const QString &aspect : CardBox::aspects())
        if (named.contains(aspect))
            asked.append(aspect);
    return asked;
}

QString CardBoxScreenState::aspectName(const QString &aspect) { return CardBox::aspectName(aspect); }

QString CardBoxScreenState::backText(const QString &returnPage)
{
    if (returnPage == QLatin1String("WelcomeScreen"))
        return QStringLiteral("Zurück zur Startseite");
    if (returnPage == QLatin1String("LetterProgressScreen"))
        return QStringLiteral("Zurück zum Buchstaben");
    if (returnPage == QLatin1String("ProgressScreen"))
        return QStringLiteral("Zurück zum Lernstand");
    return QStringLiteral("Zurück zur Auswahl");
}

void CardBoxScreenState::setToday(bool today)
{
    if (m_today == today)
        return;
    m_today = today;
    emit configurationChanged();
}

void CardBoxScreenState::open()
{
    if (m_opened)
        return;
    // Set before the loading starts, so a second call while it still runs does not begin a second
    // round.
    m_opened = true;
    // Everything the round needs, read one after another; the record and the
    // letter database outlive any page.
    auto load = [](LearnerRecord *record, KorvalinDB *db) -> QCoro::Task<Loaded> {
        // Named locals, not braced temporaries, across co_await: GCC 12 miscompiles those.
        CardBoxDeck deck = co_await CardBoxDeck::load(*db, record);
        QList<CardBoxCard> stored = co_await record->cardBox();
        const int limit = co_await record->setting(RecordSettings::cardsPerRound);
        QString rounds = co_await record->setting(RecordSettings::cardBoxRounds);
        const bool sound = co_await record->setting(RecordSettings::sound);
        Loaded loaded{std::move(deck), std::move(stored), limit, std::move(rounds), sound};
        co_return loaded;
    };
    // The coroutine keeps its parameters in its own frame, but the lambda object is gone when
    // open() returns, with reads perhaps still pending. The lambda must therefore stay free of
    // captures.
    Tasks::start(load(&record(), &gDB()), this, [this](Loaded loaded) { begin(std::move(loaded)); },
                 [this](const QString &error) {
                     m_errorDetail = error;
                     m_view = View::Failed;
                     emit changed();
                 });
}

void CardBoxScreenState::begin(Loaded loaded)
{
    m_deck = std::move(loaded.deck);
    // Today's round takes every aspect; any round leaves out what cannot be heard.
    QStringList aspects = m_today ? CardBox::aspects() : askedAspects();
    if (!loaded.sound)
        aspects.removeAll(CardBox::listening);
    const QList<CardBox::Key> keys = m_deck->keys(aspects, m_focusLetters);
    m_stored.clear();
    // Everything the record returned is kept, not just the cards of this choice, because the texts
    // about today's work look at all of them.
    for (const CardBoxCard &c : std::as_const(loaded.stored))
        m_stored.append(fromRecord(c));
    m_sound = loaded.sound;
    m_keys = keys;
    m_cards = CardBox::cardsFor(keys, m_stored);

    if (m_today) {
        // Today's work is drawn from the keys of all aspects and without the focus letters; the
        // sound setting is passed along separately.
        m_round = CardBoxRound::start(aspects, TodaysWork::round(m_stored, m_deck->keys(CardBox::aspects()), m_sound, now()));
    } else if (!m_focusLetters.isEmpty()) {
        // Chosen letters are practised with all their cards, without asking dueCards() or the
        // limit.
        m_round = CardBoxRound::start(aspects, m_cards);
    } else {
        m_rounds = CardBoxRounds::fromText(loaded.rounds);
        // Looked up by the aspects left after the sound check, so with the sound off a choice that
        // includes listening is searched for without it.
        const auto saved = m_rounds.of(aspects);
        if (saved) {
            // Cards the letters no longer have are dropped from the round.
            m_round = saved;
            const qsizetype before = m_round->queue.size();
            m_round->queue.removeIf([&](const CardBox::Key &k) { return !keys.contains(k); });
            // The total shrinks by the cards dropped: with a total of 10 and a queue of 4, of
            // which 1 is gone, it becomes 9.
            m_round->total -= int(before - m_round->queue.size());
        } else {
            m_round = CardBoxRound::start(aspects, CardBox::dueCards(m_cards, now(), loaded.limit));
        }
        // Stored before the first answer, so a newly drawn or shortened round is kept even if the
        // learner leaves at once.
        storeRound();
    }
    // Must come before showCard(), which takes the first key of the queue and needs one to be
    // there.
    if (m_round->finished()) {
        m_view = View::NothingDue;
        emit changed();
        return;
    }
    showCard();
}

// Puts the front card of the round on the page and clears what the last card left behind. Both
// callers check finished() first, so the queue is not empty.
void CardBoxScreenState::showCard()
{
    m_verdict->reset();
    m_current = m_round->queue.first();
    m_selected = -1;
    m_writingRight.reset();
    m_looksLike.clear();
    // A writing card has no options: the learner writes on a clean slate.
    const bool writing = m_current.aspect == CardBox::writing;
    m_options = writing ? QStringList() : m_deck->options(m_current, *m_random);
    // The slate is given the letter but told not to show it; answerWriting() reveals it after the
    // judgement.
    m_ink->setLetter(writing ? m_current.letter : QString());
    m_ink->setShown(false, -1);
    m_ink->setAccepting(writing);
    m_ink->clear();
    m_view = View::Question;
    m_choices->reset();
    emit changed();
    // Both tests read m_view and m_current, so they hold only once the new card is fully set up.
    if (listening() || writingCard())
        emit speak(m_current.letter);
}

void CardBoxScreenState::storeRound()
{
    // begin() parses m_rounds only for a plain round. Storing from any other kind would write the
    // setting from a list that lacks the rounds saved earlier.
    if (!m_focusLetters.isEmpty() || m_today || !m_round)
        return;
    m_rounds.put(*m_round);
    record().inBackground(record().setSetting(RecordSettings::cardBoxRounds, m_rounds.toText()));
}

void CardBoxScreenState::pick(int index)
{
    // After the first pick the view is Answered, so a second tap on the same card is not scored.
    if (m_view != View::Question || index < 0 || index >= m_options.size())
        return;
    // Set before the pulse and the refresh, since pulsingRow() and the row function read it.
    m_selected = index;
    const bool right = m_options.at(index) == rightOption();
    answer(right);
    // The right option pulses after a wrong pick, as on the quiz page.
    if (!right)
        m_verdict->pulse();
    m_view = View::Answered;
    m_choices->refresh();
    emit changed();
    if (m_current.aspect == CardBox::words)
        emit speakWord(m_current.letter);
}

// Scores the current card in m_cards, m_stored and the round, then hands the results to the
// record. The card is searched in m_cards by its key; a key that is not there changes nothing.
void CardBoxScreenState::answer(bool right)
{
    const CardBox::Key key = m_current;
    // One moment serves both the card and the logged answer, so the two agree.
    const QDateTime at = now();
    for (CardBox::Card &card : m_cards) {
        if (card.key() != key)
            continue;
        // Taken before the card is replaced: going from compartment 2 to 3 counts as moved up,
        // staying or falling does not.
        const int before = card.compartment;
        card = CardBox::answered(card, right, at);
        // A card that had no stored entry yet is appended. m_stored must follow each answer,
        // because summary() works out the next work from it.
        const auto stored = std::find_if(m_stored.begin(), m_stored.end(), [&](const CardBox::Card &c) { return c.key() == key; });
        if (stored != m_stored.end())
            *stored = card;
        else
            m_stored.append(card);
        m_round->answer(right, card.compartment > before);
        // Card, answer and round at once: closing now loses nothing.
        record().inBackground(record().saveCards({toRecord(card)}));
        // A word's answer is kept as the drills keep it, so it counts as read.
        const AnswerEvent answer = key.aspect == CardBox::words
                                       ? AnswerEvent{key.letter, wordAnswerAspect, QStringLiteral("bedeutung"), right, at}
                                       : AnswerEvent{key.letter, QStringLiteral("hebr_buchstabe"), key.aspect, right, at};
        record().inBackground(record().addAnswer(answer));
        // Comes after the round has taken the answer, so the saved text already includes it.
        storeRound();
        break;
    }
}

// Stays true after the judgement, until the next card or the closing page, so that verdictText()
// can still speak about the writing.
bool CardBoxScreenState::writingCard() const
{
    return (m_view == View::Question || m_view == View::Answered) && m_current.aspect == CardBox::writing;
}

bool CardBoxScreenState::canCheckWriting() const
{
    // While a stroke is being drawn the judge would get an unfinished letter, so checking has to
    // wait.
    return m_view == View::Question && writingCard() && m_ink->hasInk() && !m_ink->drawing();
}

void CardBoxScreenState::checkWriting()
{
    if (!canCheckWriting())
        return;
    const auto verdict = WritingJudge::judgeFromMemory(m_ink->strokes(), m_current.letter);
    // The recognised letter is passed on only if it differs from the one asked, so the verdict
    // cannot say that a letter looks like itself.
    answerWriting(verdict.right, verdict.recognised != m_current.letter ? verdict.recognised : QString());
}

void CardBoxScreenState::skipWriting()
{
    // Skipping counts as a wrong answer: the card is scored and saved like any other.
    if (m_view == View::Question && writingCard())
        answerWriting(false, QString());
}

void CardBoxScreenState::clearWriting()
{
    if (m_view == View::Question && writingCard())
        m_ink->clear();
}

void CardBoxScreenState::answerWriting(bool right, const QString &looksLike)
{
    // Both values are kept for verdictText() until showCard() resets them.
    m_writingRight = right;
    m_looksLike = looksLike;
    answer(right);
    // The letter on the slate now, under the learner's ink.
    m_ink->setAccepting(false);
    m_ink->setShown(true, -1);
    m_view = View::Answered;
    emit changed();
    if (!right)
        emit showRightLetter();
}

void CardBoxScreenState::weiter()
{
    if (m_view != View::Answered)
        return;
    if (m_round->finished()) {
        m_verdict->reset();
        m_view = View::Finished;
        // Emptied before the model is reset, so the closing page has no option rows.
        m_options.clear();
        m_selected = -1;
        m_choices->reset();
        emit changed();
        return;
    }
    showCard();
}

QString CardBoxScreenState::title() const
{
    if (m_today)
        return QStringLiteral("Zettelkasten: Heute üben");
    QStringList names;
    for (const QString &aspect : askedAspects())
        names.append(aspectName(aspect));
    // The last name is split off to follow "und": a, b and c give "a, b und c". A single name
    // stands alone, and with no names only the heading remains.
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return QStringLiteral("Zettelkasten: ") + (names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last);
}

QString CardBoxScreenState::task() const
{
    // A heard letter is not shown: picking it is the task; nor one to be written.
    return (m_view == View::Question || m_view == View::Answered) && !listening() && !writingCard() ? m_current.letter
                                                                                                 : QString();
}

bool CardBoxScreenState::listening() const
{
    return (m_view == View::Question || m_view == View::Answered) && m_current.aspect == CardBox::listening;
}

QString CardBoxScreenState::spokenLetter() const
{
    // Where hearing it is the question, at once; where the name asks for
    // the letter to be written, too.
    if (listening() || writingCard())
        return m_current.letter;
    // A word is given out by spokenWord() instead, after the answer.
    if (m_current.aspect == CardBox::words)
        return {};
    return ChoiceVerdict::spokenLetter(m_view == View::Answered, m_current.letter);
}

QString CardBoxScreenState::spokenWord() const
{
    return m_view == View::Answered && m_current.aspect == CardBox::words ? m_current.letter : QString();
}

QString CardBoxScreenState::askedText() const
{
    if (m_view != View::Question && m_view != View::Answered)
        return QString();
    if (listening())
        return QStringLiteral("Welchen Buchstaben hörst Du?");
    if (m_current.aspect == CardBox::words)
        return QStringLiteral("Was bedeutet dieses Wort?");
    if (writingCard())
        return QStringLiteral("Schreibe: ") + Hebrew::letterName(m_current.letter);
    return QStringLiteral("Gesucht: ") + aspectName(m_current.aspect);
}

QString CardBoxScreenState::rightOption() const
{
    // Empty until the deck is loaded and a first card is set.
    if (!m_deck || m_current.letter.isEmpty())
        return QString();
    return m_deck->value(m_current.letter, m_current.aspect);
}

QString CardBoxScreenState::progressText() const
{
    if (m_cards.isEmpty())
        return QString();
    QString text = CardBox::boxText(m_keys, m_cards);
    // An open question adds 1 for the card on the page: with 3 asked of 10 the line reads "Karte 4
    // / 10". Once it is answered, the count is shown as it is.
    if ((m_view == View::Question || m_view == View::Answered) && m_round)
        text += QStringLiteral("\nKarte %1 / %2").arg(m_round->asked + (m_view == View::Question ? 1 : 0)).arg(m_round->total);
    return text;
}

bool CardBoxScreenState::isRight(int index) const
{
    // Options are compared by their text. An index outside the list, such as the -1 for no pick,
    // is not right.
    return index >= 0 && index < m_options.size() && m_options.at(index) == rightOption();
}

int CardBoxScreenState::pulsingRow() const
{
    // value() gives an empty text while m_selected is -1, where at() would be out of range.
    return ChoiceVerdict::pulsingRow(m_options, m_options.value(m_selected), rightOption());
}

QColor CardBoxScreenState::fillOf(int index) const
{
    // Without this check, index -1 would equal an m_selected of -1 and pass for the chosen row.
    const bool shown = index >= 0 && index < m_options.size();
    return m_verdict->fill(shown && m_selected >= 0, index == m_selected, isRight(index));
}

QString CardBoxScreenState::verdictOf(int index) const
{
    const bool shown = index >= 0 && index < m_options.size();
    // Passes the same three facts as fillOf(), so the spoken verdict and the colour keep in step;
    // change them together.
    return ChoiceVerdict::spoken(shown && m_selected >= 0, index == m_selected, isRight(index));
}

QString CardBoxScreenState::verdictText() const
{
    if (writingCard()) {
        // Empty until the writing is judged, which is different from judged wrong.
        if (!m_writingRight)
            return QString();
        const QString name = Hebrew::letterName(m_current.letter);
        if (*m_writingRight)
            return QStringLiteral("Richtig, das ist %1!").arg(name);
        // Only a wrong answer gets here. The text is empty after a skip, or when the judge named
        // no other letter.
        if (!m_looksLike.isEmpty())
            return QStringLiteral("Das sieht aus wie %1 (%2). So schreibt man %3:")
                .arg(Hebrew::letterName(m_looksLike), m_looksLike, name);
        return QStringLiteral("So schreibt man %1:").arg(name);
    }
    return ChoiceVerdict::text(m_selected >= 0, isRight(m_selected), rightOption());
}

QString CardBoxScreenState::headline() const
{
    switch (m_view) {
    case View::Finished: return QStringLiteral("Runde geschafft!");
    case View::NothingDue:
        // Asked from the narrow case to the general one: the next test would also be true for word
        // cards alone and would hide this hint.
        if (m_cards.isEmpty() && askedAspects() == QStringList{CardBox::words})
            return QStringLiteral("Wortkarten gibt es, sobald Du die Buchstaben der ersten Oktave geübt hast.");
        if (m_cards.isEmpty())
            return QStringLiteral("Zu diesen Buchstaben gibt es keine Karten.");
        // Cards of other aspects may still be today's work: then only this choice is done.
        if (m_today || TodaysWork::round(m_stored, m_deck->keys(CardBox::aspects()), m_sound, now()).isEmpty())
            return QStringLiteral("Heute sind keine Karten fällig.");
        return QStringLiteral("In dieser Auswahl ist heute keine Karte fällig.");
    case View::Failed: return QStringLiteral("Der Zettelkasten konnte nicht geöffnet werden.");
    default: return QString();
    }
}

QStringList CardBoxScreenState::summary() const
{
    QStringList lines;
    if (m_view == View::Finished && m_round) {
        // 7 right of 10 gives "7 von 10 Karten richtig."; the noun follows the total, so a round
        // of one says "1 von 1 Karte richtig."
        lines.append(QStringLiteral("%1 von %2 %3 richtig.")
                         .arg(m_round->right)
                         .arg(m_round->total)
                         .arg(m_round->total == 1 ? QStringLiteral("Karte") : QStringLiteral("Karten")));
        lines.append(m_round->movedUp == 1 ? QStringLiteral("1 Karte ist ein Fach aufgestiegen.")
                                           : QStringLiteral("%1 Karten sind ein Fach aufgestiegen.").arg(m_round->movedUp));
    }
    // The outlook follows in both closing views, so a round with nothing due still says what comes
    // next, provided the choice has cards.
    if (m_view == View::Finished || m_view == View::NothingDue) {
        if (!m_cards.isEmpty()) {
            // Said as the start page says it, whatever the round was.
            const QString next = TodaysWork::nextText(m_stored, m_deck->keys(CardBox::aspects()), m_sound, now());
            if (!next.isEmpty())
                lines.append(next);
            lines.append(CardBox::boxText(m_keys, m_cards));
        }
    }
    return lines;
}
