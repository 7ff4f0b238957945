// The course documents: where Android copies them, that a copy is made only
// once, what each system's opener answer leads to, and that a failure never
// leaves the overview waiting or a half-written file behind.
#include "support/fixture.h"

#include "platform/platform.h"
#include "app/route_table.h"
#include "screens/overview/course_documents.h"
#include "screens/overview/training_levels_overview.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Fixture;
using Platform::OsKind;

namespace {
// These names must match the asset files exactly: init() writes them under the fake installation,
// and the tests compare them with console lines and folder listings.
const QString guide = QStringLiteral("Korvalin-Lernsoftware-Anleitung.pdf");
const QString table = QStringLiteral("Korvalin-Lernsoftware-Uebersichtstabelle.pdf");
const QString sheet = QStringLiteral("Korvalin-Lernsoftware-Schreibblatt.pdf");
// The position is the link number the overview uses: 0 guide, 1 table, 2 sheet. The copies are
// made and logged in this order too, which is why a failure at the table leaves only the guide
// behind.
const QStringList documents = {guide, table, sheet};

// Valid for links 0 to 2 only, since at() does not accept an index outside the list.
QString documentOfLink(int link) { return documents.at(link); }

// A file that cannot be opened gives the same empty result as an empty file, so a comparison
// proves that a copy exists only when the expected bytes are not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first and replaces old content. A failed QVERIFY marks the test as
// failed but returns only from this helper, not from its caller. The file is closed when f goes
// out of scope, so its bytes are on disk for the code under test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden files are listed so that a temporary leftover would show up as well. Subfolders are not,
// and a missing folder gives an empty list. Sorting by name makes the order guide, sheet, table,
// which differs from the link order.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The arguments of one opener call, kept so that a test can check them after the coroutine has
// finished.
struct OpenerCall
{
    QString path, mimeType, typeIdentifier;
};
} // namespace

// The Platform settings and the two openers are set through static calls and outlast a single
// test. init() therefore sets every one of them again before each test and data row, so a test may
// change them without restoring anything.
class TestCourseDocuments : public QObject
{
    Q_OBJECT

    // A fake installation with its own two documents, and the two Android
    // folders the copies may go to.
    std::unique_ptr<QTemporaryDir> m_root;
    // Absolute paths inside m_root. They are valid only until the next init(), which replaces the
    // temporary folder.
    QString m_install, m_documents, m_external;
    QList<OpenerCall> m_openerCalls;
    // What the fake opener answers. "done" is the success value; with any other text, even an
    // empty one, the tests expect the result dialog.
    QString m_openerAnswer;
    // Paths handed to the opener that works without a copy, kept apart from m_openerCalls so that
    // a test can prove which of the two ways was taken.
    QStringList m_openedInPlace;
    bool m_openInPlaceWorks = true;

    // Must follow the layout the code under test expects below the executable folder, because
    // desktopOpensInPlace() compares the opened path with this one character by character.
    QString assetPath(const QString &name) const { return m_install + QStringLiteral("/data/korvalin/assets/") + name; }

private slots:
    // Assigning a new QTemporaryDir destroys the previous one and its files, so no copy from an
    // earlier row can make a later one report that a file already exists.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_install = m_root->filePath(QStringLiteral("install"));
        m_documents = m_root->filePath(QStringLiteral("documents"));
        m_external = m_root->filePath(QStringLiteral("external"));
        QDir().mkpath(m_documents);
        QDir().mkpath(m_external);
        writeFile(assetPath(guide), "guide bytes");
        writeFile(assetPath(table), "table bytes");
        writeFile(assetPath(sheet), "sheet bytes");
        Platform::setExecutableFolder(m_install);
        Platform::setDocumentsFolder(m_documents);
        Platform::setExternalStorageFolder(m_external);
        // Version 24 is the lowest one tested here that copies into the documents folder. Tests
        // that change neither system nor version therefore find their copies in m_documents.
        Platform::setAndroidSdkVersion(24);
        Platform::setOsKind(OsKind::Android);

