// Mixed Hebrew and Latin lines keep their parts in their given order.
#include "widgets/reading_order.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

// Checks the order on screen by laying the text out and measuring it, as the order of characters
// in the string says nothing about where Hebrew ends up.
class TestReadingOrder : public QObject
{
    Q_OBJECT

    static QTextLine laidOut(QTextLayout &layout)
    {
        // Lines may be created only between beginLayout() and endLayout(). The returned line
        // refers to the layout's data, so the caller must keep the layout alive while measuring.
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough to keep every test text on one line. A wrapped part would start again at the
        // left edge and spoil the comparison.
        line.setLineWidth(10000);
        layout.endLayout();
        return line;
    }

    // Where the middle of the character at `i` stands on screen.
    static qreal middleOf(const QTextLine &line, int i)
    {
        // In Hebrew the leading edge of a character lies to the right of its trailing edge. The
        // mean of both is the same place for either direction.
        return (line.cursorToX(i, QTextLine::Leading) + line.cursorToX(i, QTextLine::Trailing)) / 2;
    }

    // The left edge of a part of the line, as the leftmost middle of its characters.
    static qreal leftOf(const QString &shown, const QString &part)
    {
        QTextLayout layout(shown, QFont());
        const QTextLine line = laidOut(layout);
        // Takes the first occurrence, so a part must not also appear inside an earlier part of the
        // line.
        const int from = int(shown.indexOf(part));
        // Starts far beyond the line width of 10000, so the first character measured always
        // replaces it.
        qreal left = 1e9;
        for (int i = from; i < from + part.size(); ++i)
            left = std::min(left, middleOf(line, i));
        return left;
    }

private slots:
    void partsStandInTheirOrder_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("Hebrew first") << QStringLiteral("וו - W - 6") << QStringList({"וו", "W", "6"});
        QTest::newRow("Hebrew last") << QStringLiteral("W - 6 - וו") << QStringList({"W", "6", "וו"});
        QTest::newRow("Hebrew between") << QStringLiteral("B - בית - 2") << QStringList({"B", "בית", "2"});
        QTest::newRow("Hebrew only") << QStringLiteral("בית - גימל") << QStringList({"בית", "גימל"});
        QTest::newRow("number after Hebrew") << QStringLiteral("וו - 6 - W") << QStringList({"וו", "6", "W"});
    }

    void partsStandInTheirOrder()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, parts);
        const QString shown = ReadingOrder::inOrder(line);
        // With every left-to-right mark (U+200E) taken out the line must be the original again, so
        // inOrder() may add such marks but change nothing else.
        QCOMPARE(QString(shown).remove(QChar(0x200E)), line);
        // Comparing each part with its left neighbour is enough: if every pair is in order, the
        // whole line is.
        for (int i = 1; i < parts.size(); ++i)
            QVERIFY2(leftOf(shown, parts[i - 1]) < leftOf(shown, parts[i]),
                     qPrintable(parts[i - 1] + " should stand left of " + parts[i]));
    }

    void hebrewWordStillReadsRightToLeft()
    {
        // "בית": the cursor after its first letter stands right of the
        // cursor after its second.
        const QString shown = ReadingOrder::inOrder(QStringLiteral("B - בית - 2"));
        QTextLayout layout(shown, QFont());
        const QTextLine line = laidOut(layout);
        const int bet = int(shown.indexOf(QStringLiteral("ב")));
        // Each further Hebrew letter moves the cursor to the left, so the position after one
        // letter is the larger x. The marks must order the parts without turning the word itself.
        QVERIFY(line.cursorToX(bet + 1) > line.cursorToX(bet + 2));
    }

    void latinLineIsLeftAlone()
    {
        // Compared without removing marks, so text with no Hebrew must come back with nothing
        // added.
        QCOMPARE(ReadingOrder::inOrder(QStringLiteral("A - 1 - Rind")), QStringLiteral("A - 1 - Rind"));
        QCOMPARE(ReadingOrder::inOrder(QString()), QString());
    }
};

// Written out because fonts and text layout need a QGuiApplication, which has to exist before the
// first QFont is made.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestReadingOrder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reading_order.moc"
