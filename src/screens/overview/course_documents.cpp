/*
 * Puts three course PDFs where a viewer can reach them, opens them, and tells the learner when
 * that fails. On Android start() copies them out of the assets in advance, on macOS and iOS
 * openPDF() does so on first use, and the desktop layout opens the installed files directly.
 * getFileSDKdependent() chooses the folder for both copying and opening, so the two agree on the
 * path. The coroutines can outlive the object, so openPDF() and copyFiles() hold a QPointer and
 * test it before they use members after a pause.
 */
#include "course_documents.h"

#include "platform/console.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"
#include "platform/tasks.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <chrono>

using Platform::OsKind;

// The same name is used for the asset, the copy and the installed file, and documentTitle()
// compares against it.
const QString CourseDocuments::guideFileName = QStringLiteral("Korvalin-Lernsoftware-Anleitung.pdf");
const QString CourseDocuments::tableFileName = QStringLiteral("Korvalin-Lernsoftware-Uebersichtstabelle.pdf");
const QString CourseDocuments::sheetFileName = QStringLiteral("Korvalin-Lernsoftware-Schreibblatt.pdf");

namespace {
// The answer of an opener that succeeded. Any other text is taken as a message for the learner.
const QString done = QStringLiteral("done");

CourseDocuments::FileOpener &fileOpener()
{
    // Created on first use, so it exists however early setFileOpener() is called. It starts empty,
    // which openPDF() takes as a wish for the system's viewer.
    static CourseDocuments::FileOpener opener;
    return opener;
}

// Folder lookups and file work answer on a later turn of the event loop, so
// the page that asked is on screen before they run.
QCoro::Task<> nextTurn()
{
    // Even a wait of zero suspends the coroutine until the event loop comes round again.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

// The documents as the learner knows them, with their article, for the messages.
QString documentTitle(const QString &fileName)
{
    if (fileName == CourseDocuments::guideFileName)
        return QStringLiteral("die Anleitung");
    if (fileName == CourseDocuments::sheetFileName)
        return QStringLiteral("das Schreibblatt");
    // Any name other than the two above gets the title of the table.
    return QStringLiteral("die Gesamtübersicht");
}

QString sentenceStart(QString text)
{
    // Turns "die Anleitung" into "Die Anleitung" for the start of a message; an empty text has no
    // first character to change.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

bool isApple(OsKind os) { return os == OsKind::MacOS || os == OsKind::IOS; }
} // namespace

// An empty function brings the system's viewer back.
void CourseDocuments::setFileOpener(FileOpener opener) { fileOpener() = std::move(opener); }

QCoro::Task<QString> CourseDocuments::systemFileOpener(QString path, QString mimeType, QString typeIdentifier)
{
    Q_UNUSED(mimeType)
    Q_UNUSED(typeIdentifier)
    // The viewer is chosen by the file's type, which a .pdf already states.
    co_return Platform::openDocument(path) ? done : QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden.");
}

CourseDocuments::CourseDocuments(QObject *parent) : QObject(parent) { }

QCoro::Task<> CourseDocuments::initPlatformState()
{
    if (Platform::osKind() != OsKind::Android)
        co_return;
    const std::optional<int> sdk = Platform::androidSdkVersion();
    // The version must be stored before copyFiles() runs, since the folder depends on it. If the
    // system gives none, the earlier value stays.
    if (sdk && *sdk != m_androidSDKversion) {
        m_androidSDKversion = *sdk;
        emit androidSDKversionChanged();
    }
    Console::line(QStringLiteral("SDK: ") + (sdk ? QString::number(*sdk) : QStringLiteral("null")));
    Console::line(QStringLiteral("androidSDKversion: ") + QString::number(m_androidSDKversion));
    co_await copyFiles();
}

QCoro::Task<> CourseDocuments::copyFiles()
{
    if (Platform::osKind() != OsKind::Android)
        co_return;
    // The object may be destroyed during any of the copies, so it is tested after each one before
    // the next member is used.
    QPointer<CourseDocuments> self(this);
    co_await copyAssetFileToAppDocsFolder(guideFileName);
    if (!self)
        co_return;
    co_await copyAssetFileToAppDocsFolder(tableFileName);
    if (!self)
        co_return;
    co_await copyAssetFileToAppDocsFolder(sheetFileName);
    if (!self)
        co_return;
    // Reached only when all three copies went through. An exception from one of them skips this
    // and goes to the error callback in start().
    m_pdfFilesCopied = true;
    emit pdfFilesCopiedChanged();
}

QCoro::Task<QString> CourseDocuments::getFileSDKdependent(QString fileName)
{
    // Read before the pause: this object may be gone when it ends.
    const OsKind os = Platform::osKind();
    const int sdkVersion = m_androidSDKversion;
    co_await nextTurn();
    QString folder;
    // Android 23 gets the external storage folder, 24 and later the documents folder. Apple
    // systems take the documents folder whatever the number says.
    if (isApple(os) || sdkVersion >= 24) {
        folder = Platform::documentsFolder();
    } else {
        const std::optional<QString> external = Platform::externalStorageFolder();
        // The exception travels through the awaiting coroutines to the error callback in start()
        // or openDocument().
        if (!external)
            throw KorvalinError(QStringLiteral("Kein Ordner auf dem externen Speicher verfügbar"));
        folder = *external;
    }
    co_return QDir(folder).filePath(fileName);
}

QCoro::Task<> CourseDocuments::copyAssetFileToAppDocsFolder(QString fileName)
{
    // After this pause only local values and static functions are used, so no QPointer is needed
    // here.
    const QString target = co_await getFileSDKdependent(fileName);
    const QString folder = QFileInfo(target).path();
    // A file of that name is kept as it is, without comparing its content with the asset.
    if (QFileInfo::exists(target)) {
        Console::line(QStringLiteral("File ") + fileName + QStringLiteral(" already exists in folder ") + folder
                      + QStringLiteral("."));
        co_return;
    }
    Console::line(QStringLiteral("Copying file ") + fileName + QStringLiteral(" to ") + folder);
    const QByteArray bytes = Platform::readAsset(QStringLiteral("assets/") + fileName);
    // The test above takes any existing file for a finished copy, so this write must be all or
    // nothing: half a file would never be replaced.
    Platform::writeFileAtomically(target, bytes);
}

// The name is taken by value, since a reference could point to a text that is gone when the
// coroutine resumes.
QCoro::Task<> CourseDocuments::openPDF(QString fileName)
{
    QPointer<CourseDocuments> self(this);
    // macOS and iOS have no copy made in advance: make it on first use.
    if (isApple(Platform::osKind()))
        co_await copyAssetFileToAppDocsFolder(fileName);
    if (!self)
        co_return;
    const QString target = co_await getFileSDKdependent(fileName);
    Console::line(target);
    // Without the file no viewer is started and no dialog appears; the path just logged is the
    // only trace.
    if (!QFileInfo::exists(target))
        co_return;
    // A local copy, so that setting another opener during the wait does not destroy the one in
    // use.
    const FileOpener opener = fileOpener() ? fileOpener() : FileOpener(&CourseDocuments::systemFileOpener);
    const QString mimeType = QStringLiteral("application/pdf");
    const QString typeIdentifier = QStringLiteral("com.adobe.pdf");
    const QString message = co_await opener(target, mimeType, typeIdentifier);
    // With the object gone there is no dialog to fill, but the line below needs only the local
    // message and is still logged.
    if (message != done && self)
        co_await showOpenResultDialog(message);
    Console::line(QStringLiteral("OpenResult: ") + message);
}

void CourseDocuments::openPDFdocExternalWindows(const QString &fileName)
{
    // The viewer is started directly with the file, never through a shell,
    // and its failure reaches the learner.
    const QString folder = QString(Platform::installedAssetFolder()).replace(u'\\', u'/');
    const QString path = folder + u'/' + fileName;
    // The backslashes are only for the log; Qt takes forward slashes on Windows too.
    const QString shown = Platform::osKind() == OsKind::Windows ? QString(path).replace(u'/', u'\\') : path;
    Console::line(shown);
    QString message = done;
    // Asked before the viewer is started, so the learner can tell an absent file from an absent
    // program: "Das Schreibblatt wurde nicht gefunden."
    if (!QFileInfo::exists(path))
        message = QStringLiteral("%1 wurde nicht gefunden.").arg(sentenceStart(documentTitle(fileName)));
    else if (!Platform::openDocument(path))
        message = QStringLiteral("Kein Programm gefunden, das %1 anzeigen kann.").arg(documentTitle(fileName));
    // This function is no coroutine and cannot await the dialog, so the task is handed over.
    if (message != done)
        Tasks::start(showOpenResultDialog(message), this, [] {}, [](const QString &) {});
    Console::line(QStringLiteral("OpenResult: ") + message);
}

// Nothing is awaited inside: the dialog's fields are set in one go, before the signal. The text
// stays after closing and only the shown flag changes.
QCoro::Task<> CourseDocuments::showOpenResultDialog(QString message)
{
    m_openResultMessage = std::move(message);
    m_openResultShown = true;
    emit openResultChanged();
    co_return;
}

void CourseDocuments::closeOpenResultDialog()
{
    if (!m_openResultShown)
        return;
    m_openResultShown = false;
    emit openResultChanged();
}

void CourseDocuments::start()
{
    Tasks::start(
        initPlatformState(), this, [] {},
        [this](const QString &error) {
            Console::line(error);
            // The technical reason goes to the console, and the learner gets a fixed sentence.
            setCopyNotice(QStringLiteral("Die Kursdokumente konnten nicht bereitgestellt werden."));
        });
}

void CourseDocuments::openDocument(int index)
{
    // 0 is the guide and 2 the writing sheet; 1 and any other index open the table. The reference
    // is bound to one of the static names, so nothing is copied.
    const QString &fileName = index == 0 ? guideFileName : index == 2 ? sheetFileName : tableFileName;
    if (Platform::isDesktopLayout())
        openPDFdocExternalWindows(fileName);
    else
        Tasks::start(openPDF(fileName), this, [] {}, [](const QString &error) { Console::line(error); });
}

void CourseDocuments::setCopyNotice(const QString &notice)
{
    // Setting the same notice again sends no signal.
    if (m_copyNotice == notice)
        return;
    m_copyNotice = notice;
    emit copyNoticeChanged();
}
