/*
 * Gives the tool a throwaway copy of a database to work on, and its two output channels.
 * ToolDatabase::open copies the file into a temporary folder and installs the copy as the
 * process's database, which the destructor clears again. That database is global, so two
 * ToolDatabase objects must not be alive at once.
 */
#include "tool_support.h"

#include "globals/global_enums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

std::unique_ptr<ToolDatabase> ToolDatabase::open(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("no database file at %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<ToolDatabase> db(new ToolDatabase);
    db->m_original = info.absoluteFilePath();
    if (!db->m_dir.isValid()) {
        *error = QStringLiteral("cannot make a temporary folder: %1").arg(db->m_dir.errorString());
        return nullptr;
    }
    db->m_copy = db->m_dir.filePath(info.fileName());
    QFile source(db->m_original);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), source.errorString());
        return nullptr;
    }
    QFile copy(db->m_copy);
    // Comparing with the source's size catches a short read as well as a short write; flush()
    // brings out an error, such as a full disk, that buffering would hide.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) != source.size() || !copy.flush()) {
        *error = QStringLiteral("cannot copy %1: %2").arg(QDir::toNativeSeparators(path), copy.errorString());
        return nullptr;
    }
    copy.close();
    const QString copyPath = db->m_copy;
    replaceGDB(KorvalinDB::atFile(copyPath));
    return db;
}

ToolDatabase::~ToolDatabase() { replaceGDB(nullptr); }

QString ToolDatabase::explain(const QString &error) const
{
    // Messages may spell the path with native separators or with Qt's slashes, so both forms are
    // replaced.
    return QString(error)
        .replace(QDir::toNativeSeparators(m_copy), QDir::toNativeSeparators(m_original))
        .replace(m_copy, m_original);
}

void printLine(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void printError(const QString &message)
{
    const QByteArray bytes = (QStringLiteral("korvalin-db: ") + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}
