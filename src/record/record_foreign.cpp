// Reading a record file the learner chose: outside input. The file itself is
// only ever read as bytes; SQLite sees a private copy, read-only and
// distrusted, and nothing of it is taken before every value has passed.
#include "record_file.h"
#include "record_settings.h"
#include "record_transfer.h"
#include "resources/sqlite_api.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {
using Outcome = RecordTransfer::Outcome;

[[noreturn]] void refuse(Outcome outcome, const QString &problem) { throw RecordRefused{outcome, problem}; }

// Times a record can hold: from 2000 to 2200, in milliseconds since 1970.
constexpr qint64 earliestTime = 946684800000ll;
constexpr qint64 latestTime = 7258118400000ll;
constexpr int longestName = 200;
constexpr int longestMistakes = 1024 * 1024;

struct Column
{
    const char *name;
    const char *type; // "integer" or "text", as typeof() names it
    bool nullable = false;
};

// Reads the named columns of a table, each value of its column's type
// (SQLite's own affinity lets any column hold any type).
QList<QVariantList> readTable(SqliteFile &file, const char *table, std::initializer_list<Column> columns)
{
    QStringList names, types;
    for (const Column &c : columns) {
        names.append(QLatin1String(c.name));
        types.append(QStringLiteral("typeof(%1)").arg(QLatin1String(c.name)));
    }
    const ResultRows result = file.execute(QStringLiteral("SELECT %1, %2 FROM %3")
                                               .arg(names.join(QStringLiteral(", ")), types.join(QStringLiteral(", ")),
                                                    QLatin1String(table)));
    const qsizetype n = qsizetype(columns.size());
    QList<QVariantList> rows;
    rows.reserve(result.rows.size());
    for (const QVariantList &row : result.rows) {
        qsizetype i = 0;
        for (const Column &c : columns) {
            const QString type = row.value(n + i).toString();
            if (type != QLatin1String(c.type) && !(c.nullable && type == QLatin1String("null")))
                refuse(Outcome::BadValues, QStringLiteral("%1.%2 enthält einen Wert vom Typ %3")
                                               .arg(QLatin1String(table), QLatin1String(c.name), type));
            ++i;
        }
        rows.append(row.mid(0, n));
    }
    return rows;
}

// The rows of a table that can still be read, one at a time by rowid: a
// damaged page costs the rows on it, not the table. Rows whose values are of
// the wrong type are left out.
QList<QVariantList> readReadable(SqliteFile &file, const char *table, std::initializer_list<Column> columns)
{
    QStringList names, types;
    for (const Column &c : columns) {
        names.append(QLatin1String(c.name));
        types.append(QStringLiteral("typeof(%1)").arg(QLatin1String(c.name)));
    }
    QList<QVariantList> rows;
    try {
        file.execute(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(QLatin1String(table)));
    } catch (const SqliteError &) {
        return rows; // the table itself is gone
    }
    const QString next = QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE rowid > ? ORDER BY rowid LIMIT 1")
                             .arg(names.join(QStringLiteral(", ")), types.join(QStringLiteral(", ")), QLatin1String(table));
    const qsizetype n = qsizetype(columns.size());
    // Past a damaged page row by row; a damaged tree above the rows ends it.
    constexpr int mostMisses = 20000;
    qint64 last = 0;
    for (int misses = 0; misses < mostMisses;) {
        ResultRows one;
        try {
            one = file.execute(next, {last});
        } catch (const SqliteError &) {
            ++last;
            ++misses;
            continue;
        }
        if (one.rows.isEmpty())
            break;
        const QVariantList &row = one.rows.first();
        const qint64 rowid = row.value(0).toLongLong();
        if (rowid <= last) {
            ++last;
            ++misses;
            continue;
        }
        last = rowid;
        bool typed = true;
        qsizetype i = 0;
        for (const Column &c : columns) {
            const QString type = row.value(1 + n + i++).toString();
            typed = typed && (type == QLatin1String(c.type) || (c.nullable && type == QLatin1String("null")));
        }
        if (typed)
            rows.append(row.mid(1, n));
    }
    return rows;
}

void check(bool good, const char *table, const char *what)
{
    if (!good)
        refuse(Outcome::BadValues, QStringLiteral("%1: %2").arg(QLatin1String(table), QLatin1String(what)));
}

QString name(const QVariant &value, const char *table)
{
    const QString text = value.toString();
    check(!text.trimmed().isEmpty() && text.size() <= longestName, table, "ein leerer oder zu langer Name");
    return text;
}

