#include "record_files.h"
#include "resources/sqlite_api.h"

#include <QCryptographicHash>
#include <QFile>

std::unique_ptr<SqliteFile> RecordFiles::openDirect(const QString &path)
{
    return std::make_unique<SqliteFile>(path, SQLITE_OPEN_READWRITE, QStringLiteral("a test's record"));
}

QString RecordFiles::integrity(const QString &path)
{
    QStringList lines;
    for (const QVariantList &row : openDirect(path)->execute(QStringLiteral("PRAGMA integrity_check")).rows)
        lines.append(row.value(0).toString());
    return lines.join(u'\n');
}

int RecordFiles::userVersion(const QString &path)
{
    return openDirect(path)->scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

QByteArray RecordFiles::digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

qint64 RecordFiles::count(const QString &path, const QString &table)
{
    return openDirect(path)->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}
