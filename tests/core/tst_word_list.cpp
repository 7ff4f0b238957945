// The first words to read: the compiled-in list, its lessons, and when the
// learner has reached one.
#include "game/vowel_signs.h"
#include "game/word_list.h"
#include "globals/hebrew.h"

#include <QTest>

namespace {
// Cuts the text into one-character strings. Being a set, it drops repeats, so a caller who cares
// about a letter given twice has to compare lengths as well.
QSet<QString> lettersOf(const QString &letters)
{
    QSet<QString> set;
    for (const QChar letter : letters)
        set.insert(QString(letter));
    return set;
}
} // namespace

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    // The lessons add every letter exactly once, and each word stands in the
    // first lesson by which all its letters have been met.
    void everyWordStandsInItsLesson()
    {
        // Joined in lesson order, so a letter that two lessons both add stands in the text twice.
        QString all;
        for (int lesson = 1; lesson <= WordList::lessons; ++lesson)
            all += WordList::lessonLetters(lesson);
        // Equal sets show that no letter is missing or foreign, but they would hide a repeated
        // one. The comparison of lengths below catches that.
        QCOMPARE(lettersOf(all), lettersOf(Hebrew::letters));
        QCOMPARE(all.size(), Hebrew::letters.size());

        const QList<Word> &words = WordList::course();
        QVERIFY2(words.size() >= 200, qPrintable(QString::number(words.size())));
        // Indexed by the lesson number itself, which starts at 1, so there is one slot more than
        // lessons and slot 0 stays unused.
        QList<int> perLesson(WordList::lessons + 1, 0);
        for (const Word &word : words) {
            // The latest lesson among the word's letters decides. For עץ, ע comes with lesson 3
            // and the final form ץ with lesson 4, so the word belongs to lesson 4.
            int needed = 0;
            for (const QChar letter : word.plain)
                for (int lesson = 1; lesson <= WordList::lessons; ++lesson)
                    if (WordList::lessonLetters(lesson).contains(letter))
                        needed = std::max(needed, lesson);
            QVERIFY2(needed == word.lesson, qPrintable(word.plain));
            QVERIFY2(!word.german.isEmpty() && !word.transcription.isEmpty() && !word.signs.isEmpty(),
                     qPrintable(word.plain));
            // The check of the lesson above has to come first: a failing one leaves the test, so
            // the index here lies within the list.
            ++perLesson[word.lesson];
        }
        for (int lesson = 1; lesson <= WordList::lessons; ++lesson)
            QVERIFY2(perLesson[lesson] > 0, qPrintable(WordList::lessonTitle(lesson)));
    }

    void aDamagedLineIsNamed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("six columns") << "1\tדָּג\tדג\tder Fisch\tdag\td'ag" << "line 3: 6 columns instead of 7";
        QTest::newRow("lesson 0") << "0\tדָּג\tדג\tder Fisch\tdag\td'ag\tKamatz" << "line 3: no lesson from 1 to 4";
        QTest::newRow("lesson 5") << "5\tדָּג\tדג\tder Fisch\tdag\td'ag\tKamatz" << "line 3: no lesson from 1 to 4";
        QTest::newRow("no number") << "eins\tדָּג\tדג\tder Fisch\tdag\td'ag\tKamatz" << "line 3: no lesson from 1 to 4";
        // Seven columns are not enough: a meaning made of a single space counts as empty.
        QTest::newRow("no meaning") << "1\tדָּג\tדג\t \tdag\td'ag\tKamatz"
                                    << "line 3: a word without its spelling or meaning";
    }
    void aDamagedLineIsNamed()
    {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        const QString good = QStringLiteral("1\tגַּג\tגג\tdas Dach\tgag\tg'ag\tPatach, Dagesch");
        QString error;
        QVERIFY(!WordList::parse(QStringLiteral("# words\n") + good + u'\n' + line + u'\n', &error));
        QCOMPARE(error, fault);

        // Comments and blank lines add no word, and the signs are split at the comma without the
        // space after it.
        const auto words = WordList::parse(QStringLiteral("# words\n\n") + good + u'\n');
        QVERIFY(words && words->size() == 1);
        QCOMPARE(words->first().signs, (QStringList{QStringLiteral("Patach"), QStringLiteral("Dagesch")}));
    }

    void aLessonIsReachedWithAllItsLettersAndTheEarlierOnes_data()
    {
        QTest::addColumn<QString>("practised");
        QTest::addColumn<int>("reached");
        // The lessons end after 8, 15, 22 and 27 letters. A gap stops the count, so the third
        // group or the final forms bring nothing while an earlier group is incomplete.
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("the first octave but one") << "אבגדהוז" << 0;
        QTest::newRow("the first octave") << "אבגדהוזח" << 1;
        QTest::newRow("two octaves") << "אבגדהוזחטיכלמנס" << 2;
        QTest::newRow("the third without the second") << "אבגדהוזחעפצקרשת" << 1;
        QTest::newRow("22 letters") << "אבגדהוזחטיכלמנסעפצקרשת" << 3;
        QTest::newRow("all 27") << Hebrew::letters << 4;
        QTest::newRow("final forms alone") << "ךםןףץ" << 0;
    }
    void aLessonIsReachedWithAllItsLettersAndTheEarlierOnes()
    {
        QFETCH(QString, practised);
        QFETCH(int, reached);
        QCOMPARE(WordList::lessonReached(lettersOf(practised)), reached);
    }

    // The vowel signs page teaches every sign a word is written with, each
    // on a syllable that has it.
    void theVowelSignsAreTheWordsSigns()
    {
        const QList<VowelSign> &signs = VowelSigns::course();
        QStringList taught;
        for (const VowelSign &sign : signs)
            taught.append(sign.name);
        // Compares the order too, so moving a sign on the page means changing this list.
        QCOMPARE(taught, (QStringList{"Kamatz", "Patach", "Zere", "Segol", "Chirik", "Cholam", "Cholam male", "Kubutz",
                                      "Schuruk", "Schwa", "Dagesch", "Schin-Punkt", "Sin-Punkt"}));
        for (const Word &word : WordList::course())
            for (const QString &sign : word.signs)
                QVERIFY2(taught.contains(sign), qPrintable(word.pointed + u' ' + sign));
        for (const VowelSign &sign : signs)
            QVERIFY2(sign.example.size() >= 2 && !sign.sound.isEmpty() && !sign.phonemes.isEmpty(), qPrintable(sign.name));
        // The third column holds only a space, which must be refused like a missing value.
        QString error;
        QVERIFY(!VowelSigns::parse(QStringLiteral("# signs\nKamatz\tבָּ\t \tba\tb'a\n"), &error));
        QCOMPARE(error, QStringLiteral("line 2: an empty column"));
    }

    // A final form is a letter of its own: the words with צ are not those with ץ.
    void aWordContainsItsOwnLetters()
    {
        const Word tree{4, QStringLiteral("עֵץ"), QStringLiteral("עץ"), QStringLiteral("der Baum"),
                        QStringLiteral("ez"), QStringLiteral("'ets"), {QStringLiteral("Zere")}};
        QVERIFY(WordList::contains(tree, QStringLiteral("ץ")));
        QVERIFY(WordList::contains(tree, QStringLiteral("ע")));
        QVERIFY(!WordList::contains(tree, QStringLiteral("צ")));
        // QString::contains() finds an empty text in every string, so the empty letter needs an
        // answer of its own.
        QVERIFY(!WordList::contains(tree, QString()));
    }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_word_list.moc"
