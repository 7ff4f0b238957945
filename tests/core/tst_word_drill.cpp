// The reading drills' questions: which words a round asks, the spellings
// that "Hören" offers beside the right one, and the options of each drill.
#include "game/word_drill.h"
#include "globals/hebrew.h"

#include <QTest>

using WordDrill::Kind;

namespace {
QString nfc(const QString &s) { return s.normalized(QString::NormalizationForm_C); }

Word word(int lesson, const QString &pointed, const QString &german, const QString &transcription)
{
    QString plain;
    for (const QChar c : pointed)
        if (Hebrew::letters.contains(c))
            plain += c;
    return {lesson, nfc(pointed), plain, german, transcription, {}, {}};
}

// The letters and signs in which two spellings differ, each as a text.
int differingLetters(const QString &a, const QString &b)
{
    auto split = [](const QString &s) {
        QStringList clusters;
        for (const QChar c : s) {
            if (Hebrew::letters.contains(c) || clusters.isEmpty())
                clusters.append(QString(c));
            else
                clusters.last() += c;
        }
        return clusters;
    };
    const QStringList x = split(a), y = split(b);
    if (x.size() != y.size())
        return -1;
    int differing = 0;
    for (int i = 0; i < x.size(); ++i)
        differing += x[i] != y[i];
    return differing;
}
} // namespace

class TestWordDrill : public QObject
{
    Q_OBJECT

private slots:
    void variantsDifferInOneHeardLetterOrVowel_data()
    {
        QTest::addColumn<QString>("pointed");
        QTest::addColumn<QStringList>("variants");
        // Kamatz never becomes Patach (both a); ד with its Dagesch becomes ת or
        // ט, and ג at the end ק or ך.
        QTest::newRow("dag") << "דָּג"
                             << QStringList{"דֶּג", "דִּג", "דֹּג", "דֻּג", "טָּג", "תָּג", "דָּך", "דָּק"};
        // A מ at the end becomes ן, not נ; a guttural loses its Dagesch.
        QTest::newRow("adam") << "אָדָם"
                              << QStringList{"אֶדָם", "אִדָם", "אֹדָם", "אֻדָם", "אָדֶם", "אָדִם", "אָדֹם", "אָדֻם",
                                             "אָטָם", "אָתָם", "אָדָן", "הָדָם"};
        // The ו of Cholam male or Schuruk keeps its place: o and u trade.
        QTest::newRow("tov") << "טוֹב" << QStringList{"טוּב", "טוֹף", "דוֹב"};
        QTest::newRow("lulav-like") << "לוּ" << QStringList{"לוֹ", "רוּ", "יוּ"};
        // A ה with a Mappiq becomes ח without it, never א: both are silent at the end.
        QTest::newRow("mappiq") << "לָהּ" << QStringList{"לֶהּ", "לִהּ", "לֹהּ", "לֻהּ", "רָהּ", "יָהּ", "לָח"};
        QTest::newRow("schin") << "שׁוּק" << QStringList{"סוּק", "שׁוֹק", "שׁוּג"};
    }
    void variantsDifferInOneHeardLetterOrVowel()
    {
        QFETCH(QString, pointed);
        QFETCH(QStringList, variants);
        QStringList expected;
        for (const QString &v : variants)
            expected.append(nfc(v));
        QStringList made = WordDrill::spellingVariants(nfc(pointed));
        made.sort();
        expected.sort();
        QCOMPARE(made, expected);
    }

