// The vowel signs the course teaches, in its Hebrew font: each one shaped
// onto its letter by the font itself (no fallback font, no empty box, no
// dotted circle for a mark without a letter) and drawn as a mark: ink on
// or under the letter that takes no room of its own.
#include "game/word_list.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// The course font in this clone, from the build.
extern const char KORVALIN_EZRA_FONT[];

namespace {
constexpr int pixelSize = 96;

struct Shaped
{
    QList<quint32> glyphs;
    QStringList families;
    qreal advance = 0;
};

QFont ezra(const QString &family)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

Shaped shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped shaped;
    shaped.advance = line.naturalTextWidth();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        shaped.glyphs += run.glyphIndexes();
        shaped.families.append(run.rawFont().familyName());
    }
    return shaped;
}

// Black ink on white, the text's origin at the same place every time.
QImage draw(const QString &text, const QFont &font)
{
    QImage image(3 * pixelSize, 2 * pixelSize, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(pixelSize, 1.3 * pixelSize), text);
    return image;
}

QRect inkBox(const QImage &image, const QImage *without = nullptr)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = qGray(image.pixel(x, y)) < 128;
            const bool before = without && qGray(without->pixel(x, y)) < 128;
            if (ink && !before)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}
} // namespace

class TestVowelMarks : public QObject
{
    Q_OBJECT

    QString m_family;
    quint32 m_dottedCircle = 0;

private slots:
    void initTestCase()
    {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(KORVALIN_EZRA_FONT));
        QVERIFY(id >= 0);
        m_family = QFontDatabase::applicationFontFamilies(id).value(0);
        const QRawFont raw = QRawFont::fromFont(ezra(m_family), QFontDatabase::Hebrew);
        QVERIFY(raw.isValid());
        m_dottedCircle = raw.glyphIndexesForString(QString(QChar(0x25CC))).value(0);
    }

    void eachSignIsAMarkOnItsLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("mark");
        const auto row = [](const char *name, const char *letter, char16_t mark) {
            QTest::newRow(name) << QString::fromUtf8(letter) << QString(QChar(mark));
        };
        row("Kamatz", "ב", 0x05B8);
        row("Patach", "ב", 0x05B7);
        row("Zere", "ב", 0x05B5);
        row("Segol", "ב", 0x05B6);
        row("Chirik", "ב", 0x05B4);
        row("Cholam", "ב", 0x05B9);
        row("Cholam male", "ו", 0x05B9);
        row("Kubutz", "ב", 0x05BB);
        row("Schuruk", "ו", 0x05BC);
        row("Schwa", "ב", 0x05B0);
        row("Dagesch in Bet", "ב", 0x05BC);
        row("Dagesch in Kaf", "כ", 0x05BC);
        row("Dagesch in Pe", "פ", 0x05BC);
        row("Schin-Punkt", "ש", 0x05C1);
        row("Sin-Punkt", "ש", 0x05C2);
    }
    void eachSignIsAMarkOnItsLetter()
    {
        QFETCH(QString, letter);
        QFETCH(QString, mark);
        const QFont font = ezra(m_family);
        QVERIFY(QRawFont::fromFont(font, QFontDatabase::Hebrew).supportsCharacter(mark.at(0)));

        const Shaped alone = shape(letter, font), pointed = shape(letter + mark, font);
        QCOMPARE(pointed.families, QStringList{m_family});
        QVERIFY(!pointed.glyphs.isEmpty());
        for (const quint32 glyph : pointed.glyphs) {
            QVERIFY2(glyph != 0, "an empty box");
            QVERIFY2(glyph != m_dottedCircle, "a dotted circle");
        }
        // A mark takes no room of its own beside the letter (the font draws
        // some pointed letters as a glyph of their own, a little narrower or wider).
        QVERIFY2(qAbs(pointed.advance - alone.advance) < 0.1 * alone.advance,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(pointed.advance).arg(alone.advance)));

        // Its ink is there, and on, over or under the letter.
        const QImage base = draw(letter, font), both = draw(letter + mark, font);
        const QRect letterBox = inkBox(base), markBox = inkBox(both, &base);
        QVERIFY2(!markBox.isEmpty(), "no ink for the mark");
        const int slack = letterBox.width() / 4;
        QVERIFY2(markBox.left() >= letterBox.left() - slack && markBox.right() <= letterBox.right() + slack,
                 qPrintable(QStringLiteral("mark %1..%2, letter %3..%4")
                                .arg(markBox.left()).arg(markBox.right()).arg(letterBox.left()).arg(letterBox.right())));
        QVERIFY(markBox.width() < letterBox.width());
    }

    // Every word of the list is shaped by the font alone: no box, no circle.
    void everyWordIsShapedByTheFont()
    {
        const QFont font = ezra(m_family);
        QVERIFY(!WordList::course().isEmpty());
        for (const Word &word : WordList::course()) {
            const Shaped shaped = shape(word.pointed, font);
            QVERIFY2(shaped.families == QStringList{m_family}, qPrintable(word.pointed));
            for (const quint32 glyph : shaped.glyphs)
                QVERIFY2(glyph != 0 && glyph != m_dottedCircle, qPrintable(word.pointed));
        }
    }
};

QTEST_MAIN(TestVowelMarks)
#include "tst_vowel_marks.moc"
