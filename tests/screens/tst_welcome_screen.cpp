// The letter cards of the start page: one card per letter, in the order of
// the letters' values, each with a picture the build produced and a tag of
// its own.
#include "screens/welcome/card_pictures.h"
#include "screens/welcome/welcome_screen.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

class TestWelcomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void cardsFollowTheLetterValues()
    {
        const QStringList names = WelcomeScreenState().cardImageNames();
        QCOMPARE(names.size(), 27);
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
            const QString picture = QStringLiteral(KORVALIN_ASSET_DIR "/") + WelcomeScreenState::cardPicture(name);
            QVERIFY2(QFileInfo(picture).isFile(), qPrintable(picture));
            tags.insert(WelcomeScreenState::heroTag(name));
        }
        QCOMPARE(tags.size(), 27);
        QCOMPARE(WelcomeScreenState::heroTag(QStringLiteral("5-He.jpg")), QStringLiteral("location-card-image-5-He.jpg"));
    }

    void rowPicturesAreDecodedAtTheSizeAsked()
    {
        CardPictureProvider provider;
        QSize size;
        std::unique_ptr<QQuickTextureFactory> card(
            provider.requestTexture(QStringLiteral("3-Gimel.jpg"), &size, QSize(160, 160)));
        QVERIFY(card);
        QCOMPARE(size, QSize(160, 160));
        QCOMPARE(card->textureSize(), QSize(160, 160));
        QCOMPARE(card->image().size(), QSize(160, 160));
        QCOMPARE(WelcomeScreenState::cardRowPicture(QStringLiteral("3-Gimel.jpg")),
                 QStringLiteral("image://korvalincards/3-Gimel.jpg"));
        // Only card names: nothing outside the card folder, nothing unknown.
        QVERIFY(!provider.requestTexture(QStringLiteral("../background/blackboard1.jpg"), &size, QSize(160, 160)));
        QVERIFY(!provider.requestTexture(QStringLiteral("0-Nothing.jpg"), &size, QSize(160, 160)));
    }

    void cardNamesForScreenReaders_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("letter") << "1-Aleph.jpg" << "Karte Aleph, Zahlenwert 1";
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
