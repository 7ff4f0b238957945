// The route table as data: which screen each name opens and with what.
#include "app/app.h"
#include "app/routes_bridge.h"
#include "models/game_model.h"
#include "models/sublevel_screen_model.h"

#include <QColor>
#include <QtTest>

// Checks the route table without opening a window: the names and their order, the screen and
// properties behind each name, and the error page for names that match none. The tests ask
// App::routes for a page and compare its fields with rows written out here, so a change to a route
// has to be made in both places. The data functions feed the test of the same name, one run per
// row. The last tests check that the screens named have a QML file, and how the bridge to QML
// answers values that aren't text.
class TestRouteTable : public QObject
{
    Q_OBJECT

private slots:
    void namesInLookupOrder()
    {
        // The lists are compared as a whole, so a moved name fails just as a missing one does.
        const QStringList expected = {
            "/", "/levelmenu", "/level04", "/writing", "/words",
            "/level01_overview", "/level01_01", "/level01_02", "/level01_03", "/level01_04",
            "/level02_overview", "/level02_01", "/level02_02", "/level02_03", "/level02_04", "/level02_05", "/level02_06",
            "/level03_overview", "/level03_01", "/level03_02", "/level03_03", "/level03_04"};
        QCOMPARE(RouteTable::routeNames(), expected);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("properties");
        const QStringList none;
        // Compared with all of properties.keys(), so an extra key fails too. Order counts as well:
        // the names in these lists stand alphabetically.
        const QStringList unit = {"color", "gameModel", "title"};
        const QStringList sublevels = {"sublevelModels", "title"};
        QTest::newRow("welcome") << "/" << "WelcomeScreen" << none;
        QTest::newRow("menu") << "/levelmenu" << "TrainingOrTestSelectionScreen" << none;
        QTest::newRow("puzzle") << "/level04" << "PuzzleOverview" << QStringList{"labels", "letters"};
        QTest::newRow("writing") << "/writing" << "WritingChart" << none;
        QTest::newRow("words") << "/words" << "WordListScreen" << none;
        for (int level = 1; level <= 3; ++level) {
            // Two digits, padded with zero: level 1 gives "/level01_overview".
            const QString overview = QStringLiteral("/level%1_overview").arg(level, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(overview)) << overview << "TrainingSublevelsScreen" << sublevels;
        }
        for (const QString &name : RouteTable::routeNames())
            if (name.contains(u'_') && !name.endsWith(QLatin1String("overview")))
                QTest::newRow(qPrintable(name)) << name << "TrainingUnitChoicechipScreen" << unit;
    }
    void screens()
    {
        QFETCH(QString, name);
        QFETCH(QString, screen);
        QFETCH(QStringList, properties);
        const RoutePage page = App::routes(name);
        QCOMPARE(page.screen, screen);
        QVERIFY(!page.isError());
        // Only the keys are compared here; the values are left to the tests below.
        QCOMPARE(page.properties.keys(), properties);
    }

