/*
 * Reads a test's record file from outside the program, either as SQLite or as plain bytes. Each
 * SQL helper makes its own connection through openDirect and gives it up by the time it returns,
 * so a test can call them in any order. The byte helpers go through QFile and see the file as it
 * lies on disk.
 */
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
    // An unreadable file gives an empty array, while a readable file of zero bytes still gives a
    // 32-byte hash.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

qint64 RecordFiles::count(const QString &path, const QString &table)
{
    // A table name cannot be a bound parameter, so it is joined into the SQL text.
    return openDirect(path)->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

QStringList RecordFiles::content(const QString &path)
{
    // The leading literal names the table in each row, so equal values from two tables stay
    // distinct after sorting.
    const char *queries[] = {
        "SELECT 'unit', route, started_at, finished_at, correct, total FROM unit_results",
        "SELECT 'answer', letter, asked_aspect, answered_aspect, correct, at FROM answers",
        "SELECT 'puzzle', letter, wrong_drops, at FROM puzzle_results",
        "SELECT 'writing', letter, from_memory, correct, at FROM writing_results",
        "SELECT 'card', letter, aspect, compartment, last_asked, due FROM card_box",
        "SELECT 'exam', taken_at, correct, total, grade, mistakes FROM exams",
        "SELECT 'setting', key, value FROM settings",
    };
    // One connection serves all seven queries.
    auto file = openDirect(path);
    QStringList rows;
    for (const char *sql : queries)
        for (const QVariantList &row : file->execute(QString::fromLatin1(sql)).rows) {
            QStringList values;
            for (const QVariant &v : row)
                values.append(v.isNull() ? QStringLiteral("NULL") : v.toString());
            // A setting with key k and value v becomes "setting|k|v".
            rows.append(values.join(u'|'));
        }
    // The queries have no ORDER BY; sorting makes the lists of two files comparable.
    rows.sort();
    return rows;
}

QByteArray RecordFiles::bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
