/*
 * Reads letters, their aspects and their octaves from the letter database through one lazily
 * opened connection. Each fetch builds its SQL, awaits the rows, and maps them to records or
 * reduces them to optional texts. Column names go into the SQL text because SQLite cannot bind
 * identifiers; letters, values and octaves are bound as parameters. Queries for a single row fail
 * with fixed texts that authorDetail() compares literally, so both sides have to change together.
 */
#include "korvalin_db.h"
#include "globals/global_enums.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QSet>

namespace {
const QString databaseFileName = QStringLiteral("KorvalinTrainerDB.db");

// Pairs values with names by position and stops at the shorter list, so surplus values are dropped
// and surplus names get no entry.
Row rowOf(const ResultRows &result, int index, const QStringList &names)
{
    Row row;
    const QVariantList &values = result.rows.at(index);
    for (int c = 0; c < values.size() && c < names.size(); ++c)
        row.insert(names.at(c), values.at(c));
    return row;
}

// Keeps NULL apart from an empty text: NULL gives nullopt, an empty text stays an empty string,
// and the number 5 gives "5".
Value textOf(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}
} // namespace

KorvalinDB::KorvalinDB(std::unique_ptr<LazyConnection> connection)
    : m_connection(std::move(connection))
{
}

QStringList KorvalinDB::schemaStatements()
{
    const AlephbetTable a;
    const AlphabetTable b;
    const OktavenmapTable o;
    return {a.createStatement(), b.createStatement(), o.createStatement()};
}

// The opener just returns the path, but the first statement still creates a missing folder, file
// and tables.
std::unique_ptr<KorvalinDB> KorvalinDB::atFile(const QString &path)
{
    return std::make_unique<KorvalinDB>(
        std::make_unique<LazyConnection>([path] { return path; }, schemaStatements()));
}

QCoro::Task<AlephbetCol> KorvalinDB::fetchAlephbetRowAll(QString letter)
{
    // Named locals, not braced temporaries, across co_await: GCC 12 miscompiles those.
    const QString sql = QString::fromUtf8("SELECT * FROM alephbet WHERE hebrbuchstabe = ?");
    const QVariantList parameters{letter};
    const ResultRows result = co_await m_connection->select(sql, parameters);
    QList<AlephbetCol> records;
    for (int i = 0; i < result.rows.size(); ++i)
        records.append(AlephbetTable::map(rowOf(result, i, result.columns)));
    if (records.isEmpty())
        throw KorvalinError(QString::fromUtf8("No element"));
    if (records.size() > 1)
        throw KorvalinError(QString::fromUtf8("Too many elements"));
    co_return records.first();
}

QCoro::Task<QList<AlephbetCol>> KorvalinDB::fetchAlephbetRows()
{
    const QString sql = QString::fromUtf8("SELECT * FROM alephbet ORDER BY id");
    const ResultRows result = co_await m_connection->select(sql);
    // SELECT * raises no SQL error for a missing column, and index -1 would make every row look
    // letterless and the result empty. The check throws the wording SQLite uses, which
    // authorDetail() matches.
    const qsizetype letterColumn = result.columns.indexOf(alephbet.hebrbuchstabe.name);
    if (letterColumn < 0)
        throw KorvalinError(QStringLiteral("no such column: ") + alephbet.hebrbuchstabe.name);
    QList<AlephbetCol> records;
    QSet<QString> seen;
    for (int i = 0; i < result.rows.size(); ++i) {
        const Value letter = textOf(result.rows[i].value(letterColumn));
        if (!letter || letter->isEmpty())
            continue;
        // Checked before mapping. With the rows א, NULL, א the first is kept, the second skipped
        // and the third throws, so no partial list is returned.
        if (seen.contains(*letter))
            throw KorvalinError(QString::fromUtf8("Too many elements"));
        seen.insert(*letter);
        records.append(AlephbetTable::map(rowOf(result, i, result.columns)));
    }
    co_return records;
}

// Both references are read only before the co_await; a use after it would need the caller's
// objects to be still alive.
QCoro::Task<ValueList> KorvalinDB::fetchDbColumn(const TableInfo &table, const ColumnInfo &column)
{
    const QString sql = QString::fromUtf8("SELECT DISTINCT %1.%2 FROM %1").arg(table.tableName, column.name);
    const ResultRows result = co_await m_connection->select(sql);
    ValueList values;
    values.reserve(result.rows.size());
    for (const QVariantList &row : result.rows)
        values.append(textOf(row.value(0)));
    co_return values;
}

QCoro::Task<Value> KorvalinDB::fetchAdditionalTask(QString value, ColumnInfo valueColumn, ColumnInfo read)
{
    // DISTINCT makes rows with equal values count as one: two rows that both hold 5 return 5,
    // while 5 and 6 throw. A single NULL is a result, the absent value, unlike no row, which
    // throws.
    const QString sql = QString::fromUtf8("SELECT DISTINCT alephbet.%1 FROM alephbet WHERE alephbet.%2 = ?")
                            .arg(read.name, valueColumn.name);
    const QVariantList parameters{value};
    const ResultRows result = co_await m_connection->select(sql, parameters);
    if (result.rows.isEmpty())
        throw KorvalinError(QString::fromUtf8("No element"));
    if (result.rows.size() > 1)
        throw KorvalinError(QString::fromUtf8("Too many elements"));
    co_return textOf(result.rows.first().value(0));
}

