#include "word_drill.h"

#include "globals/hebrew.h"

#include <QHash>

#include <algorithm>

namespace WordDrill {

namespace {

constexpr char16_t dagesh = 0x05BC, cholam = 0x05B9, shinDot = 0x05C1, sinDot = 0x05C2;

// The vowel points by the sound they give (Schwa is left out); the first
// stands for its sound when a variant is made. Kamatz and Patach, Zere and
// Segol sound alike, so one never replaces the other.
struct VowelSound
{
    QList<char16_t> points;
};
const QList<VowelSound> &vowelSounds()
{
    static const QList<VowelSound> sounds = {
        {{0x05B7, 0x05B8}}, // a: Patach, Kamatz
        {{0x05B6, 0x05B5}}, // e: Segol, Zere
        {{0x05B4}},         // i: Chirik
        {{0x05B9}},         // o: Cholam
        {{0x05BB}},         // u: Kubutz
    };
    return sounds;
}
int soundOf(char16_t point)
{
    for (int i = 0; i < vowelSounds().size(); ++i)
        if (vowelSounds()[i].points.contains(point))
            return i;
    return -1;
}

// Letters heard as different sounds, with their partners. Pairs that sound
// alike in modern Hebrew (ט/ת, כ/ח, א/ע, ס/שׂ, ק/כּ, ו/ב) are left out: a
// learner could not tell them apart by ear.
const QMultiHash<QChar, QChar> &letterPartners()
{
    static const QMultiHash<QChar, QChar> partners = [] {
        QMultiHash<QChar, QChar> p;
        const QList<QPair<QChar, QChar>> pairs = {{u'ד', u'ת'}, {u'ד', u'ט'}, {u'ג', u'ק'}, {u'ג', u'כ'},
                                                   {u'ז', u'ס'}, {u'מ', u'נ'}, {u'ל', u'ר'}, {u'ב', u'פ'},
                                                   {u'ה', u'ח'}, {u'ם', u'ן'}, {u'ף', u'ב'}, {u'ז', u'צ'},
                                                   {u'ע', u'ח'}, {u'א', u'ה'}, {u'י', u'ל'}};
        for (const auto &[a, b] : pairs) {
            p.insert(a, b);
            p.insert(b, a);
        }
        return p;
    }();
    return partners;
}

// A final form where the word ends, the ordinary letter elsewhere.
QChar placed(QChar letter, bool last)
{
    static const QString plain = QStringLiteral("כמנפצ"), finals = QStringLiteral("ךםןףץ");
    if (last && plain.contains(letter))
        return finals.at(plain.indexOf(letter));
    if (!last && finals.contains(letter))
        return plain.at(finals.indexOf(letter));
    return letter;
}

bool guttural(QChar letter) { return QStringLiteral("אהחער").contains(letter); }

// A letter and the signs written on it.
struct Cluster
{
    QChar letter;
    QString marks;
};
bool isMark(QChar c) { return c.unicode() >= 0x0591 && c.unicode() <= 0x05C7; }
// Anything else (a space between two words) stands on its own.
QList<Cluster> clusters(const QString &pointed)
{
    QList<Cluster> list;
    for (const QChar c : pointed) {
        if (isMark(c) && !list.isEmpty())
            list.last().marks.append(c);
        else
            list.append({c, {}});
    }
    return list;
}
// Whether the letter at `i` ends its word.
bool endsWord(const QList<Cluster> &list, int i)
{
    return i + 1 >= list.size() || !Hebrew::letters.contains(list[i + 1].letter);
}
QString joined(const QList<Cluster> &list)
{
    QString text;
    for (const Cluster &c : list)
        text += c.letter + c.marks;
    return text.normalized(QString::NormalizationForm_C);
}

int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

QString valueOf(Kind kind, const Word &word)
{
    switch (kind) {
    case Kind::Lesen: return word.german;
    case Kind::Hoeren: return word.pointed;
    case Kind::Lautieren: return word.transcription;
    }
    return {};
}

} // namespace

QString answeredAspect(Kind kind)
{
    switch (kind) {
    case Kind::Lesen: return QStringLiteral("bedeutung");
    case Kind::Hoeren: return QStringLiteral("schrift");
    case Kind::Lautieren: return QStringLiteral("umschrift");
    }
    return {};
}

QString kindKey(Kind kind)
{
    switch (kind) {
    case Kind::Lesen: return QStringLiteral("lesen");
    case Kind::Hoeren: return QStringLiteral("hoeren");
    case Kind::Lautieren: return QStringLiteral("lautieren");
    }
    return {};
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Lesen: return QStringLiteral("Lesen");
    case Kind::Hoeren: return QStringLiteral("Hören");
    case Kind::Lautieren: return QStringLiteral("Lautieren");
    }
    return {};
}

