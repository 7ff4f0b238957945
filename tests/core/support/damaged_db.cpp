/*
 * Makes reproducible damaged letter databases. `make` seeds a random generator from the seed and
 * the case number, takes the kind from the number, and then goes one of two ways: it alters the
 * bytes of a healthy database, or it runs extra SQL after the shipped letters. The healthy bytes
 * are built once and kept in the generator. `casesToRun` picks the numbers for one process, and
 * `digest` lets a test see whether a file's bytes have changed.
 */
#include "damaged_db.h"
#include "fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {
const QStringList letterColumns = {"hebrbuchstabe", "zahl",        "schreibweise", "bedeutung",
                                   "latbuchstabe",  "name",        "symbolikrot",  "symbolikblau"};
// The ids drawn below run from 1 to these counts, so both must match letters.sql. An UPDATE for an
// id that does not exist changes no row and reports no error, and the case would be an undamaged
// file.
constexpr int letterRows = 27;
constexpr int octaveRows = 24;

// The user version, bytes 60 to 63 of the header; see the header file.
bool isUserVersion(qsizetype offset) { return offset >= 60 && offset < 64; }

// The list must not be empty. Each call uses up one draw.
template<typename T>
const T &pick(QRandomGenerator &rng, const QList<T> &list)
{
    return list.at(int(rng.bounded(quint32(list.size()))));
}

// Both ends are included; `bounded` leaves out its upper end, hence the + 1.
int between(QRandomGenerator &rng, int low, int high) { return int(rng.bounded(low, high + 1)); }

// Replaces a file that is already there. Empty `bytes` count as written, which a database cut to 0
// bytes needs.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

QList<int> DamagedDb::casesToRun()
{
    // A full run has 320 / 8 = 40 cases of each kind, a reduced one 27.
    const int count = qEnvironmentVariableIsSet("KORVALIN_FUZZ_REDUCED") ? kindCount * letterRows : caseCount;
    int first = 0, step = 1;
    const QStringList shard = qEnvironmentVariable("KORVALIN_FUZZ_SHARD").split(u'/');
    // k counts from 0: "1/4" gives 1, 5, 9 and so on, and "0/4" to "3/4" together cover each case
    // once. A missing variable, or a k not below n, leaves the whole range.
    if (shard.size() == 2 && shard[1].toInt() > 0 && shard[0].toInt() >= 0 && shard[0].toInt() < shard[1].toInt())
        first = shard[0].toInt(), step = shard[1].toInt();
    QList<int> numbers;
    for (int n = first; n < count; n += step)
        numbers.append(n);
    return numbers;
}

QByteArray DamagedDb::digest(const QString &path)
{
    // An empty file still has a 32-byte digest, so it differs from a file that cannot be opened.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString DamagedDb::kindName(Kind kind)
{
    // There is no default branch, so a compiler can warn when a new kind has no name here.
    switch (kind) {
    case Kind::Truncated: return QStringLiteral("truncated");
    case Kind::FlippedBytes: return QStringLiteral("flipped bytes");
    case Kind::WrongType: return QStringLiteral("wrong type");
    case Kind::Null: return QStringLiteral("null");
    case Kind::HugeOctave: return QStringLiteral("octave of 5000 rows");
    case Kind::HugeText: return QStringLiteral("1 MB text");
    case Kind::RepeatedLetter: return QStringLiteral("letter repeated");
    case Kind::MissingTable: return QStringLiteral("table missing");
    }
    return {};
}

DamagedDb::Generator::Generator(quint32 seed, QString folder) : m_seed(seed), m_folder(std::move(folder)) { }

QByteArray DamagedDb::Generator::shippedBytes()
{
    // Built on first use, then served from memory, so byte cases do not run the SQL again.
    // shipped.db stays in the folder beside the cases.
    if (m_shipped.isEmpty()) {
        const QString path = m_folder + QStringLiteral("/shipped.db");
        const QString error = Fixture::makeDatabase(path, QStringLiteral("PRAGMA synchronous = OFF;\n") + Fixture::lettersSql());
        // `qFail` records the failure but does not leave this function.
        if (!error.isEmpty())
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            m_shipped = f.readAll();
    }
    return m_shipped;
}

DamagedDb::Case DamagedDb::Generator::fromBytes(Case c, const QByteArray &bytes)
{
    if (!write(c.path, bytes))
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + c.path), __FILE__, __LINE__);
    return c;
}