QCoro::Task<ValueList> KorvalinDB::fetchCorrectAnswer(QString value, ColumnInfo valueColumn, ColumnInfo read,
                                                      int octave)
{
    const QString sql = QString::fromUtf8(
                            "SELECT DISTINCT oktavenmap.id, oktavenmap.alephbetid, oktavenmap.oktave, alephbet.%1 "
                            "FROM alephbet INNER JOIN oktavenmap ON oktavenmap.alephbetid = alephbet.id "
                            "WHERE (oktavenmap.oktave = ?) AND (alephbet.%2 = ?)")
                            .arg(read.name, valueColumn.name);
    // This method is no coroutine and just returns the task; octaveValues takes its arguments by
    // value, so the local SQL text may go out of scope. The parameters follow the order of the
    // question marks, octave before value.
    return octaveValues(sql, {octave, value}, read);
}

QCoro::Task<ValueList> KorvalinDB::fetchOctaveFromAlephbet(ColumnInfo read, int octave)
{
    const QString sql = QString::fromUtf8(
                            "SELECT DISTINCT oktavenmap.id, oktavenmap.alephbetid, oktavenmap.oktave, alephbet.%1 "
                            "FROM alephbet INNER JOIN oktavenmap ON oktavenmap.alephbetid = alephbet.id "
                            "WHERE oktavenmap.oktave = ?")
                            .arg(read.name);
    return octaveValues(sql, {octave}, read);
}

// DISTINCT in both queries includes oktavenmap.id, so equal values from different octave rows
// stay: ids 3 and 4 that both read 5 give 5 twice. Both SELECT lists have to keep the column order
// of the names below.
QCoro::Task<ValueList> KorvalinDB::octaveValues(QString sql, QVariantList parameters, ColumnInfo read)
{
    const ResultRows result = co_await m_connection->select(sql, parameters);
    // SQLite names result columns by their bare name; the joined columns are
    // known by position, so name them by table and column here.
    const QStringList names = {oktavenmap.id.qualifiedName(), oktavenmap.alephbetid.qualifiedName(),
                               oktavenmap.oktave.qualifiedName(), read.qualifiedName()};
    ValueList values;
    values.reserve(result.rows.size());
    for (int i = 0; i < result.rows.size(); ++i) {
        const Row row = rowOf(result, i, names);
        OktavenmapTable::map(row, oktavenmap.tableName); // validates the joined row
        values.append(textOf(row.value(read.qualifiedName())));
    }
    co_return values;
}

std::unique_ptr<LazyConnection> _openConnection()
{
    auto opener = []() -> QString {
        using Platform::OsKind;
        const OsKind os = Platform::osKind();
        if (os == OsKind::Windows || os == OsKind::Linux) {
            Console::line(QStringLiteral("Opening DB in assets folder of app on Desktop"));
            const QString separator = os == OsKind::Windows ? QStringLiteral("\\") : QStringLiteral("/");
            return Platform::installedAssetFolder() + separator + databaseFileName;
        }
        const QString folder = Platform::documentsFolder();
        if (folder.isEmpty())
            throw KorvalinError(QStringLiteral("No documents folder for the letter database"));
        const QString path = folder + u'/' + databaseFileName;
        if (QFileInfo::exists(path)) {
            Console::line(QStringLiteral("Opening existing DB in documents folder"));
            return path;
        }
        Console::line(QStringLiteral("Copying DB from assets to documents folder"));
        // The check above accepts whatever file exists as the finished copy, so a half-written one
        // would be opened on the next run; hence the atomic write.
        Platform::writeFileAtomically(path, Platform::readAsset(QStringLiteral("assets/") + databaseFileName));
        return path;
    };
    return std::make_unique<LazyConnection>(opener, KorvalinDB::schemaStatements());
}

// Compares the key with fixed aspect names, which can differ from the column members:
// "hebr_buchstabe" gives hebrbuchstabe. It throws a QString, so a handler for std::exception does
// not catch it.
ColumnInfo getAlephbetDBColObj(const QString &key)
{
    const AlephbetTable &t = gDB().alephbet;
    const std::pair<const char *, const ColumnInfo *> columns[] = {
        {"lat_buchstabe", &t.latbuchstabe}, {"hebr_buchstabe", &t.hebrbuchstabe}, {"zahl", &t.zahl},
        {"schreibweise", &t.schreibweise},  {"bedeutung", &t.bedeutung},          {"name", &t.name},
        {"symbolik_rot", &t.symbolikrot},   {"symbolik_blau", &t.symbolikblau}};
    for (const auto &[name, column] : columns)
        if (key == QLatin1String(name))
            return *column;
    throw QStringLiteral("getAlephbetDBColObj - wrong case detected!");
}
