#include "card_box_deck.h"

#include "globals/global_enums.h"
#include "globals/hebrew.h"

#include <algorithm>

namespace {
const QString kFinalMeaning = QStringLiteral("Endzeichen");

QString valueOf(const AlephbetCol &row, const QString &aspect)
{
    // A heard name is answered with the letter itself.
    if (aspect == CardBox::listening)
        return row.hebrbuchstabe.value_or(QString());
    try {
        return row.toJson().value(getAlephbetDBColObj(aspect).name).toString();
    } catch (const QString &) {
        return QString();
    }
}
// The same letter, or a final form and its base letter.
bool sharesBase(const CardBoxDeck::Letter &a, const CardBoxDeck::Letter &b)
{
    return a.row.id == b.row.id || (a.row.latbuchstabe && a.row.latbuchstabe == b.row.latbuchstabe);
}
} // namespace

QCoro::Task<CardBoxDeck> CardBoxDeck::load(KorvalinDB &db)
{
    const ValueList letters = co_await db.fetchDbColumn(db.alephbet, db.alephbet.hebrbuchstabe);
    QList<Letter> deck;
    for (const Value &letter : letters) {
        if (!letter || letter->isEmpty())
            continue;
        const AlephbetCol row = co_await db.fetchAlephbetRowAll(*letter);
        deck.append({row, {}});
    }
    std::stable_sort(deck.begin(), deck.end(), [](const Letter &a, const Letter &b) { return a.row.id < b.row.id; });

    for (int octave = 1; octave <= 3; ++octave) {
        const ValueList members = co_await db.fetchOctaveFromAlephbet(db.alephbet.hebrbuchstabe, octave);
        for (Letter &l : deck)
            if (members.contains(l.row.hebrbuchstabe))
                l.octaves.append(octave);
    }
    // A letter outside the octave map (a final form) goes with the letter of
    // an octave that shares its Latin counterpart: ך with כ.
    for (Letter &l : deck) {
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

const CardBoxDeck::Letter *CardBoxDeck::find(const QString &letter) const
{
    for (const Letter &l : m_letters)
        if (l.row.hebrbuchstabe == letter)
            return &l;
    return nullptr;
}

QString CardBoxDeck::value(const QString &letter, const QString &aspect) const
{
    const Letter *l = find(letter);
    return l ? valueOf(l->row, aspect) : QString();
}

QList<CardBox::Key> CardBoxDeck::keys(const QStringList &aspects, const QStringList &focusLetters) const
{
    QList<CardBox::Key> keys;
    for (const Letter &l : m_letters) {
        const QString letter = l.row.hebrbuchstabe.value_or(QString());
        if (letter.isEmpty() || (!focusLetters.isEmpty() && !focusLetters.contains(letter)))
            continue;
        for (const QString &aspect : aspects) {
            const QString v = valueOf(l.row, aspect);
            if (!v.isEmpty() && v != kFinalMeaning)
                keys.append({letter, aspect});
        }
    }
    return keys;
}

QStringList CardBoxDeck::options(const CardBox::Key &key, RandomSource &random) const
{
    const Letter *asked = find(key.letter);
    const QString right = value(key.letter, key.aspect);
    if (!asked || right.isEmpty())
        return {};
    QStringList options{right};
    auto offer = [&](const Letter &other) {
        const QString v = valueOf(other.row, key.aspect);
        if (options.size() < optionCount && &other != asked && !v.isEmpty() && v != kFinalMeaning
            && !options.contains(v))
            options.append(v);
    };
    if (key.aspect == CardBox::listening) {
        // The letters of its octave; for a final form the five final forms and
        // letters of its octave. A final form sounds like its letter, so it
        // never stands beside it, and outside the final forms the octave's own
        // letters are offered, not final forms.
        const bool finalForm = Hebrew::isFinalForm(key.letter);
        if (finalForm)
            for (const Letter &other : m_letters)
                if (Hebrew::isFinalForm(valueOf(other.row, key.aspect)))
                    offer(other);
        QList<const Letter *> octave;
        for (const Letter &other : m_letters)
            if (other.octaves.contains(asked->octave()) && !sharesBase(other, *asked)
                && !Hebrew::isFinalForm(valueOf(other.row, key.aspect)))
                octave.append(&other);
        // A final form has room for only three of them: a different three each time.
        if (finalForm)
            random.shuffle(octave);
        for (const Letter *other : std::as_const(octave))
            offer(*other);
    }
    // The octave first; the rest of the letters only where the octave is short.
    for (const Letter &other : m_letters)
        if (other.octaves.contains(asked->octave()) && !sharesBase(other, *asked))
            offer(other);
    for (const Letter &other : m_letters)
        offer(other);

    const bool numbers = std::all_of(options.begin(), options.end(), [](const QString &o) {
        bool ok = false;
        o.toLongLong(&ok);
        return ok;
    });
    if (key.aspect == QLatin1String("zahl") && numbers)
        std::sort(options.begin(), options.end(),
                  [](const QString &a, const QString &b) { return a.toLongLong() < b.toLongLong(); });
    else
        random.shuffle(options);
    return options;
}
