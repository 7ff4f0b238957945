/*
 * Answers questions about the system, its folders and its assets, and reads and writes whole
 * files. Most answers first consult one shared Overrides record and fall back to Qt or to the
 * build's platform. Code that depends on the system asks osKind() where it should follow an
 * override, and uses the preprocessor where only the real build counts. Failures to read or write
 * are thrown as KorvalinError, while an absent answer is an empty optional.
 */
#include "platform.h"
#include "korvalin_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#if defined(Q_OS_ANDROID)
#include <QtCore/qcoreapplication_platform.h>
#endif

namespace {
// For the folders an empty text means "not overridden", which is why setting an empty one restores
// the real folder.
struct Overrides
{
    std::optional<Platform::OsKind> os;
    QString executableFolder;
    QString documentsFolder;
    QString appDataFolder;
    // The outer optional says whether there is an override, the inner one is the answer. Setting
    // nullopt through the setter therefore fixes the answer to "absent" and does not bring back
    // the real one.
    std::optional<std::optional<QString>> externalStorage;
    std::optional<std::optional<int>> sdkVersion;
    Platform::DocumentOpener opener;
};

Overrides &overrides()
{
    static Overrides o;
    return o;
}

// Decided at build time; a system without a branch of its own counts as Linux.
Platform::OsKind nativeOsKind()
{
#if defined(Q_OS_ANDROID)
    return Platform::OsKind::Android;
#elif defined(Q_OS_IOS)
    return Platform::OsKind::IOS;
#elif defined(Q_OS_MACOS)
    return Platform::OsKind::MacOS;
#elif defined(Q_OS_WIN)
    return Platform::OsKind::Windows;
#else
    return Platform::OsKind::Linux;
#endif
}
} // namespace

Platform::OsKind Platform::osKind() { return overrides().os.value_or(nativeOsKind()); }
void Platform::setOsKind(OsKind kind) { overrides().os = kind; }

QString Platform::osName(OsKind kind)
{
    switch (kind) {
    case OsKind::Windows: return QStringLiteral("windows");
    case OsKind::Linux: return QStringLiteral("linux");
    case OsKind::MacOS: return QStringLiteral("macos");
    case OsKind::Android: return QStringLiteral("android");
    case OsKind::IOS: return QStringLiteral("ios");
    }
    return {};
}

std::optional<Platform::OsKind> Platform::osKindFromName(const QString &name)
{
    // Names are compared through osName, so both directions agree. Only the input is lowered:
    // "MacOS" becomes "macos" and matches, so the names in osName must stay lower case.
    for (OsKind k : {OsKind::Windows, OsKind::Linux, OsKind::MacOS, OsKind::Android, OsKind::IOS})
        if (osName(k) == name.toLower())
            return k;
    return std::nullopt;
}

bool Platform::isDesktopLayout()
{
    const OsKind k = osKind();
    return k == OsKind::Windows || k == OsKind::Linux;
}

QString Platform::executablePath() { return QCoreApplication::applicationFilePath(); }

QString Platform::executableFolder()
{
    if (!overrides().executableFolder.isEmpty())
        return overrides().executableFolder;
    // The resolved path, so a symlink to the program still finds its assets.
    return QFileInfo(QFileInfo(executablePath()).canonicalFilePath()).absolutePath();
}

void Platform::setExecutableFolder(const QString &folder) { overrides().executableFolder = folder; }

// The bundle branch depends on the build and not on osKind(), so playing another system does not
// change where assets are looked for.
QString Platform::assetBundleFolder()
{
#if defined(Q_OS_MACOS)
    // In an app bundle the program sits in Contents/MacOS, its data in
    // Contents/Resources; tools and tests run outside a bundle.
    const QString inBundle = QDir::cleanPath(executableFolder() + QStringLiteral("/../Resources/data/korvalin"));
    if (QFileInfo::exists(inBundle))
        return inBundle;
#endif
    return executableFolder() + QStringLiteral("/data/korvalin");
}

