/*
 * Builds the deck that the card box asks from: letters with their octaves from the database, plus
 * words for the lessons the learner has reached. load() gathers the data, keys() lists the cards
 * that can be asked, value() gives the right answer for one, and options() builds the choices
 * around it. For the words aspect, a key's letter field holds the pointed word, so those lookups
 * go to m_words instead of m_letters. Letters are addressed by index, and m_members repeats them
 * in the same order.
 */
#include "card_box_deck.h"

#include "globals/global_enums.h"
#include "game/word_drill.h"
#include "game/word_reading.h"
#include "globals/hebrew.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace {
// A value equal to this text gets no card and is not offered as a wrong choice for a letter.
const QString kFinalMeaning = QStringLiteral("Endzeichen");

QString valueOf(const AlephbetCol &row, const QString &aspect)
{
    // A heard name is answered with the letter itself, and so is a letter
    // to be written.
    if (aspect == CardBox::listening || aspect == CardBox::writing)
        return row.hebrbuchstabe.value_or(QString());
    try {
        return row.toJson().value(getAlephbetDBColObj(aspect).name).toString();
    } catch (const QString &) {
        // An aspect whose column lookup throws a QString counts as having no value, and keys()
        // then makes no card for it.
        return QString();
    }
}
} // namespace

QCoro::Task<CardBoxDeck> CardBoxDeck::load(KorvalinDB &db)
{
    QList<Letter> deck;
    QList<AlephbetCol> rows = co_await db.fetchAlephbetRows();
    for (AlephbetCol &row : rows)
        deck.append({std::move(row), {}});

    for (int octave = 1; octave <= 3; ++octave) {
        const ValueList values = co_await db.fetchOctaveFromAlephbet(db.alephbet.hebrbuchstabe, octave);
        // A set: a damaged database may hold thousands of letters.
        QSet<QString> members;
        for (const Value &v : values)
            if (v)
                members.insert(*v);
        for (Letter &l : deck)
            if (l.row.hebrbuchstabe && members.contains(*l.row.hebrbuchstabe))
                l.octaves.append(octave);
    }
    // A letter outside the octave map (a final form) goes with the letter of
    // an octave that shares its Latin counterpart: ך with כ.
    for (Letter &l : deck) {
        // Two absent Latin counterparts would compare as equal, so a letter without one is skipped
        // here rather than matched to an unrelated letter.
        if (!l.octaves.isEmpty() || !l.row.latbuchstabe)
            continue;
        for (const Letter &base : std::as_const(deck))
            if (!base.octaves.isEmpty() && base.row.latbuchstabe == l.row.latbuchstabe) {
                l.octaves = base.octaves;
                break;
            }
    }
    co_return CardBoxDeck(std::move(deck));
}

QCoro::Task<CardBoxDeck> CardBoxDeck::load(KorvalinDB &db, LearnerRecord *record)
{
    CardBoxDeck deck = co_await load(db);
    // With no lesson reached, the words stay unset and the deck has letter cards only.
    const WordReading reading = co_await WordReading::read(record);
    // Cards only for lessons reached: a box fills with what can be read.
    if (reading.lessonReached > 0)
        deck.setWords(WordDrill::pool(WordList::course(), 0, reading.lessonReached));
    co_return deck;
}

CardBoxDeck::CardBoxDeck(QList<Letter> letters) : m_letters(std::move(letters))
{
    // One member is added for every letter, even one without a Hebrew character, so that an index
    // from indexOf() fits both lists.
    for (const Letter &l : std::as_const(m_letters))
        m_members.append({l.row.hebrbuchstabe.value_or(QString()), l.row.latbuchstabe.value_or(QString()), l.octaves});
}

int CardBoxDeck::indexOf(const QString &letter) const
{
    for (int i = 0; i < m_letters.size(); ++i)
        if (m_letters.at(i).row.hebrbuchstabe == letter)
            return i;
    return -1;
}

