// The writing judge: one traced stroke, a traced letter, a letter written
// from memory, and attempts that cannot be judged.
#include "game/stroke_data.h"
#include "game/writing_judge.h"
#include "globals/hebrew.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <limits>

using namespace WritingJudge;

namespace {
// The letter's own strokes moved by a transform about the letter's centre.
Strokes transformed(const Strokes &strokes, double scale, double degrees, QPointF shift = {})
{
    // Scales and turns about the fixed centre first and shifts last, so the shift is not scaled
    // with the letter. As y grows upwards in the stroke data, positive degrees turn anticlockwise:
    // at 90 degrees and scale 1, (640, 800) lands on (540, 700).
    const double a = qDegreesToRadians(degrees);
    const QPointF c(640, 700);
    Strokes out;
    for (const Stroke &s : strokes) {
        Stroke t;
        for (const QPointF &p : s) {
            const QPointF d = (p - c) * scale;
            t.append(c + shift + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a)));
        }
        out.append(t);
    }
    return out;
}

// Works on its own copy. The points stay where they are and only their order changes, so a verdict
// that differs can come from the direction alone.
Stroke reversedStroke(Stroke s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

// Wobbles every point a little, the same way on every run.
Stroke wobbled(const Stroke &s, double amount)
{
    // Sine and cosine of the index stand in for random noise, so a failure can be repeated.
    // Neither coordinate moves by more than the given amount.
    Stroke out = resample(s, 60);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] += QPointF(std::sin(i * 1.7) * amount, std::cos(i * 2.3) * amount);
    return out;
}
} // namespace

class TestWritingJudge : public QObject
{
    Q_OBJECT

private slots:
    void resampleSpacesPointsEvenly()
    {
        // The path is 40 long, so five points leave four gaps of 10: (0,0), (10,0), (10,10),
        // (10,20), (10,30). The corner falls on a point, which is why straight distances can be
        // compared with 10 below.
        const Stroke l{{0, 0}, {10, 0}, {10, 30}};
        const Stroke r = resample(l, 5);
        QCOMPARE(r.size(), 5);
        QCOMPARE(r.first(), QPointF(0, 0));
        QCOMPARE(r.last(), QPointF(10, 30));
        for (int i = 1; i < r.size(); ++i)
            QVERIFY(std::abs(QLineF(r.at(i - 1), r.at(i)).length() - 10) < 1e-9);
        QCOMPARE(length(l), 40.0);
    }

    // One stroke while tracing, against the stroke in its place.
    void tracedStroke_data()
    {
        QTest::addColumn<QString>("letter");
        // The place in the writing order that the stroke is judged against, counted from 0. For ה
        // that is 0 the roof, 1 the right leg and 2 the left leg.
        QTest::addColumn<int>("index");
        QTest::addColumn<Stroke>("drawn");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("reason");
        const Strokes he = StrokeData::of(QStringLiteral("ה"));
        const Strokes shin = StrokeData::of(QStringLiteral("ש"));
        const Strokes samech = StrokeData::of(QStringLiteral("ס"));
        const Strokes yod = StrokeData::of(QStringLiteral("י"));
        // A right stroke goes with an empty reason, so the text for "no fault" is checked too.
        QTest::newRow("as in the data") << "ה" << 0 << he.at(0) << true << "";
        QTest::newRow("wobbly, few points") << "ש" << 1 << wobbled(shin.at(1), 25) << true << "";
        QTest::newRow("right leg of ה backwards") << "ה" << 1 << reversedStroke(he.at(1)) << false << "falsche Richtung";
        QTest::newRow("roof backwards") << "ה" << 0 << reversedStroke(he.at(0)) << false << "falsche Richtung";
        QTest::newRow("ס round the other way") << "ס" << 0 << reversedStroke(samech.at(0)) << false << "falsche Richtung";
        QTest::newRow("small י backwards") << "י" << 0 << reversedStroke(yod.at(0)) << false << "falsche Richtung";
        // Starts where the roof starts and runs the right way, so only its length can be at fault.
        QTest::newRow("first third of the roof") << "ה" << 0 << Stroke{he.at(0).first(), {500, 1190}} << false << "zu kurz";
        // A well-drawn stroke of the same letter is still wrong out of its turn: tracing keeps the
        // order of the strokes.
        QTest::newRow("left leg drawn first") << "ה" << 0 << he.at(2) << false << "an der falschen Stelle";
        QTest::newRow("right leg where the left one goes") << "ה" << 2 << he.at(1) << false << "an der falschen Stelle";
        QTest::newRow("shin's right arm for its middle") << "ש" << 1 << shin.at(0) << false << "an der falschen Stelle";
        // The helper takes whole letters, so the single stroke is wrapped in a list and taken out
        // again. The shift of 900 keeps its shape and direction.
        QTest::newRow("far off") << "ה" << 1 << transformed({he.at(1)}, 1, 0, {900, 0}).first() << false << "an der falschen Stelle";
        // The left leg of ח lies where ה's does, but runs from the roof.
        QTest::newRow("another letter's stroke") << "ה" << 2 << StrokeData::of(QStringLiteral("ח")).at(2) << false
                                                 << "an der falschen Stelle";
    }