QDateTime timeValue(const QVariant &value, const char *table)
{
    if (value.isNull())
        return {};
    const qint64 ms = value.toLongLong();
    check(ms >= earliestTime && ms < latestTime, table, "eine Zeit vor 2000 oder nach 2200");
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

int count(const QVariant &value, const char *table, qint64 most = 1000000)
{
    const qint64 n = value.toLongLong();
    check(n >= 0 && n <= most, table, "eine Anzahl außerhalb des Möglichen");
    return int(n);
}

// A chosen file is read whole or refused; a damaged record of ours gives up
// only its unreadable rows and the rows with a bad value.
enum class Reading { Whole, Salvage };

struct Rows
{
    SqliteFile &file;
    Reading reading;

    QList<QVariantList> of(const char *table, std::initializer_list<Column> columns) const
    {
        return reading == Reading::Whole ? readTable(file, table, columns) : readReadable(file, table, columns);
    }
    // Whether the file has this table: a record older than the table has not.
    bool has(const char *table) const
    {
        try {
            return !file.execute(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?"),
                                 {QLatin1String(table)})
                        .rows.isEmpty();
        } catch (const SqliteError &) {
            return reading == Reading::Salvage; // its own reading finds out what is left
        }
    }
    template<typename Take>
    void each(const QList<QVariantList> &rows, Take take) const
    {
        for (const QVariantList &row : rows) {
            if (reading == Reading::Whole) {
                take(row);
                continue;
            }
            try {
                take(row);
            } catch (const RecordRefused &) {
                // A value damaged beyond use: that row is lost.
            }
        }
    }
};

void readRows(const Rows &rows, ForeignRecord &r)
{
    rows.each(rows.of("unit_results", {{"route", "text"}, {"started_at", "integer"}, {"finished_at", "integer"},
                                       {"correct", "integer"}, {"total", "integer"}}),
              [&](const QVariantList &row) {
        UnitResult u{name(row[0], "unit_results"), timeValue(row[1], "unit_results"), timeValue(row[2], "unit_results"),
                     count(row[3], "unit_results"), count(row[4], "unit_results")};
        check(u.correct <= u.total, "unit_results", "mehr richtige Antworten als Fragen");
        check(u.finishedAt >= u.startedAt, "unit_results", "beendet, bevor sie begann");
        r.units.append(u);
    });
    rows.each(rows.of("answers", {{"letter", "text"}, {"asked_aspect", "text"}, {"answered_aspect", "text"},
                                  {"correct", "integer"}, {"at", "integer"}}),
              [&](const QVariantList &row) {
        check(count(row[3], "answers", 1) <= 1, "answers", "weder richtig noch falsch");
        r.answers.append({name(row[0], "answers"), name(row[1], "answers"), name(row[2], "answers"),
                          row[3].toLongLong() == 1, timeValue(row[4], "answers")});
    });
    rows.each(rows.of("puzzle_results", {{"letter", "text"}, {"wrong_drops", "integer"}, {"at", "integer"}}),
              [&](const QVariantList &row) {
        r.puzzles.append({name(row[0], "puzzle_results"), count(row[1], "puzzle_results"), timeValue(row[2], "puzzle_results")});
    });
    if (rows.has("writing_results"))
        rows.each(rows.of("writing_results", {{"letter", "text"}, {"from_memory", "integer"}, {"correct", "integer"},
                                              {"at", "integer"}}),
                  [&](const QVariantList &row) {
            check(count(row[1], "writing_results", 1) <= 1 && count(row[2], "writing_results", 1) <= 1,
                  "writing_results", "weder ja noch nein");
            r.writings.append({name(row[0], "writing_results"), row[1].toLongLong() == 1, row[2].toLongLong() == 1,
                               timeValue(row[3], "writing_results")});
        });
    rows.each(rows.of("card_box", {{"letter", "text"}, {"aspect", "text"}, {"compartment", "integer"},
                                   {"last_asked", "integer", true}, {"due", "integer", true}}),
              [&](const QVariantList &row) {
        const qint64 compartment = row[2].toLongLong();
        check(compartment >= 1 && compartment <= 5, "card_box", "ein Fach außerhalb von 1 bis 5");
        r.cards.append({name(row[0], "card_box"), name(row[1], "card_box"), int(compartment), timeValue(row[3], "card_box"),
                        timeValue(row[4], "card_box")});
    });
    rows.each(rows.of("exams", {{"taken_at", "integer"}, {"correct", "integer"}, {"total", "integer"},
                                {"grade", "integer"}, {"mistakes", "text"}}),
              [&](const QVariantList &row) {
        const QString mistakes = row[4].toString();
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(mistakes.toUtf8(), &error);
        check(mistakes.size() <= longestMistakes && error.error == QJsonParseError::NoError && json.isArray(), "exams",
              "Fehler, die keine Liste sind");
        ExamResult e{timeValue(row[0], "exams"), count(row[1], "exams"), count(row[2], "exams"), count(row[3], "exams", 6),
                     json.array()};
        check(e.correct <= e.total, "exams", "mehr richtige Antworten als Fragen");
        check(e.grade >= 1, "exams", "eine Note außerhalb von 1 bis 6");
        r.exams.append(e);
    });
}

void checkStructure(SqliteFile &file)
{
    const int version = file.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (version > recordSchemaVersion())
        refuse(Outcome::Newer, QStringLiteral("Version %1; dieses Programm kennt Versionen bis %2")
                                   .arg(version)
                                   .arg(recordSchemaVersion()));
    if (version < 1)
        refuse(Outcome::NotARecord, QStringLiteral("Version %1: kein Lernstand").arg(version));
    const ResultRows quick = file.execute(QStringLiteral("PRAGMA quick_check"));
    if (quick.rows.size() != 1 || quick.rows.first().value(0).toString() != QLatin1String("ok"))
        refuse(Outcome::Damaged, QStringLiteral("Prüfung der Datei: ") + quick.rows.value(0).value(0).toString());
    // Exactly our tables and indexes: no trigger, no view, no other column.
    if (recordSchemaRows(file) != expectedRecordSchema(version))
        refuse(Outcome::NotARecord, QStringLiteral("die Tabellen weichen von denen der Version %1 ab").arg(version));
}
} // namespace