    // Over the whole list: every variant is another spelling of the same
    // length that differs in one letter, has its final forms at the end only,
    // and every word has enough of them for a full row of options.
    void everyWordHasVariantsForAFullRow()
    {
        int fewest = 1000;
        QString fewestWord;
        for (const Word &w : WordList::course()) {
            const QStringList variants = WordDrill::spellingVariants(w.pointed);
            if (variants.size() < fewest) {
                fewest = int(variants.size());
                fewestWord = w.pointed;
            }
            for (const QString &v : variants) {
                QVERIFY2(v == nfc(v) && v != w.pointed, qPrintable(w.pointed + u' ' + v));
                QVERIFY2(differingLetters(w.pointed, v) == 1, qPrintable(w.pointed + u' ' + v));
                for (int i = 0; i < v.size(); ++i) {
                    int next = i + 1;
                    while (next < v.size() && v[next].unicode() >= 0x0591 && v[next].unicode() <= 0x05C7)
                        ++next;
                    const bool beforeEnd = next < v.size() && Hebrew::letters.contains(v[next]);
                    QVERIFY2(!(Hebrew::finalForms.contains(v[i]) && beforeEnd), qPrintable(w.pointed + u' ' + v));
                }
            }
        }
        QVERIFY2(fewest >= WordDrill::optionCount - 1, qPrintable(fewestWord + u' ' + QString::number(fewest)));
    }

    void thePoolIsTheLessonOrEveryLessonReached_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QList<int>>("lessons");
        QTest::newRow("nothing reached: lesson 1") << 0 << 0 << QList<int>{1};
        QTest::newRow("two reached") << 0 << 2 << QList<int>{1, 2};
        QTest::newRow("one chosen beyond the reached") << 3 << 1 << QList<int>{3};
        QTest::newRow("one chosen below the reached") << 1 << 4 << QList<int>{1};
    }
    void thePoolIsTheLessonOrEveryLessonReached()
    {
        QFETCH(int, lesson);
        QFETCH(int, reached);
        QFETCH(QList<int>, lessons);
        const QList<Word> pool = WordDrill::pool(WordList::course(), lesson, reached);
        QSet<int> seen;
        for (const Word &w : pool)
            seen.insert(w.lesson);
        QCOMPARE(seen, QSet<int>(lessons.begin(), lessons.end()));
        const auto random = RandomSource::seeded(1);
        const QList<Word> round = WordDrill::round(pool, *random);
        QCOMPARE(round.size(), std::min<qsizetype>(pool.size(), WordDrill::roundLength));
    }

    // Each drill offers the right value once among distinct others; Lesen
    // takes the others from the words met, Lautieren the closest readings.
    void optionsHoldTheRightOneOnceAmongOthers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Lesen") << int(Kind::Lesen);
        QTest::newRow("Hören") << int(Kind::Hoeren);
        QTest::newRow("Lautieren") << int(Kind::Lautieren);
    }
    void optionsHoldTheRightOneOnceAmongOthers()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        const QList<Word> &all = WordList::course();
        const QList<Word> pool = WordDrill::pool(all, 1, 0);
        QSet<QString> poolMeanings;
        for (const Word &w : pool)
            poolMeanings.insert(w.german);
        const auto random = RandomSource::seeded(7);
        for (const Word &w : pool) {
            const QStringList options = WordDrill::options(k, w, pool, all, *random);
            const QString right = WordDrill::rightOption(k, w);
            QCOMPARE(options.size(), WordDrill::optionCount);
            QCOMPARE(options.count(right), 1);
            QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), options.size());
            if (k == Kind::Lesen)
                for (const QString &o : options)
                    QVERIFY2(poolMeanings.contains(o), qPrintable(o));
            if (k == Kind::Hoeren)
                for (const QString &o : options)
                    QVERIFY(o == right || WordDrill::spellingVariants(w.pointed).contains(o));
        }
    }

    void lautierenOffersTheClosestReadings()
    {
        const QList<Word> all = {word(1, "דָּג", "der Fisch", "dag"), word(1, "גַּג", "das Dach", "gag"),
                                 word(1, "חַג", "das Fest", "chag"), word(1, "זֶה", "dies", "se"),
                                 word(1, "יֶלֶד", "das Kind", "jeled"), word(1, "דּוֹד", "der Onkel", "dod")};
        const auto random = RandomSource::seeded(2);
        QStringList options = WordDrill::options(Kind::Lautieren, all[0], all, all, *random);
        options.sort();
        QCOMPARE(options, (QStringList{"chag", "dag", "dod", "gag"}));
    }
};

QTEST_GUILESS_MAIN(TestWordDrill)
#include "tst_word_drill.moc"
