/*
 * Describes three tables as data, builds their CREATE TABLE statements from that description, and
 * turns result rows into typed values. Each table constructor fills its named columns first and
 * then copies them into the ordered list that createStatement() walks. Reading goes through map(),
 * which turns a table name into a key prefix, and fromData(), which looks up and converts each
 * column. A missing key and a NULL both end as an empty optional, except for the id, which must be
 * there.
 */
#include "tables.h"
#include "platform/korvalin_error.h"

#include <QHash>

namespace {
ColumnInfo keyColumn(const QString &table)
{
    // The braces fill ColumnInfo by position: name, table, isNullable, notNullConstraint,
    // ownConstraint, type. Swapping the two constraint fields there would still compile, as both
    // are strings.
    return {QStringLiteral("id"), table, false, QStringLiteral("PRIMARY KEY AUTOINCREMENT"), {}, SqlType::Integer};
}
ColumnInfo textColumn(const QString &name, const QString &table)
{
    return {name, table, true, {}, {}, SqlType::Text};
}
ColumnInfo integerColumn(const QString &name, const QString &table)
{
    return {name, table, true, {}, {}, SqlType::Integer};
}
ColumnInfo letterReference(const QString &table)
{
    // The text brings its own NULL, because definition() writes an ownConstraint in place of the
    // null word.
    return {QStringLiteral("alephbetid"), table, true, {}, QStringLiteral("NULL REFERENCES alephbet(id)"),
            SqlType::Integer};
}

// An absent key gives an invalid QVariant, which the readers below treat like NULL. The prefix
// must already end in its dot: "a." and "id" look up "a.id".
QVariant lookUp(const Row &data, const std::optional<QString> &prefix, const QString &column)
{
    return data.value(prefix ? *prefix + column : column);
}

std::optional<QString> readText(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> readInteger(const QVariant &v, const QString &column)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toLongLong();
    bool ok = false;
    // Other types go through their text, and the whole text must be a number: " 12 " gives 12,
    // while "12a", "3.5" and an empty text throw.
    const qint64 value = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw KorvalinError(QStringLiteral("Value \"%1\" of column %2 is not an integer").arg(v.toString(), column));
    return value;
}

// The structs hold the id as a plain qint64 that starts at 0, so a missing one has to throw here;
// it could not be told from a real 0 later.
qint64 readId(const QVariant &v)
{
    const auto id = readInteger(v, QStringLiteral("id"));
    if (!id)
        throw KorvalinError(QStringLiteral("A row without id cannot be read"));
    return *id;
}

QString show(const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); }
QString show(const std::optional<qint64> &v) { return v ? QString::number(*v) : QStringLiteral("null"); }
// An empty value becomes a variant holding nullptr, which Qt's JSON conversion writes as null.
QVariant json(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant::fromValue(nullptr); }
QVariant json(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant::fromValue(nullptr); }

// Folds one more hash into the seed. Seed and hash are treated differently, so the order of the
// calls matters.
size_t combine(size_t seed, size_t h) { return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }
// Absent values share one fixed hash, so two rows with the same gaps still hash alike.
size_t hashOf(const std::optional<QString> &v) { return v ? qHash(*v) : 0x51ed270b; }
size_t hashOf(const std::optional<qint64> &v) { return v ? qHash(*v) : 0x51ed270b; }
} // namespace

QString ColumnInfo::definition() const
{
    QString text = name + u' ' + (type == SqlType::Integer ? QStringLiteral("INTEGER") : QStringLiteral("TEXT"));
    // An own constraint ends the definition, and isNullable is not looked at: "alephbetid INTEGER
    // NULL REFERENCES alephbet(id)".
    if (!ownConstraint.isEmpty())
        return text + u' ' + ownConstraint;
    text += isNullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    if (!notNullConstraint.isEmpty())
        text += u' ' + notNullConstraint;
    return text;
}

// Joins the definitions in the order of `columns`. primaryKey is not read, since the key column's
// definition already says PRIMARY KEY. A table that exists is left as it is, so a column added to
// the list does not reach it through this statement.
QString TableInfo::createStatement() const
{
    QStringList definitions;
    for (const ColumnInfo &c : columns)
        definitions.append(c.definition());
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tableName + QStringLiteral(" (")
        + definitions.join(QStringLiteral(", ")) + QStringLiteral(");");
}

AlephbetTable::AlephbetTable()
{
    const QString t = QStringLiteral("alephbet");
    tableName = t;
    id = keyColumn(t);
    hebrbuchstabe = textColumn(QStringLiteral("hebrbuchstabe"), t);
    zahl = textColumn(QStringLiteral("zahl"), t);
    schreibweise = textColumn(QStringLiteral("schreibweise"), t);
    bedeutung = textColumn(QStringLiteral("bedeutung"), t);
    latbuchstabe = textColumn(QStringLiteral("latbuchstabe"), t);
    name = textColumn(QStringLiteral("name"), t);
    symbolikrot = textColumn(QStringLiteral("symbolikrot"), t);
    symbolikblau = textColumn(QStringLiteral("symbolikblau"), t);
    // The list takes copies, so the members must be filled before this line, and a column left out
    // here is missing from the created table.
    columns = {id, hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, symbolikrot, symbolikblau};
    primaryKey = {id.name};
}

