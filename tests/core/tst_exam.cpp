// The exam's composition: every letter, every aspect and both directions over
// two exams, options from the letter's octave with exactly one right, values
// shared between letters, the grade thresholds, the stored draw.
#include "support/fixture.h"

#include "game/exam_composer.h"

#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace Fixture;

namespace {
const ExamLetter *find(const QList<ExamLetter> &letters, const QString &letter)
{
    for (const ExamLetter &l : letters)
        if (l.letter == letter)
            return &l;
    return nullptr;
}

// The letters an option stands for: the option itself for a letter, or the
// letters with that value.
QList<const ExamLetter *> lettersBehind(const QList<ExamLetter> &letters, const ExamQuestion &q, const QString &option)
{
    QList<const ExamLetter *> behind;
    for (const ExamLetter &l : letters)
        if (q.direction == ExamDirection::valueToLetter ? l.letter == option : l.values.value(q.aspect) == option)
            behind.append(&l);
    return behind;
}

// Where a letter stands in the course; a final form in its base letter's place.
int placeOf(const QList<ExamLetter> &letters, const QString &option)
{
    const ExamLetter *l = find(letters, option);
    if (!l)
        return -1;
    for (int i = 0; l->finalForm && i < letters.size(); ++i)
        if (!letters.at(i).finalForm
            && letters.at(i).values.value("lat_buchstabe") == l->values.value("lat_buchstabe"))
            return i;
    return int(l - letters.constData());
}

// Every rule of one question, against the letter data; "" when it keeps them.
QString faultOf(const QList<ExamLetter> &letters, const ExamQuestion &q, int optionCount)
{
    const ExamLetter *letter = find(letters, q.letter);
    if (!letter)
        return "unknown letter " + q.letter;
    if (!ExamComposer::aspectsOf(*letter).contains(q.aspect))
        return "aspect " + q.aspect + " asked of " + q.letter;
    const QString value = letter->values.value(q.aspect);
    const bool toValue = q.direction == ExamDirection::letterToValue;
    if (q.task != (toValue ? q.letter : value) || q.right != (toValue ? value : q.letter))
        return "task or right answer wrong for " + q.letter + " " + q.aspect;
    if (QSet<QString>(q.options.begin(), q.options.end()).size() != q.options.size())
        return "options repeat: " + q.options.join(",");
    if (optionCount > 0 && q.options.size() != optionCount)
        return QString("%1 options").arg(q.options.size());
    // Exactly one option is right by the letter data, not only by `right`.
    int right = 0;
    for (const QString &o : q.options) {
        const bool isRight = toValue ? o == value : find(letters, o) && find(letters, o)->values.value(q.aspect) == q.task;
        right += isRight ? 1 : 0;
    }
    if (right != 1 || !q.options.contains(q.right))
        return QString("%1 right options for %2 %3").arg(right).arg(q.letter, q.aspect);
    // Letters as options keep the octave's order, as in the quiz.
    for (int i = 1; !toValue && i < q.options.size(); ++i)
        if (placeOf(letters, q.options.at(i)) < placeOf(letters, q.options.at(i - 1)))
            return "letters out of order: " + q.options.join(",");
    // The options come from one octave: the letter's own, or for a final form
    // its base letter's.
    for (int octave : letter->octaves) {
        bool all = true;
        for (const QString &o : q.options) {
            bool inOctave = o == q.right;
            for (const ExamLetter *l : lettersBehind(letters, q, o))
                inOctave = inOctave || (!l->finalForm && l->octaves.contains(octave));
            all = all && inOctave;
        }
        if (all)
            return {};
    }
    return "options not of one octave: " + q.letter + " " + q.aspect + " " + q.options.join(",");
}

struct Coverage
{
    QSet<QString> letters, aspects;
    QHash<QString, QSet<ExamDirection>> directions;
    int toValue = 0, toLetter = 0;

    void add(const QList<ExamQuestion> &exam)
    {
        for (const ExamQuestion &q : exam) {
            letters.insert(q.letter);
            aspects.insert(q.aspect);
            directions[q.letter].insert(q.direction);
            (q.direction == ExamDirection::letterToValue ? toValue : toLetter) += 1;
        }
    }
};

ExamLetter letter(const QString &l, QList<int> octaves, QMap<QString, QString> values, bool finalForm = false)
{
    return ExamLetter{l, values, octaves, finalForm};
}
} // namespace

class TestExam : public QObject
{
    Q_OBJECT

    QList<ExamLetter> course;

