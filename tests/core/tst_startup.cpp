// Where SQLite comes from. Its own process, because the library is loaded once.
#include "support/fixture.h"

#include "platform/platform.h"
#include "resources/sqlite_api.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Fixture;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void linuxLoadsFromTheProgramFolder()
    {
        QTemporaryDir install;
        Platform::setOsKind(Platform::OsKind::Linux);
        Platform::setExecutableFolder(install.path());
        prepareSqliteLoading();

        // Whatever the working folder: only <program folder>/lib counts.
        QDir::setCurrent(Fixture::assetFolder() + QStringLiteral("/../../.."));
        auto db = databaseAt(install.filePath(QStringLiteral("letters.db")));
        const auto failure = failureOf(db->fetchDbColumn(db->alephbet, db->alephbet.zahl));
        QVERIFY(failure.has_value());
        // The loader's own words about exactly that file.
        QVERIFY2(failure->startsWith(install.path() + QStringLiteral("/lib/libsqlite3.so: ")), qPrintable(*failure));
        // The failed opening is kept for the rest of the process.
        QCOMPARE(failureOf(db->fetchAlephbetRowAll(QStringLiteral("א"))), failure);

        // With the library in place, a new connection loads it from there.
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("lib"))));
        QVERIFY(QFile::copy(Fixture::assetFolder() + QStringLiteral("/../../../lib/libsqlite3.so"),
                            install.filePath(QStringLiteral("lib/libsqlite3.so"))));
        auto again = databaseAt(install.filePath(QStringLiteral("letters.db")));
        QCOMPARE(await(again->fetchDbColumn(again->alephbet, again->alephbet.zahl)), ValueList());
        QCOMPARE(SqliteApi::libraryPath(), install.filePath(QStringLiteral("lib/libsqlite3.so")));
    }

    void otherSystemsUseTheUsualLibrary_data()
    {
        QTest::addColumn<int>("os");
        QTest::newRow("android") << int(Platform::OsKind::Android);
        QTest::newRow("macos") << int(Platform::OsKind::MacOS);
        QTest::newRow("ios") << int(Platform::OsKind::IOS);
    }

    void otherSystemsUseTheUsualLibrary()
    {
        QFETCH(int, os);
        // A Linux loader that would fail is ignored on the other systems.
        SqliteApi::setLinuxLoader([]() -> std::unique_ptr<QLibrary> { throw KorvalinError("wrong loader"); });
        Platform::setOsKind(Platform::OsKind(os));
        SqliteApi::forget();
        QTemporaryDir dir;
        auto db = databaseAt(dir.filePath(QStringLiteral("letters.db")));
        QCOMPARE(failureOf(db->fetchDbColumn(db->alephbet, db->alephbet.zahl)), std::nullopt);
        QVERIFY(SqliteApi::libraryPath().contains(QStringLiteral("sqlite3")));
        QVERIFY(!SqliteApi::libraryPath().contains(QStringLiteral("/lib/libsqlite3.so")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