QString Platform::installedAssetFolder()
{
    const QString path = assetBundleFolder() + QStringLiteral("/assets");
    // This follows osKind(), so with Windows set as an override "/opt/data" would turn into
    // "\opt\data" on any machine. The result is then a text to show or compare there, not a path
    // to open.
    return osKind() == OsKind::Windows ? QString(path).replace(u'/', u'\\') : path;
}

QString Platform::applicationId() { return QStringLiteral(KORVALIN_APP_ID); }

void Platform::nameApplication() { QCoreApplication::setApplicationName(applicationId()); }

// Without an override this is the same application data folder that appDataFolder returns, not the
// user's documents; those come from learnerDocumentsFolder. The location contains the application
// name, so nameApplication has to run before the first call.
QString Platform::documentsFolder()
{
    if (!overrides().documentsFolder.isEmpty())
        return overrides().documentsFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void Platform::setDocumentsFolder(const QString &folder) { overrides().documentsFolder = folder; }

QString Platform::learnerDocumentsFolder()
{
    if (!overrides().documentsFolder.isEmpty())
        return overrides().documentsFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty text when it can determine no location; the home folder stands in then.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString Platform::appDataFolder()
{
    if (!overrides().appDataFolder.isEmpty())
        return overrides().appDataFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void Platform::setAppDataFolder(const QString &folder) { overrides().appDataFolder = folder; }

std::optional<QString> Platform::externalStorageFolder()
{
    // Asked before the system check, so a test can supply a folder without also playing Android.
    if (overrides().externalStorage)
        return *overrides().externalStorage;
    if (osKind() != OsKind::Android)
        return std::nullopt;
    // The writable location comes first in this list, and the second entry is taken as the
    // external one. With fewer than two entries the answer is absent.
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    if (dirs.size() > 1)
        return dirs.at(1);
    return std::nullopt;
}

void Platform::setExternalStorageFolder(std::optional<QString> folder) { overrides().externalStorage = folder; }

std::optional<int> Platform::androidSdkVersion()
{
    // Checked ahead of the build's own answer, so a desktop build can play a given API level.
    if (overrides().sdkVersion)
        return *overrides().sdkVersion;
#if defined(Q_OS_ANDROID)
    // The API level (e.g. 24 for Android 7.0), not a part of the release number.
    return QNativeInterface::QAndroidApplication::sdkVersion();
#else
    return std::nullopt;
#endif
}

void Platform::setAndroidSdkVersion(std::optional<int> version) { overrides().sdkVersion = version; }

QByteArray Platform::readAsset(const QString &assetPath)
{
    // Mobile builds carry the asset tree in the resources; desktop builds
    // keep it in the installation's bundle folder.
    QFile bundled(QStringLiteral(":/korvalin/") + assetPath);
    QFile installed(assetBundleFolder() + u'/' + assetPath);
    // The resource copy wins when both exist. The reference keeps opening, the error text and
    // reading on the same file.
    QFile &file = bundled.exists() ? bundled : installed;
    if (!file.open(QIODevice::ReadOnly))
        throw KorvalinError(QStringLiteral("Cannot read asset %1: %2").arg(assetPath, file.errorString()));
    return file.readAll();
}

void Platform::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        throw KorvalinError(QStringLiteral("Cannot create folder %1").arg(info.absolutePath()));
    QSaveFile file(path);
    // The order matters: commit runs only after all bytes were accepted, and only commit replaces
    // the target. If an earlier step fails, the QSaveFile is destroyed uncommitted and an existing
    // file at the path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw KorvalinError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void Platform::setDocumentOpener(DocumentOpener opener) { overrides().opener = std::move(opener); }

bool Platform::openDocument(const QString &path)
{
    // Calling an empty std::function would throw, so a missing opener is reported as false, just
    // like a viewer that did not start.
    return overrides().opener ? overrides().opener(path) : false;
}
