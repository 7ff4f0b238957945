#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Damaged and odd letter databases, made from the shipped letters.sql. Case n
// of a seed is always the same file, so a failing case can be made again on
// its own. Every case keeps the file's user version at 1: a file with version
// 0 counts as new and the program completes it, which would change its bytes.
namespace DamagedDb {

// The cases every damaged-database test goes through: the same files for the
// author's check and for the pages.
inline constexpr quint32 fixedSeed = 17;
inline constexpr int caseCount = 320;
// The case numbers one process goes through, in order. The sanitizer build
// (KORVALIN_FUZZ_REDUCED) goes through the first 216 only: each kind still
// meets each of the 27 letters, and through them every unit. With
// KORVALIN_FUZZ_SHARD="k/n" a process takes every n-th case from k, so that
// n processes share the corpus and run side by side.
QList<int> casesToRun();

// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digest(const QString &path);

enum class Kind {
    Truncated,      // cut at a random offset
    FlippedBytes,   // a few random bytes of random pages changed
    WrongType,      // an integer, real or blob where a text or an integer belongs
    Null,           // an empty field in a letter or an octave row
    HugeOctave,     // an octave of 5,000 rows
    HugeText,       // a value of 1 MB
    RepeatedLetter, // one letter with two rows
    MissingTable,   // a table, or one column, missing
};
inline constexpr int kindCount = 8;

QString kindName(Kind kind);

struct Case
{
    int number = 0;
    Kind kind = Kind::Truncated;
    QString description; // what was done, for a failure message
    QString path;
    // Every screen-breaking fault is known in advance for these; the others
    // (a flipped byte, a wrong type, an empty octave field) may or may not
    // break anything, and are judged by what the program makes of them.
    bool breaksScreens = false;
};

class Generator
{
public:
    // Case files go into `folder`; it must exist.
    Generator(quint32 seed, QString folder);
    // Writes case `number` (its kind is number modulo kindCount); fails the
    // running test when SQLite refuses the generator's own SQL.
    Case make(int number);

private:
    QByteArray shippedBytes();
    Case fromBytes(Case c, const QByteArray &bytes);
    Case fromSql(Case c, const QString &sql);

    quint32 m_seed;
    QString m_folder;
    QByteArray m_shipped;
};

} // namespace DamagedDb
