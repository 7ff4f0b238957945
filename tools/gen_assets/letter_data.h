// The letter data the generator draws from: read once from the built letter
// database, plus the course facts that are fixed in the program itself (the
// card file names and the training units), kept here so pictures and documents
// never disagree with each other.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace gen {

struct Letter {
    int id = 0;
    QString hebrbuchstabe;
    QString zahl;
    QString schreibweise;
    QString bedeutung;
    QString latbuchstabe;
    QString name;
    QString symbolikrot;
    QString symbolikblau;
    QList<int> octaves; // every octave the letter belongs to, ascending

    bool isFinalForm() const;
    // The name to print: final forms whose name is the placeholder
    // "Endzeichen" are named after their base letter ("End-Kaf").
    QString displayName(const QList<Letter> &all) const;
};

struct Octave {
    int number = 0;
    QList<int> letterIds; // in the order of the octave map
};

struct LetterData {
    QList<Letter> letters; // ordered by id
    QList<Octave> octaves; // ordered by number

    const Letter *byId(int id) const;
    const Letter *byLetter(const QString &hebr) const;
    int octaveRowCount() const;
};

// Throws std::runtime_error with a readable text when the file cannot be read
// or does not hold the 27 letters.
LetterData loadLetterData(const QString &dbPath);

// A fingerprint of everything the generator reads from the database. The
// program writes into the database when it opens it, so its file date says
// nothing about whether the letters changed.
QByteArray letterDigest(const LetterData &data);

// The 22 letters and the 5 final forms in course order.
QString courseLetters();

// Card file name of a letter ("1-Aleph.jpg"), empty for an unknown letter.
QString cardFileName(const QString &hebr);

// The base letter of a final form ("ך" -> "כ"), empty for other letters.
QString baseOfFinalForm(const QString &hebr);

// German label of an aspect key ("hebr_buchstabe" -> "Hebr. Buchstabe").
QString aspectLabel(const QString &aspectKey);

struct TrainingUnit {
    QString route;
    QString title;
    QStringList taskAspects;
    QString answerAspect;
};

struct Level {
    int number;
    QString label;
    unsigned int argb;
    QString summary;
    QList<TrainingUnit> units; // empty for the puzzle level
};

const QList<Level> &courseLevels();

bool isHebrew(const QString &text);

} // namespace gen