    // One exam and the one before it: each alone has every letter and every
    // aspect and each direction in at least a third of its questions; together every letter in both
    // directions. Returns the first fault.
    QString checkPair(const QList<ExamQuestion> &before, const QList<ExamQuestion> &exam)
    {
        if (exam.size() != ExamComposer::questionCount)
            return QString("%1 questions").arg(exam.size());
        for (const ExamQuestion &q : exam)
            if (const QString fault = faultOf(course, q, 8); !fault.isEmpty())
                return fault;
        Coverage one;
        one.add(exam);
        if (one.letters.size() != 27 || one.aspects.size() != 7)
            return QString("%1 letters, %2 aspects").arg(one.letters.size()).arg(one.aspects.size());
        if (qMin(one.toValue, one.toLetter) < exam.size() / 3)
            return QString("directions %1 : %2").arg(one.toValue).arg(one.toLetter);
        if (before.isEmpty())
            return {};
        Coverage two;
        two.add(before);
        two.add(exam);
        for (auto it = two.directions.cbegin(); it != two.directions.cend(); ++it)
            if (it.value().size() != 2)
                return it.key() + " only one way over two exams";
        return {};
    }

private slots:
    void initTestCase()
    {
        useDatabase(assetFolder() + "/KorvalinTrainerDB.db");
        course = await(ExamComposer::fetchLetters());
        QCOMPARE(course.size(), 27);
        QCOMPARE(find(course, "ח")->octaves, QList<int>({1, 2}));
        QVERIFY(find(course, "ך")->finalForm);
        QCOMPARE(find(course, "ך")->octaves, QList<int>({2}));
        QCOMPARE(find(course, "א")->values.value("bedeutung"), QString("Rind"));
        QCOMPARE(find(course, "א")->values.size(), 7);
        QCOMPARE(ExamComposer::aspectsOf(*find(course, "ץ")),
                 QStringList({"lat_buchstabe", "zahl", "schreibweise", "symbolik_rot", "symbolik_blau"}));
    }

    void twoExamsFromOneSeed()
    {
        auto random = RandomSource::seeded(15);
        const QList<ExamQuestion> first = ExamComposer::compose(course, {}, *random);
        const QList<ExamQuestion> second = ExamComposer::compose(course, drawOf(first), *random);
        QCOMPARE(checkPair({}, first), QString());
        QCOMPARE(checkPair(first, second), QString());
        // Final forms are asked with the options of their base letter's
        // octave, the final form in its place: "ך" among octave 2.
        for (const ExamQuestion &q : first + second)
            if (q.letter == "ך" && q.direction == ExamDirection::valueToLetter) {
                QVERIFY(q.options.contains("ך"));
                QVERIFY(!q.options.contains("כ"));
                QVERIFY(q.options.contains("ל"));
            }
    }

    // Chains of exams from many seeds, each composed from the one before.
    void chainsOfExams()
    {
        int pairs = 0, repeatedPairs = 0;
        for (quint64 seed = 1; seed <= 150; ++seed) {
            auto random = RandomSource::seeded(seed);
            QList<ExamQuestion> before;
            for (int n = 0; n < 3; ++n) {
                const QList<ExamQuestion> exam = ExamComposer::compose(course, drawOf(before), *random);
                const QString fault = checkPair(before, exam);
                if (!fault.isEmpty())
                    QFAIL(qPrintable(QString("seed %1, exam %2: %3").arg(seed).arg(n).arg(fault)));
                QSet<QString> last;
                for (const ExamQuestion &q : before)
                    last.insert(q.letter + q.aspect);
                for (const ExamQuestion &q : exam)
                    if (!before.isEmpty()) {
                        ++pairs;
                        repeatedPairs += last.contains(q.letter + q.aspect) ? 1 : 0;
                    }
                before = exam;
            }
        }
        // A letter is asked about another aspect than last time; by chance
        // alone about one in six would repeat.
        qInfo("pairs repeated from the exam before: %d of %d", repeatedPairs, pairs);
        QVERIFY(repeatedPairs * 50 < pairs);
    }

    // Letters that share a value within their octave, a letter without any
    // octave and without a base letter: still exactly one right option.
    void sharedValues()
    {
        QList<ExamLetter> letters;
        for (int i = 0; i < 9; ++i) {
            QMap<QString, QString> values;
            for (const QString &key : ExamComposer::aspectKeys())
                values.insert(key, key.left(3) + QString::number(i % 4)); // letters 0, 4, 8 share every value
            letters.append(letter(QString(QChar(0x05D0 + i)), {1 + i / 5}, values));
        }
        QMap<QString, QString> lonely;
        for (const QString &key : ExamComposer::aspectKeys())
            lonely.insert(key, key + "-lonely");
        letters.append(letter("ץ", {}, lonely, true));

        for (quint64 seed = 1; seed <= 40; ++seed) {
            auto random = RandomSource::seeded(seed);
            const QList<ExamQuestion> exam = ExamComposer::compose(letters, {}, *random, 12);
            QCOMPARE(exam.size(), 12);
            for (const ExamQuestion &q : exam) {
                if (q.letter == "ץ") {
                    QVERIFY(q.aspect != "bedeutung" && q.aspect != "name");
                    QVERIFY(q.options.size() <= 8 && q.options.size() >= 2);
                    continue;
                }
                QCOMPARE(faultOf(letters, q, 0), QString());
            }
        }
    }

