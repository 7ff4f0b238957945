// The course's strokes against the course font: each stroke lies on the
// letter's ink, and together they cover the letter.
#include "glyph_ink.h"

#include "game/stroke_data.h"
#include "globals/hebrew.h"

#include <QFile>
#include <QTest>

// The course font in this clone, from the build.
extern const char KORVALIN_EZRA_FONT[];

namespace {
// Ink widened by this many pixels (at 256 px to the em) still counts as ink.
constexpr double widenPixels = 4;
// A skeleton pixel this close to a stroke is covered by it.
constexpr double reachPixels = 10;

// Projects p onto the line and clamps to the segment, so beyond an end the distance is to that
// end. For a = (0,0), b = (10,0) and p = (13,4), t is 1.3, clamped to 1, and the distance 5. Two
// equal points have no direction; t = 0 then measures to the point itself.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Points every pixel along the stroke, on the image.
QList<QPointF> samples(const GlyphInk &font, const Stroke &stroke)
{
    QList<QPointF> out;
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        const QPointF a = font.toImage(stroke.at(i - 1)), b = font.toImage(stroke.at(i));
        // Rounding up keeps the steps at one pixel or less: a length of 10.4 gives 11 steps. The
        // minimum of 1 keeps a segment of no length from dividing by zero.
        const int steps = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()))));
        // Stops short of b, which the next segment adds as its start, so a joint counts once in
        // the shares taken later.
        for (int s = 0; s < steps; ++s)
            out.append(a + (b - a) * (double(s) / steps));
    }
    // The end of the last segment, which the loop leaves out. The stroke must not be empty here.
    out.append(font.toImage(stroke.last()));
    return out;
}
} // namespace

class TestStrokeData : public QObject
{
    Q_OBJECT

private slots:
    // If a check fails here, Qt Test skips the test functions, so none of them runs on an
    // unreadable font.
    void initTestCase()
    {
        QVERIFY2(m_font.isValid(), "the course font cannot be read");
        QCOMPARE(m_font.unitsPerEm(), 2048.0);
        QCOMPARE(StrokeData::course().size(), Hebrew::letters.size());
    }

    void strokesLieOnTheInk_data()
    {
        QTest::addColumn<QString>("letter");
        for (const QChar letter : Hebrew::letters)
            QTest::newRow(qPrintable(Hebrew::letterName(letter))) << QString(letter);
    }

    void strokesLieOnTheInk()
    {
        QFETCH(QString, letter);
        const QImage ink = m_font.ink(letter, widenPixels);
        const Strokes strokes = StrokeData::of(letter);
        // Without strokes the loop below would check nothing and the letter would pass.
        QVERIFY(!strokes.isEmpty());
        // Each stroke is judged alone, so a long good one can't hide a short one beside the
        // letter.
        for (qsizetype s = 0; s < strokes.size(); ++s) {
            const QList<QPointF> points = samples(m_font, strokes.at(s));
            int onInk = 0;
            for (const QPointF &p : points) {
                const QPoint px = p.toPoint();
                // A point outside the image counts as off the ink; the bounds are tested first
                // because pixel() needs a valid position.
                onInk += ink.rect().contains(px) && qGray(ink.pixel(px)) < 128;
            }
            const double share = double(onInk) / points.size();
            // Of 200 points, 10 may miss the ink.
            QVERIFY2(share >= 0.95, qPrintable(QStringLiteral("stroke %1: %2 % of its points on the ink")
                                                   .arg(s + 1).arg(share * 100, 0, 'f', 1)));
        }
    }

    void strokesCoverTheLetter_data() { strokesLieOnTheInk_data(); }

    // The other direction: strokes may all lie on the ink and still leave out a part of the
    // letter. The skeleton comes from the ink without widening, and a pixel counts as covered by
    // whichever stroke is near.
    void strokesCoverTheLetter()
    {
        QFETCH(QString, letter);
        const QImage bones = skeleton(m_font.ink(letter));
        // In image pixels, like the skeleton, so reachPixels applies directly.
        QList<QPair<QPointF, QPointF>> segments;
        for (const Stroke &stroke : StrokeData::of(letter))
            for (qsizetype i = 1; i < stroke.size(); ++i)
                segments.append({m_font.toImage(stroke.at(i - 1)), m_font.toImage(stroke.at(i))});
        int total = 0, covered = 0;
        QList<QPoint> missed;
        for (int y = 0; y < bones.height(); ++y)
            for (int x = 0; x < bones.width(); ++x) {
                if (qGray(bones.pixel(x, y)) >= 128)
                    continue;
                ++total;
                // The middle of the pixel, not its corner.
                const QPointF p(x + 0.5, y + 0.5);
                const bool near = std::any_of(segments.cbegin(), segments.cend(), [&](const auto &s) {
                    return distanceToSegment(p, s.first, s.second) <= reachPixels;
                });
                covered += near;
                // Five places are enough to find the gap. They are turned back into font units,
                // the units the strokes are written in.
                if (!near && missed.size() < 5)
                    missed.append(m_font.toFontUnits(p).toPoint());
            }
        // A blank or nearly blank skeleton would prove nothing, and an empty one would make the
        // share below 0 / 0.
        QVERIFY(total > 50);
        const double share = double(covered) / total;
        QString where;
        for (const QPoint &m : missed)
            where += QStringLiteral(" %1,%2").arg(m.x()).arg(m.y());
        QVERIFY2(share >= 0.90, qPrintable(QStringLiteral("%1 % of the skeleton covered; missed e.g.%2")
                                               .arg(share * 100, 0, 'f', 1)
                                               .arg(where)));
    }

    // The file's form: what a slip of the author's pen gives.
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QFile file(QStringLiteral(":/korvalin/content/strokes.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The rows damage the real file, so the text around the fault is what the course uses.
        // Lines added at the end come after its last letter.
        const QString good = QString::fromUtf8(file.readAll());
        QTest::newRow("stroke before a letter") << QStringLiteral("- 1,2 3,4\n") + good << "line 1: a stroke before any letter";
        QTest::newRow("one point") << good + QStringLiteral("\n- 5,5\n") << "a stroke needs two points";
        QTest::newRow("not a point") << good + QStringLiteral("\n- 5,5 6;7\n") << "\"6;7\" is not a point";
        // Qt's own conversion accepts "nan" as a number, so a successful conversion isn't enough
        // to take the point.
        QTest::newRow("not a number") << good + QStringLiteral("\n- 5,5 nan,7\n") << "\"nan,7\" is not a point";
        QTest::newRow("letter twice") << good + QStringLiteral("\nא\n- 1,1 2,2\n") << "א comes twice";
        QTest::newRow("latin letter") << QStringLiteral("A\n") + good << "\"A\" is neither";
        QString withoutShin = good;
        // Turns the letter's heading into a comment. This needs the heading spelled exactly so,
        // both spaces included; otherwise nothing is replaced, the text parses and the row fails.
        withoutShin.replace(QStringLiteral("ש  # Schin"), QStringLiteral("# ש left out"));
        QTest::newRow("letter missing") << withoutShin << "ש has no strokes";
    }

    void damagedFileIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString message;
        QVERIFY(!StrokeData::parse(text, &message));
        // Looks for a part of the message, so rows can leave out the line number.
        QVERIFY2(message.contains(error), qPrintable(message));
    }

private:
    // Read once for all rows. QTEST_MAIN creates the application before this object, so the font
    // is loaded with Qt's GUI side already up.
    GlyphInk m_font{QString::fromUtf8(KORVALIN_EZRA_FONT)};
};

QTEST_MAIN(TestStrokeData)
#include "tst_stroke_data.moc"