ForeignRecord readForeignRecord(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.isFile())
        refuse(Outcome::Unreadable, QStringLiteral("keine Datei unter %1").arg(shown));
    if (info.size() > maxForeignRecordBytes)
        refuse(Outcome::Unreadable, QStringLiteral("%1 hat %2 Bytes, mehr als ein Lernstand haben kann").arg(shown).arg(info.size()));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("chosen.db"));
    if (!dir.isValid() || !QFile::copy(path, copy))
        refuse(Outcome::Unreadable, QStringLiteral("%1 kann nicht gelesen werden").arg(shown));

    ForeignRecord record;
    try {
        SqliteFile file(copy, SQLITE_OPEN_READONLY, QStringLiteral("the chosen record"));
        file.distrust();
        checkStructure(file);
        readRows(Rows{file, Reading::Whole}, record);
    } catch (const SqliteError &e) {
        // The learner reads this line: the chosen file and, in German, what SQLite found.
        const QString problem = problemText(path, e.code());
        if (e.primaryCode() == SQLITE_NOTADB)
            refuse(Outcome::NotARecord, problem);
        refuse(Outcome::Damaged, problem);
    }
    return record;
}

namespace {
// A setting's value is read as its type where it is used; here it only has
// to be one of ours and of a sane size (an open round lists its cards).
constexpr int longestSetting = 100000;
void readSettings(const Rows &rows, ForeignRecord &r)
{
    const QStringList known = RecordSettings::all();
    rows.each(rows.of("settings", {{"key", "text"}, {"value", "text"}}), [&](const QVariantList &row) {
        const QString key = row[0].toString(), value = row[1].toString();
        check(known.contains(key) && value.size() <= longestSetting, "settings", "eine unbekannte Einstellung");
        r.settings.append({key, value});
    });
}

// SQLite reads nothing of a file cut shorter than its header says; filled
// up with empty pages, the pages before the cut can be read again.
void padToItsPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3")))
        return;
    const auto byte = [&](int i) { return qint64(quint8(header.at(i))); };
    const qint64 pageSize = byte(16) * 256 + byte(17) == 1 ? 65536 : byte(16) * 256 + byte(17);
    const qint64 pages = (byte(28) << 24) | (byte(29) << 16) | (byte(30) << 8) | byte(31);
    // A header damaged into an absurd size is left as it is.
    if (pageSize < 512 || pages <= 0 || pageSize * pages > maxForeignRecordBytes)
        return;
    if (file.size() < pageSize * pages)
        file.resize(pageSize * pages);
}
} // namespace

ForeignRecord salvageRecord(const QString &path)
{
    ForeignRecord record;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("damaged.db"));
    if (!dir.isValid() || !QFile::copy(path, copy))
        return record;
    // Its log holds the last answers given before the damage was found.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
    padToItsPages(copy);
    try {
        SqliteFile file(copy, SQLITE_OPEN_READONLY, QStringLiteral("the damaged record"));
        file.distrust();
        const Rows rows{file, Reading::Salvage};
        readRows(rows, record);
        readSettings(rows, record);
    } catch (const SqliteError &) {
        // Not even its schema can be read: nothing to save.
    }
    return record;
}