    void units_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("task");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QColor>("color");
        // fromRgba reads the number as alpha, red, green, blue: 0xFFF44336 is opaque with red
        // 0xF4. The three-number constructor also gives full alpha, so white compares as opaque.
        const QColor white(0xFF, 0xFF, 0xFF), red = QColor::fromRgba(0xFFF44336), blue = QColor::fromRgba(0xFF2196F3);
        QTest::newRow("1.1") << "/level01_01" << "Hebr. Buchstabe - Lat. Buchstabe" << QStringList{"hebr_buchstabe"} << "lat_buchstabe" << white;
        QTest::newRow("1.2") << "/level01_02" << "Hebr. Buchstabe - Zahl" << QStringList{"hebr_buchstabe", "lat_buchstabe"} << "zahl" << white;
        QTest::newRow("1.3") << "/level01_03" << "Lat. Buchstabe - Hebr. Buchstabe" << QStringList{"lat_buchstabe"} << "hebr_buchstabe" << white;
        QTest::newRow("1.4") << "/level01_04" << "Zahl - Hebr. Buchstabe" << QStringList{"zahl"} << "hebr_buchstabe" << white;
        QTest::newRow("2.1") << "/level02_01" << "Hebr. Buchstabe - Schreibweise" << QStringList{"hebr_buchstabe"} << "schreibweise" << white;
        QTest::newRow("2.2") << "/level02_02" << "Hebr. Buchstabe - Bedeutung" << QStringList{"hebr_buchstabe", "schreibweise", "lat_buchstabe", "zahl"} << "bedeutung" << white;
        QTest::newRow("2.3") << "/level02_03" << "Hebr. Buchstabe - Name" << QStringList{"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"} << "name" << white;
        QTest::newRow("2.4") << "/level02_04" << "Schreibweise - Hebr. Buchstabe" << QStringList{"schreibweise"} << "hebr_buchstabe" << white;
        QTest::newRow("2.5") << "/level02_05" << "Bedeutung - Hebr. Buchstabe" << QStringList{"bedeutung"} << "hebr_buchstabe" << white;
        QTest::newRow("2.6") << "/level02_06" << "Name - Hebr. Buchstabe" << QStringList{"name"} << "hebr_buchstabe" << white;
        QTest::newRow("3.1") << "/level03_01" << "Hebr. Buchstabe - Symbolik Rot" << QStringList{"hebr_buchstabe"} << "symbolik_rot" << red;
        QTest::newRow("3.2") << "/level03_02" << "Hebr. Buchstabe - Symbolik Blau" << QStringList{"hebr_buchstabe"} << "symbolik_blau" << blue;
        QTest::newRow("3.3") << "/level03_03" << "Symbolik Rot - Hebr. Buchstabe" << QStringList{"symbolik_rot"} << "hebr_buchstabe" << red;
        QTest::newRow("3.4") << "/level03_04" << "Symbolik Blau - Hebr. Buchstabe" << QStringList{"symbolik_blau"} << "hebr_buchstabe" << blue;
    }
    void units()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, task);
        QFETCH(QString, answer);
        QFETCH(QColor, color);
        const RoutePage page = App::routes(name);
        // A missing or differently typed property would give a default-made GameModel rather than
        // an error, and the comparisons with the row then have to catch it.
        const GameModel model = page.properties.value("gameModel").value<GameModel>();
        QCOMPARE(model.taskAspects, task);
        // The row holds a single name, but the model holds a list: wrapping it also checks that
        // there is no second answer aspect.
        QCOMPARE(model.answerAspects, QStringList{answer});
        QCOMPARE(page.properties.value("title").toString(), title);
        QCOMPARE(page.properties.value("color").value<QColor>(), color);
    }

    void sublevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("routes");
        // A plain number with the alpha in its top byte, unlike the QColor of the units: 0x99 is
        // 153 of 255, a sublevel button's colour at 60 percent opacity.
        QTest::addColumn<QRgb>("color");
        QTest::newRow("1") << 1 << QStringList{"/level01_01", "/level01_02", "/level01_03", "/level01_04"} << QRgb(0x99CFD8DC);
        QTest::newRow("2") << 2 << QStringList{"/level02_01", "/level02_02", "/level02_03", "/level02_04", "/level02_05", "/level02_06"} << QRgb(0x99FFDD33);
        QTest::newRow("3") << 3 << QStringList{"/level03_01", "/level03_02", "/level03_03", "/level03_04"} << QRgb(0x99FFA304);
    }
    void sublevels()
    {
        QFETCH(int, level);
        QFETCH(QStringList, routes);
        QFETCH(QRgb, color);
        const RoutePage page = App::routes(QStringLiteral("/level%1_overview").arg(level, 2, 10, QLatin1Char('0')));
        QCOMPARE(page.properties.value("title").toString(), QStringLiteral("Level %1").arg(level));
        const auto models = page.properties.value("sublevelModels").value<QList<SublevelScreenModel>>();
        // Has to come before the loop: a mismatch ends the test here, so routes[i] can't run past
        // the end of the row's list.
        QCOMPARE(models.size(), routes.size());
        for (int i = 0; i < models.size(); ++i) {
            QCOMPARE(models[i].routeName, routes[i]);
            QCOMPARE(models[i].color, color);
            // A sublevel button carries its unit's title.
            QCOMPARE(models[i].title, App::routes(routes[i]).properties.value("title").toString());
        }
    }

    void puzzleOverview()
    {
        const RoutePage page = App::routes(QStringLiteral("/level04"));
        const QString letters = page.properties.value("letters").toString();
        // The order compared is that of the stored characters, first letter first, whichever way
        // an editor shows the line. The five final forms stand together at the end, not beside
        // their base letters: 22 and 5 make 27. Each takes one UTF-16 unit, so size() counts
        // letters.
        QCOMPARE(letters, QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ"));
        QCOMPARE(letters.size(), 27);
        QVERIFY(letters.endsWith(QStringLiteral("ךםןףץ")));
        // A missing key would also read as an empty list; that the key is there is checked by the
        // "puzzle" row of screens().
        QCOMPARE(page.properties.value("labels").toStringList(), QStringList());
    }

    void errorPage_data()
    {
        // The optional keeps a name that was not given apart from one that is empty; both must
        // lead to the error page.
        QTest::addColumn<std::optional<QString>>("name");
        QTest::newRow("absent") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        // The near misses show that a name must match whole and in its exact case: "/level01" is
        // only the start of a known name, and "/level01_021" is one character longer than
        // "/level01_02".
        QTest::newRow("capital") << std::optional<QString>("/Level01_02");
        QTest::newRow("unknown") << std::optional<QString>("/nope");
        QTest::newRow("no slash") << std::optional<QString>("level01_02");
        QTest::newRow("prefix") << std::optional<QString>("/level01");
        QTest::newRow("longer") << std::optional<QString>("/level01_021");
        QTest::newRow("overview capital") << std::optional<QString>("/LEVEL01_OVERVIEW");
    }
    void errorPage()
    {
        QFETCH(std::optional<QString>, name);
        const RoutePage page = App::routes(name);
        QVERIFY(page.isError());
        QCOMPARE(page.screen, App::_errorRoute().screen);
        QVERIFY(page.properties.isEmpty());
    }

    // Each screen the page stack opens by name is found in its feature folder.
    void everyScreenHasItsFile()
    {
        // The base that the relative paths from screenFile belong to. A name without a known
        // folder, such as "Other", becomes a file directly in it.
        const QUrl folder(QStringLiteral("qrc:/Korvalin/screens/"));
        QCOMPARE(RouteTable::screenFile(QStringLiteral("WelcomeScreen")), QStringLiteral("welcome/WelcomeScreen.qml"));
        QCOMPARE(RouteTable::screenFile(QStringLiteral("Other")), QStringLiteral("Other.qml"));
        QStringList screens = RouteTable::knownScreens();
        // The two loops work together: the first shows that each route's screen is among the known
        // ones, the second that each known screen has its file. So no route can name a screen
        // whose file is absent.
        for (const QString &name : RouteTable::routeNames())
            QVERIFY2(screens.contains(App::routes(name).screen), qPrintable(name));
        for (const QString &screen : screens)
            QVERIFY2(RoutesBridge::screenExists(folder, screen), qPrintable(screen));
    }

    // An invalid variant and a number both give a page with error set. The check on "/" shows that
    // the flag is not simply set for everything; a page without the key would read as false as
    // well.
    void bridgeTreatsNonTextAsAbsent()
    {
        QVERIFY(RoutesBridge::page(QVariant()).value("error").toBool());
        QVERIFY(RoutesBridge::page(QVariant(42)).value("error").toBool());
        QVERIFY(!RoutesBridge::page(QVariant(QStringLiteral("/"))).value("error").toBool());
    }
};

// Runs with a QCoreApplication and so needs no display; QColor is a plain value and works without
// a GUI application.
QTEST_GUILESS_MAIN(TestRouteTable)
#include "tst_route_table.moc"