// Rebuilds the whole database for each case, with the damage as the last statements on the same
// connection. Syncing is off because these files need not survive a power cut.
DamagedDb::Case DamagedDb::Generator::fromSql(Case c, const QString &sql)
{
    const QString error = Fixture::makeDatabase(
        c.path, QStringLiteral("PRAGMA synchronous = OFF;\n") + Fixture::lettersSql() + sql);
    // `sql` and `error` go in with one `arg` call, so a percent sign inside the SQL is not taken
    // for a place marker.
    if (!error.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("case %1 (%2): %3").arg(c.number).arg(sql, error)), __FILE__, __LINE__);
    return c;
}

DamagedDb::Case DamagedDb::Generator::make(int number)
{
    // The product wraps at 32 bits. The factor is odd, so different numbers still give different
    // seeds, and a case does not depend on which cases ran before it.
    QRandomGenerator rng(m_seed ^ (quint32(number) * 2654435761u));
    Case c;
    c.number = number;
    // The order of the enum decides the kind: case 13 is 13 % 8 = 5, `HugeText`. A new kind in the
    // middle would shift the later ones.
    c.kind = Kind(number % kindCount);
    c.path = m_folder + QStringLiteral("/case-%1.db").arg(number, 4, 10, QChar(u'0'));
    // These three are drawn for every kind, even where unused. Adding, removing or reordering
    // draws changes what the case numbers stand for.
    const QString column = pick(rng, letterColumns);
    const int letter = between(rng, 1, letterRows);
    const int octave = between(rng, 1, 3);

    switch (c.kind) {
    case Kind::Truncated: {
        const QByteArray bytes = shippedBytes();
        // Between 0 and one less than the full size, so at least one byte is lost.
        const int size = int(rng.bounded(quint32(bytes.size())));
        c.description = QStringLiteral("cut to %1 of %2 bytes").arg(size).arg(bytes.size());
        c.breaksScreens = true;
        return fromBytes(c, bytes.left(size));
    }
    case Kind::FlippedBytes: {
        QByteArray bytes = shippedBytes();
        // An SQLite header holds the page size at offset 16 as two bytes, high byte first.
        const int pageSize = qFromBigEndian<quint16>(bytes.constData() + 16);
        const int pages = int(bytes.size() / pageSize);
        const int count = between(rng, 1, 8);
        QStringList where;
        for (int i = 0; i < count; ++i) {
            qsizetype offset;
            // Draws again until the offset misses the user version. With pages of 4096 bytes, page
            // index 2 and byte 10 give offset 8202.
            do
                offset = qsizetype(between(rng, 0, pages - 1)) * pageSize + between(rng, 0, pageSize - 1);
            while (isUserVersion(offset));
            // Never 0, since XOR with 0 would leave the byte as it was. An offset can come up
            // twice, so `count` is the most bytes that change.
            const char mask = char(between(rng, 1, 255));
            bytes[offset] = char(bytes[offset] ^ mask);
            where.append(QString::number(offset));
        }
        c.description = QStringLiteral("bytes changed at %1").arg(where.join(u' '));
        return fromBytes(c, bytes);
    }
    case Kind::WrongType: {
        // SQL literals with their own quotes, as they are put into the statement unchanged.
        const QStringList letterValues = {"7", "2.5", "X'DEADBEEF'", "X'C328FF'", "-9223372036854775808", "X''"};
        const QStringList octaveValues = {"'zwei'", "2.5", "X'02'", "'2 '", "9223372036854775807", "-1"};
        QString sql;
        // Hits a letter's value, an octave number or the octave row's link to its letter.
        switch (between(rng, 0, 2)) {
        case 0: sql = QStringLiteral("UPDATE alephbet SET %1 = %2 WHERE id = %3;").arg(column, pick(rng, letterValues)).arg(letter); break;
        // The value is drawn before the row id: C++17 evaluates the object of a member call before
        // the call's arguments.
        case 1: sql = QStringLiteral("UPDATE oktavenmap SET oktave = %1 WHERE id = %2;").arg(pick(rng, octaveValues)).arg(between(rng, 1, octaveRows)); break;
        default: sql = QStringLiteral("UPDATE oktavenmap SET alephbetid = %1 WHERE id = %2;").arg(pick(rng, octaveValues)).arg(between(rng, 1, octaveRows)); break;
        }
        c.description = sql;
        return fromSql(c, sql);
    }
    case Kind::Null: {
        QString sql;
        if (rng.bounded(2) == 0) {
            sql = QStringLiteral("UPDATE alephbet SET %1 = NULL WHERE id = %2;").arg(column).arg(letter);
            c.breaksScreens = true; // every puzzle offers every letter's values
        } else {
            sql = QStringLiteral("UPDATE oktavenmap SET %1 = NULL WHERE id = %2;")
                      .arg(rng.bounded(2) ? QStringLiteral("alephbetid") : QStringLiteral("oktave"))
                      .arg(between(rng, 1, octaveRows));
        }
        c.description = sql;
        return fromSql(c, sql);
    }
    case Kind::HugeOctave: {
        // Counts i from 1 to 5000; the prefix belongs to the one INSERT that follows it.
        const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) ");
        QString sql;
        // Either existing letters repeat, with ids 1 + i % 22 (i = 21 gives 22, i = 22 gives 1
        // again), or new letters are added and then found by their ids above 27.
        if (rng.bounded(2) == 0) {
            // The octave's own letters over and over.
            sql = rows + QStringLiteral("INSERT INTO oktavenmap (alephbetid, oktave) SELECT 1 + i %% 22, %1 FROM n;")
                             .arg(octave)
                             .replace(QStringLiteral("%%"), QStringLiteral("%"));
        } else {
            // 5,000 new letters, every value distinct.
            sql = rows + QStringLiteral("INSERT INTO alephbet (hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, "
                                        "name, symbolikrot, symbolikblau) SELECT 'h'||i, 1000+i, 's'||i, 'b'||i, 'L'||i, "
                                        "'n'||i, 'r'||i, 'u'||i FROM n;\n"
                                        "INSERT INTO oktavenmap (alephbetid, oktave) SELECT id, %1 FROM alephbet WHERE id > 27;")
                             .arg(octave);
        }
        c.description = sql.left(160);
        c.breaksScreens = true;
        return fromSql(c, sql);
    }
    case Kind::HugeText: {
        const QString unit = rng.bounded(2) ? QStringLiteral("Ab") : QStringLiteral("a ");
        // The hex text of 524,288 zero bytes is 1,048,576 characters, and each "00" becomes one
        // two-character unit, which keeps that length. "Ab" makes a single unbroken word, "a " a
        // text that can wrap at every space.
        const QString sql = QStringLiteral("UPDATE alephbet SET %1 = replace(hex(zeroblob(524288)), '00', '%2') WHERE id = %3;")
                                .arg(column, unit)
                                .arg(letter);
        c.description = sql;
        c.breaksScreens = true; // no screen can lay out a value of a million characters
        return fromSql(c, sql);
    }
    case Kind::RepeatedLetter: {
        // Copies all columns but the id, so the copy gets a row id of its own.
        QString sql = QStringLiteral("INSERT INTO alephbet (hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, "
                                     "symbolikrot, symbolikblau) SELECT hebrbuchstabe, zahl, schreibweise, bedeutung, "
                                     "latbuchstabe, name, symbolikrot, symbolikblau FROM alephbet WHERE id = %1;")
                          .arg(letter);
        // Half the cases also put the copy into an octave. This must directly follow the INSERT
        // above, as `last_insert_rowid()` means the latest insert on the connection.
        if (rng.bounded(2))
            sql += QStringLiteral("\nINSERT INTO oktavenmap (alephbetid, oktave) VALUES (last_insert_rowid(), %1);").arg(octave);
        c.description = sql;
        c.breaksScreens = true; // that letter's puzzle cannot be built
        return fromSql(c, sql);
    }
    case Kind::MissingTable: {
        const QStringList changes = {"DROP TABLE alephbet;", "DROP TABLE oktavenmap;", "DROP TABLE alphabet;",
                                     QStringLiteral("ALTER TABLE alephbet DROP COLUMN %1;").arg(column),
                                     "ALTER TABLE oktavenmap DROP COLUMN oktave;"};
        const QString sql = pick(rng, changes);
        c.description = sql;
        // Nothing reads "alphabet".
        c.breaksScreens = sql != QLatin1String("DROP TABLE alphabet;");
        return fromSql(c, sql);
    }
    }
    // Reached only for a value outside the enum; no file is written then.
    return c;
}