AlphabetTable::AlphabetTable()
{
    const QString t = QStringLiteral("alphabet");
    tableName = t;
    id = keyColumn(t);
    buchstabe = textColumn(QStringLiteral("buchstabe"), t);
    alephbetid = letterReference(t);
    columns = {id, buchstabe, alephbetid};
    primaryKey = {id.name};
}

OktavenmapTable::OktavenmapTable()
{
    const QString t = QStringLiteral("oktavenmap");
    tableName = t;
    id = keyColumn(t);
    alephbetid = letterReference(t);
    oktave = integerColumn(QStringLiteral("oktave"), t);
    columns = {id, alephbetid, oktave};
    primaryKey = {id.name};
}

AlephbetCol AlephbetTable::map(const Row &data, const std::optional<QString> &tablePrefix)
{
    // The table name gets its dot here: "a" becomes "a.", so the row needs keys such as "a.id".
    // Without a name the bare column names are used.
    return AlephbetCol::fromData(data, tablePrefix ? std::optional(*tablePrefix + u'.') : std::nullopt);
}

OktavenmapCol OktavenmapTable::map(const Row &data, const std::optional<QString> &tablePrefix)
{
    return OktavenmapCol::fromData(data, tablePrefix ? std::optional(*tablePrefix + u'.') : std::nullopt);
}

AlephbetCol AlephbetCol::fromData(const Row &data, const std::optional<QString> &prefix)
{
    // The names passed to this helper must match those in AlephbetTable(). A misspelt one would
    // not fail but read as an empty value.
    auto text = [&](const char *column) { return readText(lookUp(data, prefix, QLatin1String(column))); };
    AlephbetCol c;
    c.id = readId(lookUp(data, prefix, QStringLiteral("id")));
    c.hebrbuchstabe = text("hebrbuchstabe");
    c.zahl = text("zahl");
    c.schreibweise = text("schreibweise");
    c.bedeutung = text("bedeutung");
    c.latbuchstabe = text("latbuchstabe");
    c.name = text("name");
    c.symbolikrot = text("symbolikrot");
    c.symbolikblau = text("symbolikblau");
    return c;
}

QVariantMap AlephbetCol::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("hebrbuchstabe"), json(hebrbuchstabe)},
            {QStringLiteral("zahl"), json(zahl)},
            {QStringLiteral("schreibweise"), json(schreibweise)},
            {QStringLiteral("bedeutung"), json(bedeutung)},
            {QStringLiteral("latbuchstabe"), json(latbuchstabe)},
            {QStringLiteral("name"), json(name)},
            {QStringLiteral("symbolikrot"), json(symbolikrot)},
            {QStringLiteral("symbolikblau"), json(symbolikblau)}};
}

QString AlephbetCol::toString() const
{
    // All values go into one arg() call. Chained calls would replace a "%1" that stands inside a
    // value inserted earlier.
    return QStringLiteral("AlephbetCol(id: %1, hebrbuchstabe: %2, zahl: %3, schreibweise: %4, bedeutung: %5, "
                          "latbuchstabe: %6, name: %7, symbolikrot: %8, symbolikblau: %9)")
        .arg(QString::number(id), show(hebrbuchstabe), show(zahl), show(schreibweise), show(bedeutung),
             show(latbuchstabe), show(name), show(symbolikrot), show(symbolikblau));
}

size_t AlephbetCol::hashCode() const
{
    size_t h = qHash(id);
    for (const auto *v : {&hebrbuchstabe, &zahl, &schreibweise, &bedeutung, &latbuchstabe, &name, &symbolikrot,
                          &symbolikblau})
        h = combine(h, hashOf(*v));
    return h;
}

OktavenmapCol OktavenmapCol::fromData(const Row &data, const std::optional<QString> &prefix)
{
    OktavenmapCol c;
    c.id = readId(lookUp(data, prefix, QStringLiteral("id")));
    // The second column name is only for the error message; the lookup uses the first.
    c.alephbetid = readInteger(lookUp(data, prefix, QStringLiteral("alephbetid")), QStringLiteral("alephbetid"));
    c.oktave = readInteger(lookUp(data, prefix, QStringLiteral("oktave")), QStringLiteral("oktave"));
    return c;
}

QVariantMap OktavenmapCol::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("alephbetid"), json(alephbetid)},
            {QStringLiteral("oktave"), json(oktave)}};
}

QString OktavenmapCol::toString() const
{
    return QStringLiteral("OktavenmapCol(id: %1, alephbetid: %2, oktave: %3)")
        .arg(QString::number(id), show(alephbetid), show(oktave));
}

size_t OktavenmapCol::hashCode() const
{
    // Covers the same three fields as operator==, so equal values get equal hashes.
    return combine(combine(qHash(id), hashOf(alephbetid)), hashOf(oktave));
}
