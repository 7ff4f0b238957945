// Facts about the Hebrew script that pages and generators rely on.
#include "globals/hebrew.h"

#include <QTest>

// Both functions take a string, so the tests also cover empty and longer strings. A Hebrew letter
// behind a Latin one does not make a text Hebrew, and a final form must be a single character.
class TestHebrew : public QObject
{
    Q_OBJECT

private slots:
    // Two separate ranges count as Hebrew: the block from alef on, and the presentation forms up
    // to U+FB4F. The dash, the low quote and the euro sign lie between them, so a test for "not
    // below alef" alone would wrongly accept them.
    void isHebrewText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hebrew");
        QTest::newRow("alef") << "א" << true;
        QTest::newRow("final tsadi") << "ץ" << true;
        QTest::newRow("hebrew word") << "בית" << true;
        QTest::newRow("geresh") << QString(QChar(0x05F3)) << true;
        QTest::newRow("presentation form shin with dot") << QString(QChar(0xFB2A)) << true;
        QTest::newRow("last presentation form") << QString(QChar(0xFB4F)) << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("latin") << "Aleph" << false;
        QTest::newRow("digit") << "400" << false;
        QTest::newRow("umlaut") << "Öffnung" << false;
        // Points lie below alef and start no word.
        QTest::newRow("point before letter") << QString(QChar(0x05B0)) + "א" << false;
        QTest::newRow("latin then hebrew") << "Aא" << false;
        // Above the Hebrew block, yet not Hebrew.
        QTest::newRow("dash") << "– Haus" << false;
        QTest::newRow("low quote") << "„Haus“" << false;
        QTest::newRow("euro") << "€" << false;
        QTest::newRow("arabic") << "ا" << false;
        QTest::newRow("after presentation forms") << QString(QChar(0xFB50)) << false;
    }
    void isHebrewText()
    {
        QFETCH(QString, text);
        QFETCH(bool, hebrew);
        QCOMPARE(Hebrew::isHebrewText(text), hebrew);
    }

    void lettersAndFinalForms()
    {
        QCOMPARE(Hebrew::letters.size(), 27);
        QStringList finals;
        // The final forms are collected in list order, so the comparison below checks their
        // sequence as well as their number.
        for (const QChar c : Hebrew::letters) {
            QVERIFY(Hebrew::isHebrewText(QString(c)));
            if (Hebrew::isFinalForm(QString(c)))
                finals.append(QString(c));
        }
        // The five final forms close the list, after the 22 letters.
        QCOMPARE(finals.join(QString()), QStringLiteral("ךםןףץ"));
        QVERIFY(Hebrew::letters.endsWith(Hebrew::finalForms));
        // The ordinary form of a final letter, an empty string, two final forms together and a
        // Latin letter.
        for (const char *notOne : {"כ", "", "ךם", "K"})
            QVERIFY(!Hebrew::isFinalForm(QString::fromUtf8(notOne)));
    }
};

QTEST_GUILESS_MAIN(TestHebrew)
#include "tst_hebrew.moc"
