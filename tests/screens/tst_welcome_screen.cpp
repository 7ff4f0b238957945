// The letter cards of the start page: one card per letter, in the order of
// the letters' values, each with a picture the build produced and a tag of
// its own.
#include "widgets/picture_provider.h"
#include "support/fixture.h"
#include "screens/welcome/welcome_screen.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

// Checks the letter cards of the start page without opening a window. A card's file name is the
// key to everything else: cardImageNames() lists the names, and static helpers derive from each
// its picture path, its tag, its row picture's address and its spoken name. The path from
// cardPicture() serves both as a file below the asset folder and as the id handed to
// PictureProvider, whose decoding and size arithmetic are checked here too. The tests share no
// state and can run in any order.
class TestWelcomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void cardsFollowTheLetterValues()
    {
        const QStringList names = WelcomeScreenState().cardImageNames();
        QCOMPARE(names.size(), 27);
        // The number must be one non-zero digit with at most two zeros, which allows 27 values: 1
        // to 9, 10 to 90 and 100 to 900. With 27 names in strictly rising order, each value
        // therefore occurs exactly once, and 500 lands at index 22 (9 + 9 + 4).
        static const QRegularExpression pattern(QStringLiteral("^([1-9]0{0,2})-(End-)?[A-Z][a-z]+\\.jpg$"));
        int previous = 0;
        for (int i = 0; i < names.size(); ++i) {
            const auto match = pattern.match(names[i]);
            QVERIFY2(match.hasMatch(), qPrintable(names[i]));
            const int value = match.captured(1).toInt();
            QVERIFY2(value > previous, qPrintable(names[i]));
            previous = value;
            // Only the five final forms, 500 to 900, are "End-" cards.
            QCOMPARE(!match.captured(2).isEmpty(), i >= 22);
        }
        QCOMPARE(names.first(), QStringLiteral("1-Aleph.jpg"));
        QCOMPARE(names.last(), QStringLiteral("900-End-Zade.jpg"));
    }

    void everyCardHasAPictureAndATagOfItsOwn()
    {
        QSet<QString> tags;
        for (const QString &name : WelcomeScreenState().cardImageNames()) {
            const QString picture = Fixture::assetFolder() + u'/' + WelcomeScreenState::cardPicture(name);
            QVERIFY2(QFileInfo(picture).isFile(), qPrintable(picture));
            // The set swallows duplicates, so two cards sharing a tag would leave fewer than 27
            // entries below.
            tags.insert(WelcomeScreenState::heroTag(name));
        }
        QCOMPARE(tags.size(), 27);
        QCOMPARE(WelcomeScreenState::heroTag(QStringLiteral("5-He.jpg")), QStringLiteral("location-card-image-5-He.jpg"));
    }

    void rowPicturesAreDecodedAtTheSizeAsked()
    {
        PictureProvider provider;
        QSize size;
        const QString gimel = WelcomeScreenState::cardPicture(QStringLiteral("3-Gimel.jpg"));
        // The caller owns the returned factory, hence the unique_ptr; the picture's size comes
        // back through the second argument.
        std::unique_ptr<QQuickTextureFactory> card(provider.requestTexture(gimel, &size, QSize(160, 160)));
        QVERIFY(card);
        QCOMPARE(size, QSize(160, 160));
        QCOMPARE(card->textureSize(), QSize(160, 160));
        // image() holds the decoded pixels, so this proves the picture itself was scaled, not just
        // the size reported for it.
        QCOMPARE(card->image().size(), QSize(160, 160));
        QCOMPARE(WelcomeScreenState::cardRowPicture(QStringLiteral("3-Gimel.jpg")),
                 QStringLiteral("image://korvalinpictures/pics/korvalin_karten/3-Gimel.jpg"));
        // Only pictures inside the asset folder, and only those that exist.
        for (const char *id : {"pics/../../letters.sql", "/etc/hostname", "pics//x.jpg", "C:/x.jpg",
                               "pics/korvalin_karten/0-Nothing.jpg", ""})
            QVERIFY2(!provider.requestTexture(QString::fromUtf8(id), &size, QSize(160, 160)), id);
    }

    void picturesCoverTheSizeAsked_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("same shape") << QSize(2048, 1280) << QSize(1280, 800) << QSize(1280, 800);
        // The larger of the two scales wins: 1280/2048 = 0.625, 896/1280 = 0.7, so the width
        // becomes 2048 * 0.7 = 1433.6, rounded to 1434.
        QTest::newRow("taller than the picture") << QSize(2048, 1280) << QSize(1280, 896) << QSize(1434, 896);
        // Here the width decides: 1536/2048 = 0.75 gives a height of 960, more than the 512 asked.
        QTest::newRow("wider than the picture") << QSize(2048, 1280) << QSize(1536, 512) << QSize(1536, 960);
        // Covering would need a scale of 2; the original size is the upper limit.
        QTest::newRow("never enlarged") << QSize(1024, 1024) << QSize(2048, 1536) << QSize(1024, 1024);
        // A side of 0 is left open and follows from the other by the picture's shape.
        QTest::newRow("one side asked") << QSize(1024, 1024) << QSize(256, 0) << QSize(256, 256);
    }
    void picturesCoverTheSizeAsked()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, requested);
        QFETCH(QSize, decoded);
        QCOMPARE(PictureProvider::coverSize(original, requested), decoded);
    }

    void cardNamesForScreenReaders_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("letter") << "1-Aleph.jpg" << "Karte Aleph, Zahlenwert 1";
        // Only the number before the first hyphen is split off; the hyphen inside the name stays.
        QTest::newRow("final form") << "500-End-Kaf.jpg" << "Karte End-Kaf, Zahlenwert 500";
        QTest::newRow("no value") << "Aleph.jpg" << "Karte Aleph";
    }

    void cardNamesForScreenReaders()
    {
        QFETCH(QString, card);
        QFETCH(QString, spoken);
        QCOMPARE(WelcomeScreenState::cardAccessibleName(card), spoken);
    }

    void textsKeepTheirQuotesAndLeadingBlank()
    {
        QVERIFY(WelcomeScreenState::firstParagraph().contains(QStringLiteral("\"komplexes Symbol\"!")));
        QVERIFY(WelcomeScreenState::firstParagraph().endsWith(QStringLiteral("\"geWORTen\"!")));
        QVERIFY(WelcomeScreenState::secondParagraph().startsWith(QStringLiteral(" Du brauchst")));
        QVERIFY(WelcomeScreenState::secondParagraph().endsWith(QStringLiteral("wirken ...")));
    }
};

QTEST_GUILESS_MAIN(TestWelcomeScreen)
#include "tst_welcome_screen.moc"