    void percent_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("26 of 30, 86.67") << 26 << 30 << 87;
        QTest::newRow("1 of 3, 33.33") << 1 << 3 << 33;
        QTest::newRow("1 of 8, 12.5: half up") << 1 << 8 << 13;
        QTest::newRow("183 of 200, 91.5: half up") << 183 << 200 << 92;
        QTest::newRow("457 of 1000, 45.7") << 457 << 1000 << 46;
        QTest::newRow("454 of 1000, 45.4") << 454 << 1000 << 45;
        QTest::newRow("all") << 30 << 30 << 100;
        QTest::newRow("none") << 0 << 30 << 0;
        QTest::newRow("nothing asked") << 0 << 0 << 0;
    }

    void percent()
    {
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(ExamGrading::percent(correct, total), percent);
    }

    // At each threshold: the share just below it that rounds up to it earns
    // the grade, the one that rounds down does not.
    void grades_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("grade");
        QTest::newRow("all") << 30 << 30 << 1;
        QTest::newRow("28 of 30, 93 %") << 28 << 30 << 1;
        QTest::newRow("92 % exactly") << 92 << 100 << 1;
        QTest::newRow("11 of 12, 91.67 -> 92") << 11 << 12 << 1;
        QTest::newRow("183 of 200, 91.5 -> 92") << 183 << 200 << 1;
        QTest::newRow("91 %") << 91 << 100 << 2;
        QTest::newRow("27 of 30, 90 %") << 27 << 30 << 2;
        QTest::newRow("81 % exactly") << 81 << 100 << 2;
        QTest::newRow("161 of 200, 80.5 -> 81") << 161 << 200 << 2;
        QTest::newRow("804 of 1000, 80.4 -> 80") << 804 << 1000 << 3;
        QTest::newRow("24 of 30, 80 %") << 24 << 30 << 3;
        QTest::newRow("67 % exactly") << 67 << 100 << 3;
        QTest::newRow("20 of 30, 66.67 -> 67") << 20 << 30 << 3;
        QTest::newRow("133 of 200, 66.5 -> 67") << 133 << 200 << 3;
        QTest::newRow("664 of 1000, 66.4 -> 66") << 664 << 1000 << 4;
        QTest::newRow("15 of 30, 50 %") << 15 << 30 << 4;
        QTest::newRow("99 of 200, 49.5 -> 50") << 99 << 200 << 4;
        QTest::newRow("494 of 1000, 49.4 -> 49") << 494 << 1000 << 5;
        QTest::newRow("14 of 30") << 14 << 30 << 5;
        QTest::newRow("9 of 30, 30 %") << 9 << 30 << 5;
        QTest::newRow("59 of 200, 29.5 -> 30") << 59 << 200 << 5;
        QTest::newRow("294 of 1000, 29.4 -> 29") << 294 << 1000 << 6;
        QTest::newRow("8 of 30") << 8 << 30 << 6;
        QTest::newRow("none right") << 0 << 30 << 6;
        QTest::newRow("nothing asked") << 0 << 0 << 6;
    }

    void grades()
    {
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(int, grade);
        QCOMPARE(ExamGrading::grade(correct, total), grade);
    }

    void thresholdsText()
    {
        QCOMPARE(ExamGrading::thresholdsText().replace(QChar(0xA0), ' '),
                 QString("1 ab 92 % · 2 ab 81 % · 3 ab 67 % · 4 ab 50 % · 5 ab 30 % · 6 darunter"));
        // Breaks only between grades.
        QCOMPARE(ExamGrading::thresholdsText().count(' '), 10);
    }

    // The record keeps the draw and the mistakes as JSON; a damaged entry is
    // skipped, not guessed.
    void storedDrawAndMistakes()
    {
        auto random = RandomSource::seeded(3);
        QList<ExamQuestion> exam = ExamComposer::compose(course, {}, *random);
        exam[0].picked = exam[0].right;
        exam[1].picked = exam[1].options.at(exam[1].options.indexOf(exam[1].right) == 0 ? 1 : 0);
        QJsonArray json = toJson(drawOf(exam));
        QCOMPARE(examDrawFromJson(json), drawOf(exam));
        json.append(QJsonObject{{"letter", "א"}, {"aspect", "zahl"}, {"direction", "sideways"}});
        json.append(QJsonObject{{"aspect", "zahl"}, {"direction", "letterToValue"}});
        json.append(42);
        QCOMPARE(examDrawFromJson(json), drawOf(exam));

        const QJsonArray mistakes = mistakesJson(exam);
        QCOMPARE(mistakes.size(), exam.size() - 1); // unanswered ones count as mistakes
        const QJsonObject m = mistakes.at(0).toObject();
        QCOMPARE(m.value("letter").toString(), exam[1].letter);
        QCOMPARE(m.value("task").toString(), exam[1].task);
        QCOMPARE(m.value("picked").toString(), exam[1].picked);
        QCOMPARE(m.value("right").toString(), exam[1].right);
    }
};

QTEST_GUILESS_MAIN(TestExam)
#include "tst_exam.moc"