QString taskText(Kind kind)
{
    switch (kind) {
    case Kind::Lesen: return QStringLiteral("Was bedeutet dieses Wort?");
    case Kind::Hoeren: return QStringLiteral("Wie schreibt man das Wort, das Du hörst?");
    case Kind::Lautieren: return QStringLiteral("Wie liest man dieses Wort?");
    }
    return {};
}

QString rightOption(Kind kind, const Word &word) { return valueOf(kind, word); }

QList<Word> pool(const QList<Word> &words, int lesson, int lessonReached)
{
    const int last = lesson > 0 ? lesson : std::max(1, lessonReached);
    const int first = lesson > 0 ? lesson : 1;
    QList<Word> chosen;
    for (const Word &w : words)
        if (w.lesson >= first && w.lesson <= last)
            chosen.append(w);
    return chosen;
}

QList<Word> round(QList<Word> pool, RandomSource &random)
{
    random.shuffle(pool);
    if (pool.size() > roundLength)
        pool.resize(roundLength);
    return pool;
}

QStringList spellingVariants(const QString &pointed)
{
    const QList<Cluster> word = clusters(pointed.normalized(QString::NormalizationForm_C));
    QStringList variants;
    auto add = [&](const QList<Cluster> &changed) {
        const QString text = joined(changed);
        if (text != joined(word) && !variants.contains(text))
            variants.append(text);
    };
    for (int i = 0; i < word.size(); ++i) {
        const Cluster &c = word[i];
        // A ו that carries Cholam or Schuruk after a letter is a vowel itself:
        // o and u trade places, and the letter stays.
        const bool vowelLetter = c.letter == u'ו' && (c.marks == QChar(cholam) || c.marks == QChar(dagesh)) && i > 0
                                 && Hebrew::letters.contains(word[i - 1].letter);
        if (vowelLetter) {
            QList<Cluster> changed = word;
            changed[i].marks = QChar(c.marks == QChar(cholam) ? dagesh : cholam);
            add(changed);
            continue;
        }
        // Schin (sch) becomes ס (s), Sin (s) becomes Schin.
        if (c.letter == u'ש') {
            QList<Cluster> changed = word;
            if (c.marks.contains(QChar(shinDot))) {
                changed[i].letter = u'ס';
                changed[i].marks.remove(QChar(shinDot));
            } else {
                changed[i].marks.replace(QChar(sinDot), QChar(shinDot));
            }
            add(changed);
        }
        for (int m = 0; m < c.marks.size(); ++m) {
            const int sound = soundOf(c.marks[m].unicode());
            if (sound < 0)
                continue;
            for (int other = 0; other < vowelSounds().size(); ++other) {
                if (other == sound)
                    continue;
                QList<Cluster> changed = word;
                changed[i].marks[m] = QChar(vowelSounds()[other].points.first());
                add(changed);
            }
        }
        for (const QChar partner : letterPartners().values(c.letter)) {
            // At the end of a word ה is silent, as א is.
            if (endsWord(word, i) && QStringLiteral("אה").contains(c.letter) && QStringLiteral("אה").contains(partner))
                continue;
            QList<Cluster> changed = word;
            changed[i].letter = placed(partner, endsWord(word, i));
            // Gutturals take no Dagesch (nor a Mappiq, the same sign).
            if (guttural(changed[i].letter))
                changed[i].marks.remove(QChar(dagesh));
            add(changed);
        }
    }
    return variants;
}

QStringList options(Kind kind, const Word &word, const QList<Word> &pool, const QList<Word> &all,
                    RandomSource &random)
{
    const QString right = valueOf(kind, word);
    QStringList others;
    if (kind == Kind::Hoeren) {
        others = spellingVariants(word.pointed);
        random.shuffle(others);
    } else {
        // Lesen from the pool first, so the meanings come from words met;
        // Lautieren from every word, the closest transcriptions first.
        QList<Word> candidates = kind == Kind::Lesen ? pool : all;
        random.shuffle(candidates);
        if (kind == Kind::Lesen) {
            QList<Word> rest = all;
            random.shuffle(rest);
            candidates += rest;
        } else {
            std::stable_sort(candidates.begin(), candidates.end(), [&](const Word &a, const Word &b) {
                return editDistance(a.transcription, right) < editDistance(b.transcription, right);
            });
        }
        for (const Word &w : candidates) {
            const QString value = valueOf(kind, w);
            if (value.compare(right, Qt::CaseInsensitive) != 0 && !others.contains(value, Qt::CaseInsensitive))
                others.append(value);
            if (others.size() == optionCount - 1)
                break;
        }
    }
    others = others.mid(0, optionCount - 1);
    others.append(right);
    random.shuffle(others);
    return others;
}

} // namespace WordDrill