        m_openerCalls.clear();
        m_openerAnswer = QStringLiteral("done");
        // The parameters are taken by value so that the coroutine frame owns them and does not
        // depend on the caller's strings. The answer is read at the time of the call, so a test
        // can set m_openerAnswer after init().
        CourseDocuments::setFileOpener([this](QString path, QString mime, QString uti) -> QCoro::Task<QString> {
            m_openerCalls.append({path, mime, uti});
            // A copy: QCoro 0.8 moves from an lvalue that is co_returned.
            co_return QString(m_openerAnswer);
        });
        m_openedInPlace.clear();
        m_openInPlaceWorks = true;
        Platform::setDocumentOpener([this](const QString &path) {
            m_openedInPlace.append(path);
            return m_openInPlaceWorks;
        });
    }

    void cleanup()
    {
        // Both handlers capture this object. They are replaced by empty ones after each test, and
        // init() installs them again.
        CourseDocuments::setFileOpener({});
        Platform::setDocumentOpener({});
    }

    void androidCopiesIntoTheFolderOfItsVersion_data()
    {
        // The version is a QVariant so that a row can also hold no version at all. That case is
        // expected to be stored as 0 and to use external storage, just like version 23.
        QTest::addColumn<QVariant>("sdk");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<int>("storedVersion");
        QTest::newRow("sdk 23: external storage") << QVariant(23) << "external" << 23;
        QTest::newRow("sdk 24: documents") << QVariant(24) << "documents" << 24;
        QTest::newRow("sdk 33: documents") << QVariant(33) << "documents" << 33;
        QTest::newRow("no version: external storage") << QVariant() << "external" << 0;
    }

    void androidCopiesIntoTheFolderOfItsVersion()
    {
        QFETCH(QVariant, sdk);
        QFETCH(QString, folderName);
        QFETCH(int, storedVersion);
        Platform::setAndroidSdkVersion(sdk.isValid() ? std::optional<int>(sdk.toInt()) : std::nullopt);
        const QString folder = m_root->filePath(folderName);
        // The folder that must not be used. It has to stay empty to the end, which shows that the
        // copies went to one place only.
        const QString other = folderName == QLatin1String("external") ? m_documents : m_external;

        // The capture has to exist before start(), since the console lines are compared in full
        // from the first one on.
        ConsoleCapture console;
        CourseDocuments docs;
        QSignalSpy copied(&docs, &CourseDocuments::pdfFilesCopiedChanged);
        docs.start();
        // The loading view must get a chance to show: nothing is written yet.
        QVERIFY(!docs.pdfFilesCopied());
        // Works because start() returns before any copying and no event loop has run since. The
        // QTRY_VERIFY below runs the loop and so lets the copying happen.
        QVERIFY(entries(folder).isEmpty());
        QTRY_VERIFY(docs.pdfFilesCopied());
        QCOMPARE(copied.count(), 1);
        QCOMPARE(docs.androidSDKversion(), storedVersion);
        QVERIFY(docs.copyNotice().isEmpty());

        // The whole list is compared, so order and number count too: two version lines, then one
        // line for each copy. Without a version the first two read "SDK: null" and
        // "androidSDKversion: 0".
        QCOMPARE(console.lines,
                 QStringList({QStringLiteral("SDK: ") + (sdk.isValid() ? sdk.toString() : QStringLiteral("null")),
                              QStringLiteral("androidSDKversion: %1").arg(storedVersion),
                              QStringLiteral("Copying file %1 to %2").arg(guide, folder),
                              QStringLiteral("Copying file %1 to %2").arg(table, folder),
                              QStringLiteral("Copying file %1 to %2").arg(sheet, folder)}));
        // Sorted by name, not in copying order. As hidden files are listed too, this also shows
        // that nothing but the three documents is left in the folder.
        QCOMPARE(entries(folder), QStringList({guide, sheet, table}));
        QCOMPARE(readFile(folder + u'/' + guide), QByteArray("guide bytes"));
        QCOMPARE(readFile(folder + u'/' + table), QByteArray("table bytes"));
        QCOMPARE(readFile(folder + u'/' + sheet), QByteArray("sheet bytes"));
        QVERIFY(entries(other).isEmpty());
    }

    void androidSecondOpeningWritesNothing()
    {
        // What an earlier opening left, even if it differs from the assets,
        // is never replaced.
        writeFile(m_documents + u'/' + guide, "earlier guide");
        writeFile(m_documents + u'/' + table, "earlier table");
        writeFile(m_documents + u'/' + sheet, "earlier sheet");

        ConsoleCapture console;
        CourseDocuments docs;
        docs.start();
        QTRY_VERIFY(docs.pdfFilesCopied());
        // mid(2) skips the two version lines, leaving one line per document in link order.
        QCOMPARE(console.lines.mid(2),
                 QStringList({QStringLiteral("File %1 already exists in folder %2.").arg(guide, m_documents),
                              QStringLiteral("File %1 already exists in folder %2.").arg(table, m_documents),
                              QStringLiteral("File %1 already exists in folder %2.").arg(sheet, m_documents)}));
        QCOMPARE(entries(m_documents), QStringList({guide, sheet, table}));
        // The earlier bytes differ from the assets on purpose: with equal content an overwritten
        // file could not be told from an untouched one.
        QCOMPARE(readFile(m_documents + u'/' + guide), QByteArray("earlier guide"));
        QCOMPARE(readFile(m_documents + u'/' + table), QByteArray("earlier table"));
    }

    void androidCopyFailureShowsANotice_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no external storage") << "no external storage";
        QTest::newRow("second asset unreadable") << "second asset unreadable";
        QTest::newRow("folder unwritable") << "folder unwritable";
    }

    void androidCopyFailureShowsANotice()
    {
        QFETCH(QString, fault);
        // Remains the documents folder in the case without external storage, so the check at the
        // end also proves that the copies do not fall back to it.
        QString folder = m_documents;
        QStringList expectedFiles;
        if (fault == QLatin1String("no external storage")) {
            // Version 23 is needed here, because with the 24 from init() the external folder would
            // not be asked for and the copying would succeed.
            Platform::setAndroidSdkVersion(23);
            Platform::setExternalStorageFolder(std::nullopt);
        } else if (fault == QLatin1String("second asset unreadable")) {
            // The guide comes before the table and is already copied when the missing asset is
            // reached. The sheet comes after it and is not expected, so the copying ends at the
            // first failure.
            QVERIFY(QFile::remove(assetPath(table)));
            expectedFiles = {guide}; // the first copy stands, whole
        } else {
            // A plain file named "blocked" stands where a parent folder is needed, so
            // "blocked/inner" cannot be created. This does not depend on permissions, which a
            // privileged user could bypass.
            folder = m_documents + QStringLiteral("/blocked/inner");
            writeFile(m_documents + QStringLiteral("/blocked"), "a file where a folder should be");
            Platform::setDocumentsFolder(folder);
        }

        ConsoleCapture console;
        CourseDocuments docs;
        QSignalSpy notice(&docs, &CourseDocuments::copyNoticeChanged);
        docs.start();
        QTRY_COMPARE(notice.count(), 1);
        QCOMPARE(docs.copyNotice(), QStringLiteral("Die Kursdokumente konnten nicht bereitgestellt werden."));
        QVERIFY(!docs.pdfFilesCopied());
        QVERIFY(!console.lines.isEmpty());
        // The last line must be something other than the announcement of a copy, which means the
        // failure itself was logged. The check for an empty list comes first because last() needs
        // an element.
        QVERIFY2(!console.lines.last().startsWith(QLatin1String("Copying")), qPrintable(console.lines.last()));
        if (fault != QLatin1String("folder unwritable"))
            QCOMPARE(entries(folder), expectedFiles);
        if (fault == QLatin1String("no external storage"))
            QVERIFY(entries(m_external).isEmpty());
    }

    void otherSystemsCopyNothingAtStart_data()
    {
        QTest::addColumn<int>("os");
        QTest::newRow("linux") << int(OsKind::Linux);
        QTest::newRow("windows") << int(OsKind::Windows);
        QTest::newRow("macos") << int(OsKind::MacOS);
        QTest::newRow("ios") << int(OsKind::IOS);
    }

    void otherSystemsCopyNothingAtStart()
    {
        QFETCH(int, os);
        Platform::setOsKind(OsKind(os));
        ConsoleCapture console;
        CourseDocuments docs;
        // Both steps are awaited directly instead of going through start(), so they have finished
        // before the checks that nothing happened. copyFiles() is called by itself to show that it
        // does nothing on these systems either.
        await(docs.initPlatformState());
        await(docs.copyFiles());
        QVERIFY(console.lines.isEmpty());
        QCOMPARE(docs.androidSDKversion(), 0);
        QVERIFY(!docs.pdfFilesCopied());
        QVERIFY(docs.copyNotice().isEmpty());
        QVERIFY(entries(m_documents).isEmpty());
        QVERIFY(entries(m_external).isEmpty());
    }

    void androidOpensWithTheFileOpener_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("present");
        QTest::newRow("guide, done") << 0 << "done" << true;
        QTest::newRow("table, done") << 1 << "done" << true;
        QTest::newRow("guide, no viewer") << 0 << "No APP found to open this file。" << true;
        QTest::newRow("table, permission") << 1 << "Permission denied: android.permission.READ_EXTERNAL_STORAGE" << true;
        // An empty answer is not "done", so the dialog is expected to appear even though its
        // message is empty.
        QTest::newRow("empty message") << 0 << "" << true;
        QTest::newRow("sheet, done") << 2 << "done" << true;
        QTest::newRow("missing copy") << 1 << "done" << false;
    }

    void androidOpensWithTheFileOpener()
    {
        QFETCH(int, link);
        QFETCH(QString, answer);
        QFETCH(bool, present);
        const QString name = documentOfLink(link);
        const QString target = m_documents + u'/' + name;
        m_openerAnswer = answer;

        CourseDocuments docs;
        // On Android this also makes the copies, so they are complete before the link is opened.
        // The console capture starts only afterwards and holds nothing but the lines of the
        // opening.
        await(docs.initPlatformState());
        QVERIFY(docs.pdfFilesCopied());
        if (!present)
            QVERIFY(QFile::remove(target));
        ConsoleCapture console;
        docs.openDocument(link);
        QTRY_VERIFY(!console.lines.isEmpty());
        if (!present) {
            // The path is logged even when the copy is gone. The short wait gives a wrong late
            // opener call or dialog time to appear before their absence is checked.
            QTest::qWait(50);
            QCOMPARE(console.lines, QStringList({target}));
            QVERIFY(m_openerCalls.isEmpty());
            QVERIFY(!docs.openResultShown());
            return;
        }
        QTRY_COMPARE(console.lines.size(), 2);
        QCOMPARE(console.lines, QStringList({target, QStringLiteral("OpenResult: ") + answer}));
        QCOMPARE(m_openerCalls.size(), 1);
        QCOMPARE(m_openerCalls[0].path, target);
        QCOMPARE(m_openerCalls[0].mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(m_openerCalls[0].typeIdentifier, QStringLiteral("com.adobe.pdf"));
        QVERIFY(m_openedInPlace.isEmpty());
        // Only the exact text "done" counts as success. For example, the answer about the denied
        // permission opens the dialog with that same text as its message.
        QCOMPARE(docs.openResultShown(), answer != QLatin1String("done"));
        if (docs.openResultShown()) {
            QCOMPARE(docs.openResultMessage(), answer);
            docs.closeOpenResultDialog();
            QVERIFY(!docs.openResultShown());
        }
    }

    // start() is not called here: on macOS the copy is made when a link is opened, and only for
    // that document. External storage is unset to show that this way does not need it.
    void appleSystemsOpenFromACopyInTheDocumentsFolder()
    {
        Platform::setOsKind(OsKind::MacOS);
        Platform::setExternalStorageFolder(std::nullopt);
        CourseDocuments docs;
        ConsoleCapture console;
        docs.openDocument(1);
        QTRY_COMPARE(m_openerCalls.size(), 1);
        QCOMPARE(m_openerCalls[0].path, m_documents + u'/' + table);
        QCOMPARE(readFile(m_documents + u'/' + table), QByteArray("table bytes"));
        QTRY_COMPARE(console.lines.last(), QStringLiteral("OpenResult: done"));

        // The second time the copy is there already.
        docs.openDocument(1);
        // The number of calls has to be awaited first. The last console line may still be the
        // "done" of the first opening, so checking that line alone could pass too early.
        QTRY_COMPARE(m_openerCalls.size(), 2);
        QTRY_COMPARE(console.lines.last(), QStringLiteral("OpenResult: done"));
        QVERIFY(console.lines.contains(
            QStringLiteral("File %1 already exists in folder %2.").arg(table, m_documents)));
        QCOMPARE(entries(m_documents), QStringList({table}));
        QVERIFY(!docs.openResultShown());
    }

    void desktopOpensInPlace_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<int>("link");
        QTest::addColumn<bool>("viewerStarts");
        QTest::addColumn<bool>("present");
        // The complete German text expected in the dialog, including the article that fits each
        // document. An empty message stands for success and no dialog.
        QTest::addColumn<QString>("message");
        QTest::newRow("linux guide") << int(OsKind::Linux) << 0 << true << true << "";
        QTest::newRow("windows table") << int(OsKind::Windows) << 1 << true << true << "";
        QTest::newRow("linux, no viewer")
            << int(OsKind::Linux) << 0 << false << true << "Kein Programm gefunden, das die Anleitung anzeigen kann.";
        QTest::newRow("windows, no viewer") << int(OsKind::Windows) << 1 << false << true
                                            << "Kein Programm gefunden, das die Gesamtübersicht anzeigen kann.";
        QTest::newRow("linux, file missing")
            << int(OsKind::Linux) << 1 << true << false << "Die Gesamtübersicht wurde nicht gefunden.";
        QTest::newRow("windows, file missing")
            << int(OsKind::Windows) << 0 << true << false << "Die Anleitung wurde nicht gefunden.";
        QTest::newRow("linux sheet") << int(OsKind::Linux) << 2 << true << true << "";
        QTest::newRow("sheet, no viewer")
            << int(OsKind::Linux) << 2 << false << true << "Kein Programm gefunden, das das Schreibblatt anzeigen kann.";
        QTest::newRow("sheet, file missing")
            << int(OsKind::Windows) << 2 << true << false << "Das Schreibblatt wurde nicht gefunden.";
    }

    void desktopOpensInPlace()
    {
        QFETCH(int, os);
        QFETCH(int, link);
        QFETCH(bool, viewerStarts);
        QFETCH(bool, present);
        QFETCH(QString, message);
        Platform::setOsKind(OsKind(os));
        const QString name = documentOfLink(link);
        if (!present)
            QVERIFY(QFile::remove(assetPath(name)));
        m_openInPlaceWorks = viewerStarts;

        ConsoleCapture console;
        CourseDocuments docs;
        docs.openDocument(link);
        // Compared without waiting, so the opener must have been called before openDocument()
        // returns. For a missing file it must not be called at all, even if a viewer would start.
        QCOMPARE(m_openedInPlace, present ? QStringList({assetPath(name)}) : QStringList());
        QVERIFY(m_openerCalls.isEmpty());
        QTRY_COMPARE(docs.openResultShown(), !message.isEmpty());
        QCOMPARE(docs.openResultMessage(), message);
        // Only the logged path uses backslashes on Windows, as in "\data\korvalin\assets\". The
        // path handed to the opener, compared above, keeps its forward slashes.
        const QString shown = os == int(OsKind::Windows) ? QString(assetPath(name)).replace(u'/', u'\\') : assetPath(name);
        // A missing file gives two lines here, the path and the message. On Android a missing copy
        // logs the path alone and shows no dialog.
        QCOMPARE(console.lines,
                 QStringList({shown, QStringLiteral("OpenResult: ") + (message.isEmpty() ? QStringLiteral("done") : message)}));
        // Nothing is copied on the desktop.
        QVERIFY(entries(m_documents).isEmpty());
    }

    void overviewWaitsOnlyOnAndroid_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<bool>("waits");
        QTest::newRow("android") << int(OsKind::Android) << true;
        QTest::newRow("macos") << int(OsKind::MacOS) << false;
        QTest::newRow("ios") << int(OsKind::IOS) << false;
        QTest::newRow("linux") << int(OsKind::Linux) << false;
        QTest::newRow("windows") << int(OsKind::Windows) << false;
    }

    void overviewWaitsOnlyOnAndroid()
    {
        QFETCH(int, os);
        QFETCH(bool, waits);
        Platform::setOsKind(OsKind(os));
        // A new overview starts the preparation by itself.
        TrainingLevelsOverviewState overview;
        QSignalSpy changed(&overview, &TrainingLevelsOverviewState::showsLoadingViewChanged);
        // Read before the event loop runs, so on Android the preparation cannot have finished yet.
        // The spy was attached after construction and therefore sees just the one change that ends
        // the loading view.
        QCOMPARE(overview.showsLoadingView(), waits);
        if (waits) {
            QTRY_VERIFY(!overview.showsLoadingView());
            QVERIFY(overview.pdfFilesCopied());
            QCOMPARE(overview.androidSDKversion(), 24);
            QCOMPARE(changed.count(), 1);
        } else {
            // Running the event loop briefly would reveal a loading view or a copy that turns up
            // late on a system that should have neither.
            QTest::qWait(20);
            QVERIFY(!overview.showsLoadingView());
            QVERIFY(entries(m_documents).isEmpty());
        }
    }

    void overviewOnAndroidShowsItsContentAfterAFailedCopy()
    {
        // Without a version the copies go to external storage, which is missing too, so the
        // preparation must fail. The loading view has to end all the same, while pdfFilesCopied()
        // stays false and the notice explains why.
        Platform::setAndroidSdkVersion(std::nullopt);
        Platform::setExternalStorageFolder(std::nullopt);
        TrainingLevelsOverviewState overview;
        QVERIFY(overview.showsLoadingView());
        QTRY_VERIFY(!overview.showsLoadingView());
        QVERIFY(!overview.pdfFilesCopied());
        QVERIFY(!overview.copyNotice().isEmpty());
    }

    void overviewLevelsLeadToRoutesOfTheTable()
    {
        TrainingLevelsOverviewState overview;
        const QVariantList levels = overview.levels();
        QCOMPARE(levels.size(), 4);
        // Each level must name a route that exists in this table. On a mismatch the test prints
        // the route name that was not found.
        const QStringList routes = RouteTable::routeNames();
        for (int i = 0; i < levels.size(); ++i) {
            const QVariantMap level = levels[i].toMap();
            QCOMPARE(level[QStringLiteral("number")].toInt(), i + 1);
            QCOMPARE(level[QStringLiteral("label")].toString(), QStringLiteral("Level %1").arg(i + 1));
            QVERIFY2(routes.contains(level[QStringLiteral("routeName")].toString()),
                     qPrintable(level[QStringLiteral("routeName")].toString()));
            // 0x99 is 153 of 255, so each level colour is 60 % opaque.
            QCOMPARE(level[QStringLiteral("color")].value<QColor>().alpha(), 0x99);
            // Levels 1 to 3 join their parts with en dashes, level 4 with a hyphen.
            const QString text = level[QStringLiteral("tableText")].toString();
            QCOMPARE(text.contains(QChar(0x2013)), i < 3);
            QCOMPARE(text.contains(QLatin1String(" - ")), i == 3);
        }
        QVERIFY(overview.readyText().endsWith(QStringLiteral("geht\u2019s!")));
    }

    // Linux opens in place and within the call, so the three paths can be compared at once. Their
    // order proves that link numbers 0, 1 and 2 reach guide, table and sheet.
    void overviewLinksOpenTheirDocuments()
    {
        Platform::setOsKind(OsKind::Linux);
        TrainingLevelsOverviewState overview;
        overview.openDocumentLink(0);
        overview.openDocumentLink(1);
        overview.openDocumentLink(2);
        QCOMPARE(m_openedInPlace, QStringList({assetPath(guide), assetPath(table), assetPath(sheet)}));
        const QStringList pieces = overview.linkParagraph();
        // The five pieces put the link words at positions 1 and 3, with other text around them. A
        // changed number of pieces would move the links.
        QCOMPARE(pieces.size(), 5);
        QCOMPARE(pieces[1], QStringLiteral("hier"));
        QCOMPARE(pieces[3], QStringLiteral("hier"));
        // value(1) gives an empty string if the list is too short, so the comparison fails
        // normally instead of stopping the program.
        QCOMPARE(overview.sheetLinkParagraph().value(1), QStringLiteral("hier"));
    }

    void closingTheOverviewDuringTheCopyIsHarmless()
    {
        auto docs = std::make_unique<CourseDocuments>();
        docs->start();
        // start() has returned but nothing is copied yet, so the object goes away with work still
        // pending. The wait then runs the event loop, where a leftover step would touch the
        // deleted object.
        docs.reset();
        QTest::qWait(50);
        docs = std::make_unique<CourseDocuments>();
        // The same for an opening: the object is destroyed right after the request, and the opener
        // must not be called afterwards.
        docs->openDocument(0);
        docs.reset();
        QTest::qWait(50);
        QVERIFY(m_openerCalls.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, which supplies the event loop that the waits need but
// requires no display.
QTEST_GUILESS_MAIN(TestCourseDocuments)
#include "tst_course_documents.moc"
