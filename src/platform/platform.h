#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What the rest of the program needs of the operating system, in one place.
// Every answer can be overridden, so tests and the snapshot tool can play any
// system on this machine.
namespace Platform {

enum class OsKind { Windows, Linux, MacOS, Android, IOS };

OsKind osKind();
void setOsKind(OsKind kind);
QString osName(OsKind kind);
std::optional<OsKind> osKindFromName(const QString &name);

// The desktop layout applies on Windows and Linux, the mobile one elsewhere.
bool isDesktopLayout();

QString executablePath();
// The folder of the running executable, without a trailing separator.
QString executableFolder();
void setExecutableFolder(const QString &folder); // empty: the real one

// <exe dir>/data/korvalin, or in a macOS app bundle Resources/data/korvalin.
QString assetBundleFolder();
// assetBundleFolder() + "/assets", with the system's separators.
QString installedAssetFolder();

// The program's reverse-DNS id, "de.korvalin.Trainer". As the application
// name it picks the user's data folders, so the program and its tools must
// both set it: nameApplication().
QString applicationId();
void nameApplication();

QString documentsFolder();
// The learner's own documents folder, where a saved copy of the record is
// offered to go (never the program's hidden data folder); the overridden
// documents folder in tests.
QString learnerDocumentsFolder();
void setDocumentsFolder(const QString &folder); // empty: the real one
// The folder for the learner's own files (QStandardPaths::AppDataLocation:
// the app's private files on Android and iOS).
QString appDataFolder();
void setAppDataFolder(const QString &folder); // empty: the real one

// Android's application folder on external storage; absent elsewhere.
std::optional<QString> externalStorageFolder();
void setExternalStorageFolder(std::optional<QString> folder);

std::optional<int> androidSdkVersion();
void setAndroidSdkVersion(std::optional<int> version);

// Reads an asset such as "assets/KorvalinTrainerDB.db" completely. Throws
// KorvalinError when it cannot be read.
QByteArray readAsset(const QString &assetPath);

// Writes a whole file: a temporary file beside it, then a rename, so that a
// failure never leaves a half-written file. Creates missing folders. Throws
// KorvalinError on failure.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// Hands a document to the system's viewer; false when none could be started.
// The default needs the GUI and is installed by the application.
using DocumentOpener = std::function<bool(const QString &path)>;
void setDocumentOpener(DocumentOpener opener);
bool openDocument(const QString &path);

} // namespace Platform