    void tracedStroke()
    {
        QFETCH(QString, letter);
        QFETCH(int, index);
        QFETCH(Stroke, drawn);
        QFETCH(bool, right);
        QFETCH(QString, reason);
        // The fetched variable "reason" hides the function of the same name, hence the qualified
        // call below.
        const StrokeVerdict v = judgeStroke(drawn, StrokeData::of(letter), index);
        QCOMPARE(v.right, right);
        QCOMPARE(WritingJudge::reason(v.fault), reason);
    }

    // Whole letters, traced and from memory, for every letter.
    void wholeLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<Strokes>("drawn");
        QTest::addColumn<int>("tracedRight"); // 1 right, 0 wrong, -1 does not say
        QTest::addColumn<bool>("rememberedRight");
        // Traced letters follow the letter shown, so they change little;
        // from memory the size and place are the learner's.
        for (const QChar c : Hebrew::letters) {
            const QString letter(c);
            const Strokes s = StrokeData::of(letter);
            // Put in front of each row's name so that a failing row tells which letter it was.
            const QByteArray name = Hebrew::letterName(letter).toUtf8();
            QTest::newRow(name + " as in the data") << letter << s << 1 << true;
            // Scaling by 0.93 brings a point 500 from the centre 35 closer, and the shift comes on
            // top. Tracing has to put up with both together.
            QTest::newRow(name + " a little smaller, moved") << letter << transformed(s, 0.93, 0, {30, -20}) << 1 << true;
            QTest::newRow(name + " a little larger, turned") << letter << transformed(s, 1.06, 4) << 1 << true;
            QTest::newRow(name + " much larger, turned") << letter << transformed(s, 1.2, -8) << -1 << true;
            // The shape is unchanged and only the place is wrong, so the two judgements must part
            // here: tracing refuses it, memory accepts it.
            QTest::newRow(name + " beside the letter shown") << letter << transformed(s, 1, 0, {500, -300}) << 0 << true;
            Strokes backwards = s;
            // Changes the copy only, as the rows below still need the untouched strokes.
            backwards.last() = reversedStroke(backwards.last());
            // From memory the direction does not count.
            QTest::newRow(name + " last stroke backwards") << letter << backwards << 0 << true;
            Strokes extra = s;
            // A long stroke to the right of the letter. It spoils both judgements, so a surplus
            // stroke may not be ignored from memory either.
            extra.append(Stroke{{1500, 1400}, {1700, 200}});
            QTest::newRow(name + " with a stroke beside it") << letter << extra << 0 << false;
            // For a letter of one stroke the first stroke is the whole letter and would be right,
            // so the row is left out.
            if (s.size() > 1)
                QTest::newRow(name + " first stroke only") << letter << s.mid(0, 1) << 0 << false;
        }
        // Pairs that look alike: resembling the letter asked for is not enough, in either
        // judgement.
        QTest::newRow("ב written for כ") << "כ" << StrokeData::of(QStringLiteral("ב")) << 0 << false;
        QTest::newRow("ר written for ד") << "ד" << StrokeData::of(QStringLiteral("ר")) << 0 << false;
        QTest::newRow("ן written for ו") << "ו" << StrokeData::of(QStringLiteral("ן")) << 0 << false;
        QTest::newRow("ם written for ס") << "ס" << StrokeData::of(QStringLiteral("ם")) << 0 << false;
        // ה and ח differ in the left leg's top: free below the roof, or joined to it.
        Strokes heJoined = StrokeData::of(QStringLiteral("ה"));
        // This leg starts at 1170, up at the roof, whereas the one given to ח below starts at 760.
        // Each takes on the feature of the other letter and must no longer pass as its own.
        heJoined[2] = Stroke{{285, 1170}, {270, 900}, {250, 600}, {240, 460}, {250, 220}, {230, 120}, {190, 80}};
        QTest::newRow("ה with its left leg up to the roof") << "ה" << heJoined << 0 << false;
        Strokes chetFree = StrokeData::of(QStringLiteral("ח"));
        chetFree[2] = Stroke{{260, 760}, {240, 600}, {230, 450}, {240, 270}, {220, 130}};
        QTest::newRow("ח with its left leg free of the roof") << "ח" << chetFree << 0 << false;
        // Its leg's top high, the gap narrow, the ends overshot, and still a ה.
        Strokes heHigh = StrokeData::of(QStringLiteral("ה"));
        // Prepending and appending lengthen the strokes at their ends and leave their number and
        // order as they were.
        heHigh[2].prepend(QPointF(290, 950));
        heHigh[0].prepend(QPointF(150, 1480));
        heHigh[1].append(QPointF(1070, -20));
        // About the centre at 700 the leg's top at 950 comes to 912.5 or 987.5, and the letter
        // must be recognised at both sizes. Tracing is left open with -1.
        for (const double scale : {0.85, 1.15})
            QTest::newRow("ה, its left leg up to 950, scaled " + QByteArray::number(scale))
                << "ה" << transformed(heHigh, scale, 0) << -1 << true;
        // Turns of 4 and 8 degrees are accepted above, but a quarter turn is not: the recognition
        // must not disregard how the letter stands.
        QTest::newRow("turned on its side") << "א" << transformed(StrokeData::of(QStringLiteral("א")), 1, 90) << 0 << false;
    }

    void wholeLetter()
    {
        QFETCH(QString, letter);
        QFETCH(Strokes, drawn);
        QFETCH(int, tracedRight);
        QFETCH(bool, rememberedRight);
        // Rules out an attempt that cannot be judged, which would make the verdicts below
        // meaningless.
        QVERIFY(!unusable(drawn));
        if (tracedRight >= 0)
            QCOMPARE(judgeTrace(drawn, StrokeData::of(letter)).right, tracedRight == 1);
        // The failure message names the two closest letters with their distances, which shows how
        // narrowly the recognition went wrong.
        const MemoryVerdict m = judgeFromMemory(drawn, letter);
        QVERIFY2(m.right == rememberedRight,
                 qPrintable(QStringLiteral("recognised %1 at %2; %3 at %4")
                                .arg(m.recognised)
                                .arg(m.ranking.value(0).distance)
                                .arg(m.ranking.value(1).letter)
                                .arg(m.ranking.value(1).distance)));
        // The ranking lists the whole alphabet with the final forms, not just the likely
        // candidates.
        QCOMPARE(m.ranking.size(), Hebrew::letters.size());
    }

    void tracingCountsMissingAndExtraStrokes()
    {
        // Leaving out the last stroke keeps the others in their places, so both are still right
        // one by one while the letter as a whole is not.
        const Strokes he = StrokeData::of(QStringLiteral("ה"));
        const TraceVerdict missing = judgeTrace(he.mid(0, 2), he);
        QVERIFY(!missing.right);
        QCOMPARE(missing.missing, 1);
        QVERIFY(missing.strokes.at(0).right && missing.strokes.at(1).right);
        Strokes more = he;
        // The fourth stroke copies a good one, yet has no place left in the letter. It still gets
        // a verdict of its own, so there is one for each stroke drawn.
        more.append(he.at(2));
        const TraceVerdict extra = judgeTrace(more, he);
        QVERIFY(!extra.right);
        QCOMPARE(extra.missing, 0);
        QCOMPARE(extra.strokes.size(), 4);
        QVERIFY(!extra.strokes.at(3).right);
    }

    void badInputIsNamed_data()
    {
        QTest::addColumn<Strokes>("attempt");
        QTest::addColumn<QString>("message");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("empty") << Strokes{} << "no strokes";
        // The expected texts are fragments of the message. Strokes are counted from 1 in it, so
        // the second stroke is "stroke 2".
        QTest::newRow("one point") << Strokes{{{1, 1}, {5, 5}}, {{3, 3}}} << "stroke 2 has 1 point";
        // The inner braces make one stroke without points, unlike the attempt without strokes
        // above.
        QTest::newRow("empty stroke") << Strokes{{}} << "stroke 1 has 0 point";
        QTest::newRow("NaN") << Strokes{{{1, 1}, {nan, 5}}} << "not a number";
        QTest::newRow("infinite") << Strokes{{{1, 1}, {inf, 5}}} << "not a number";
        // A finite number, so a test for NaN and infinity lets it through and the range needs its
        // own check.
        QTest::newRow("1e30") << Strokes{{{1, 1}, {1e30, 5}}} << "far outside";
        // Has points enough, but its length is 0.
        QTest::newRow("still") << Strokes{{{7, 7}, {7, 7}, {7, 7}}} << "does not move";
        Stroke many;
        // x and y both stay between 0 and 999 and successive points differ, so nothing but their
        // number is wrong.
        for (int i = 0; i < 100000; ++i)
            many.append(QPointF(i % 1000, i / 100));
        QTest::newRow("100 000 points") << Strokes{many} << "more than";
    }

    void badInputIsNamed()
    {
        QFETCH(Strokes, attempt);
        QFETCH(QString, message);
        // Holds a value only for an unusable attempt, so it is checked before the message is read
        // from it.
        const auto why = unusable(attempt);
        QVERIFY(why);
        QVERIFY2(why->contains(message), qPrintable(*why));
    }
};

QTEST_MAIN(TestWritingJudge)
#include "tst_writing_judge.moc"
