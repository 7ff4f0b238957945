#pragma once

#include "connection.h"
#include "tables.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

using Value = std::optional<QString>; // an aspect value; absent for an empty field
using ValueList = QList<Value>;

// The letter database: its three tables and the one shared connection.
class KorvalinDB
{
public:
    explicit KorvalinDB(std::unique_ptr<LazyConnection> connection);

    const AlephbetTable alephbet;
    const AlphabetTable alphabet;
    const OktavenmapTable oktavenmap;

    QList<const TableInfo *> allSchemaEntities() const { return {&alephbet, &alphabet, &oktavenmap}; }
    static QStringList schemaStatements();

    // A database that opens the given file in place, without locating or
    // copying it: for tools and tests that name their own file.
    static std::unique_ptr<KorvalinDB> atFile(const QString &path);

    // The one row of a letter; fails with "No element" or "Too many elements".
    QCoro::Task<AlephbetCol> fetchAlephbetRowAll(QString letter);
    // Every letter's row in the order of their ids, the rows without a letter
    // left out: one query where each letter's own would be thousands in a
    // damaged database. Fails as fetchAlephbetRowAll would for any letter.
    QCoro::Task<QList<AlephbetCol>> fetchAlephbetRows();
    // The distinct values of a column.
    QCoro::Task<ValueList> fetchDbColumn(const TableInfo &table, const ColumnInfo &column);
    // The one value of `read` where `valueColumn` equals `value`.
    QCoro::Task<Value> fetchAdditionalTask(QString value, ColumnInfo valueColumn, ColumnInfo read);
    // The values of `read` of the octave's letters whose `valueColumn` equals `value`.
    QCoro::Task<ValueList> fetchCorrectAnswer(QString value, ColumnInfo valueColumn, ColumnInfo read, int octave);
    // The values of `read` of the octave's letters, one per octave row.
    QCoro::Task<ValueList> fetchOctaveFromAlephbet(ColumnInfo read, int octave);

    LazyConnection &connection() { return *m_connection; }

private:
    QCoro::Task<ValueList> octaveValues(QString sql, QVariantList parameters, ColumnInfo read);

    std::unique_ptr<LazyConnection> m_connection;
};

// A connection whose opener locates the letter database file of this platform:
// in place in the installation on Windows and Linux, as a copy in the
// documents folder elsewhere.
std::unique_ptr<LazyConnection> _openConnection();

// The aspect key ("zahl", "hebr_buchstabe", ...) to its column of "alephbet".
// Throws the text "getAlephbetDBColObj - wrong case detected!" for any other key.
ColumnInfo getAlephbetDBColObj(const QString &key);
