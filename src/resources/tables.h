/*
 * Declares the schema of three tables as plain data, and the value types that rows of two of them
 * are read into. A table type adds named columns to TableInfo, which holds the same columns as a
 * list for building the statement, and its map() hands a row to the value type's fromData(). The
 * value types compare and hash by content.
 */
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

enum class SqlType { Integer, Text };

// One column of a table, as queries name it and as the schema creates it.
struct ColumnInfo
{
    QString name;
    QString tableName;
    bool isNullable = true;
    QString notNullConstraint; // follows " NOT NULL" (the key column only)
    QString ownConstraint;     // replaces the null word (the foreign keys)
    SqlType type = SqlType::Text;

    // "hebrbuchstabe TEXT NULL", "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"
    QString definition() const;
    // "alephbet.hebrbuchstabe"
    QString qualifiedName() const { return tableName + u'.' + name; }

    bool operator==(const ColumnInfo &) const = default;
};

struct TableInfo
{
    QString tableName;
    QList<ColumnInfo> columns;
    // Names of the key columns, for callers; the CREATE statement does not use them.
    QSet<QString> primaryKey;

    QString createStatement() const;
};

using Row = QVariantMap;

// One row of alephbet. The optionals keep a NULL apart from an empty text.
struct AlephbetCol
{
    qint64 id = 0;
    std::optional<QString> hebrbuchstabe;
    std::optional<QString> zahl;
    std::optional<QString> schreibweise;
    std::optional<QString> bedeutung;
    std::optional<QString> latbuchstabe;
    std::optional<QString> name;
    std::optional<QString> symbolikrot;
    std::optional<QString> symbolikblau;

    // Throws KorvalinError when `id` is absent.
    static AlephbetCol fromData(const Row &data, const std::optional<QString> &prefix = std::nullopt);
    QVariantMap toJson() const;
    QString toString() const;
    size_t hashCode() const;
    bool operator==(const AlephbetCol &) const = default;
};

struct OktavenmapCol
{
    qint64 id = 0;
    std::optional<qint64> alephbetid;
    std::optional<qint64> oktave;

    // Throws KorvalinError when `id` is absent or when one of the three values is not an integer.
    static OktavenmapCol fromData(const Row &data, const std::optional<QString> &prefix = std::nullopt);
    QVariantMap toJson() const;
    QString toString() const;
    size_t hashCode() const;
    bool operator==(const OktavenmapCol &) const = default;
};

// QHash and QSet find these by argument-dependent lookup, so they must stay in the namespace of
// their types.
inline size_t qHash(const AlephbetCol &c, size_t seed = 0) { return c.hashCode() ^ seed; }
inline size_t qHash(const OktavenmapCol &c, size_t seed = 0) { return c.hashCode() ^ seed; }

struct AlephbetTable : TableInfo
{
    AlephbetTable();
    ColumnInfo id, hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, symbolikrot, symbolikblau;
    static AlephbetCol map(const Row &data, const std::optional<QString> &tablePrefix = std::nullopt);
};

struct AlphabetTable : TableInfo
{
    AlphabetTable();
    ColumnInfo id, buchstabe, alephbetid;
};

struct OktavenmapTable : TableInfo
{
    OktavenmapTable();
    ColumnInfo id, alephbetid, oktave;
    static OktavenmapCol map(const Row &data, const std::optional<QString> &tablePrefix = std::nullopt);
};
