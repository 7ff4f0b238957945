#pragma once

#include "game/card_box.h"
#include "game/octave_options.h"
#include "game/random_source.h"
#include "game/word_list.h"
#include "resources/korvalin_db.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>
#include <QStringList>

// What the card box knows of the letters: every letter's values and its
// octave, read once from the letter database, and the questions made from
// them (which cards exist, the options of one card).
class LearnerRecord;

class CardBoxDeck
{
public:
    struct Letter
    {
        AlephbetCol row;
        QList<int> octaves; // ascending; a final form has its base letter's; none outside the map

        // The octave its options come from: the lowest; 0 for none.
        int octave() const { return octaves.isEmpty() ? 0 : octaves.first(); }
    };

    // The letters in the database's order with their octaves, through the
    // ordinary letter queries, one after another.
    static QCoro::Task<CardBoxDeck> load(KorvalinDB &db);
    // The same, with the words of the lessons the learner's record reaches,
    // for the aspect "Wörter".
    static QCoro::Task<CardBoxDeck> load(KorvalinDB &db, LearnerRecord *record);
    static CardBoxDeck fromLetters(QList<Letter> letters) { return CardBoxDeck(std::move(letters)); }

    const QList<Letter> &letters() const { return m_letters; }
    // The words a card may show; none until set.
    const QList<Word> &words() const { return m_words; }
    void setWords(QList<Word> words) { m_words = std::move(words); }

    // The value a card asks for; "" when the letter has none. A word card
    // asks for the word's meaning.
    QString value(const QString &letter, const QString &aspect) const;

    // One card per letter and aspect, letter by letter, aspects in the given
    // order. A value of "Endzeichen" (the meaning of a final form) or an empty
    // field makes no card. With focus letters, only theirs. The aspect
    // "Wörter" makes one card per word instead, after the letters' cards;
    // none with focus letters.
    QList<CardBox::Key> keys(const QStringList &aspects, const QStringList &focusLetters = {}) const;

    // The options of a card: its own value and seven other values of the
    // aspect from the letter's octave, none equal to it, so exactly one is
    // right. Numbers come in ascending order, other values shuffled. Fewer
    // than eight only when the database has too few distinct values. A heard
    // name offers letters: those of its octave, or for a final form the five
    // final forms and three letters of its octave other than its own.
    QStringList options(const CardBox::Key &key, RandomSource &random) const;

    static constexpr int optionCount = OctaveOptions::count;

private:
    explicit CardBoxDeck(QList<Letter> letters);
    int indexOf(const QString &letter) const;
    const Word *wordOf(const QString &pointed) const;

    QList<Letter> m_letters;
    QList<OctaveOptions::Member> m_members; // the same letters, as the options see them
    QList<Word> m_words;
};
