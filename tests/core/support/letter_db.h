#pragma once

#include "resources/korvalin_db.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Letter databases made up by tests: letters with their aspect values and the
// octave rows, written out as SQL for Fixture::makeDatabase.
namespace LetterDb {

// The eight aspect keys in the column order of "alephbet".
const QStringList &aspectKeys();

struct Letter
{
    qint64 id = 0;
    QMap<QString, Value> values; // by aspect key; a missing key is NULL

    Value value(const QString &key) const { return values.value(key); }
};

struct OctaveRow
{
    qint64 id = 0;
    std::optional<qint64> alephbetid;
    std::optional<qint64> oktave;
};

struct Content
{
    QList<Letter> letters;
    QList<OctaveRow> octaves;

    // The schema of the program, the rows, user version 1.
    QString sql() const;
    const Letter *letter(qint64 id) const;
    // The letters of an octave, one entry per octave row whose letter exists
    // (the rows the training joins).
    QList<const Letter *> lettersOf(int octave) const;
};

// `perOctave` letters in each of the octaves 1 to 3, every value distinct:
// letter n has "h<n>", "<n>", "s<n>", "b<n>", "L<n>", "n<n>", "r<n>", "u<n>".
Content distinct(int perOctave);

// Writes the content to a file and makes it gDB; fails the test on error.
void use(const Content &content, const QString &path);

} // namespace LetterDb