const Word *CardBoxDeck::wordOf(const QString &pointed) const
{
    // The returned pointer refers into m_words and holds only as long as that list is not changed.
    for (const Word &w : m_words)
        if (w.pointed == pointed)
            return &w;
    return nullptr;
}

QString CardBoxDeck::value(const QString &letter, const QString &aspect) const
{
    if (aspect == CardBox::words) {
        const Word *w = wordOf(letter);
        return w ? w->german : QString();
    }
    const int i = indexOf(letter);
    return i < 0 ? QString() : valueOf(m_letters.at(i).row, aspect);
}

QList<CardBox::Key> CardBoxDeck::keys(const QStringList &aspects, const QStringList &focusLetters) const
{
    QList<CardBox::Key> keys;
    for (const Letter &l : m_letters) {
        const QString letter = l.row.hebrbuchstabe.value_or(QString());
        if (letter.isEmpty() || (!focusLetters.isEmpty() && !focusLetters.contains(letter)))
            continue;
        // Cards come letter by letter: two letters with two aspects give both cards of the first
        // letter, then both of the second. A missing value leaves out that one card.
        for (const QString &aspect : aspects) {
            const QString v = valueOf(l.row, aspect);
            if (!v.isEmpty() && v != kFinalMeaning && aspect != CardBox::words)
                keys.append({letter, aspect});
        }
    }
    // Words have no place in a choice of focus letters, so any focus leaves them out; otherwise
    // they follow all the letter cards.
    if (aspects.contains(CardBox::words) && focusLetters.isEmpty())
        for (const Word &w : m_words)
            keys.append({w.pointed, CardBox::words});
    return keys;
}

QStringList CardBoxDeck::options(const CardBox::Key &key, RandomSource &random) const
{
    if (key.aspect == CardBox::words) {
        const Word *w = wordOf(key.letter);
        return w ? WordDrill::options(WordDrill::Kind::Lesen, *w, m_words, WordList::course(), random) : QStringList();
    }
    const int asked = indexOf(key.letter);
    const QString right = value(key.letter, key.aspect);
    // An unknown letter or one without an answer in this aspect gives no choices at all.
    if (asked < 0 || right.isEmpty())
        return {};
    QStringList options{right};
    auto offer = [&](int i, qsizetype upTo) {
        const QString v = valueOf(m_letters.at(i).row, key.aspect);
        // Letters can share a value, so equal texts are offered once and the right answer cannot
        // appear twice.
        if (options.size() < upTo && i != asked && !v.isEmpty() && v != kFinalMeaning && !options.contains(v))
            options.append(v);
    };
    QStringList kept{right};
    if (key.aspect == CardBox::listening && Hebrew::isFinalForm(key.letter)) {
        // A final form is heard among the final forms; the trimming below
        // leaves three letters of its octave, a different three each time.
        for (int i = 0; i < m_letters.size(); ++i)
            if (Hebrew::isFinalForm(m_members.at(i).letter))
                offer(i, optionCount);
        kept = options;
    }
    // No limit applies here, so the whole group is gathered first and trim() chooses from all of
    // it, not just from its first letters.
    for (int i : OctaveOptions::group(m_members, asked, m_letters.at(asked).octave()))
        offer(i, std::numeric_limits<qsizetype>::max());
    OctaveOptions::trim(options, kept, random);
    // The rest of the letters only where the octave is short.
    for (int i = 0; i < m_letters.size(); ++i)
        offer(i, optionCount);

    // Sorting by number needs every choice to be a whole number; one that is not sends the list to
    // the shuffle.
    const bool numbers = std::all_of(options.begin(), options.end(), [](const QString &o) {
        bool ok = false;
        o.toLongLong(&ok);
        return ok;
    });
    // Numbers are compared by value, as text would put "10" before "9". Other choices are shuffled
    // because the right answer was added first and would otherwise tend to stay at the front.
    if (key.aspect == QLatin1String("zahl") && numbers)
        std::sort(options.begin(), options.end(),
                  [](const QString &a, const QString &b) { return a.toLongLong() < b.toLongLong(); });
    else
        random.shuffle(options);
    return options;
}
