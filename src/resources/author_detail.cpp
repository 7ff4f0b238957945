/*
 * Turns an error text from the letter data into one German line. Two exact texts are compared
 * first, and for them the caller's letter fills the gap because the error carries none. Any other
 * text goes through a table of patterns in order, and the first match puts its captured parts into
 * the German template. A text that fits nothing gets a general sentence, so the caller always has
 * a line to show.
 */
#include "author_detail.h"

#include <QRegularExpression>

QString authorDetail(const QString &error, const QString &letter)
{
    // Each error of the letter data, matched by its text, with what it names.
    static const QList<std::pair<QRegularExpression, QString>> known = {
        {QRegularExpression(QStringLiteral("^The letter (.+) has no value in column (\\w+)$")),
         QStringLiteral("Buchstabe „\\1“: kein Wert in der Spalte \\2.")},
        {QRegularExpression(QStringLiteral("^A letter has no value in column (\\w+)$")),
         QStringLiteral("Tabelle alephbet: ein Buchstabe ohne Wert in der Spalte \\1.")},
        {QRegularExpression(QStringLiteral("^A letter of octave (\\d+) has no value in column (\\w+)$")),
         QStringLiteral("Oktave \\1: ein Buchstabe ohne Wert in der Spalte \\2.")},
        {QRegularExpression(QStringLiteral("^The letter database has schema version (-?\\d+)")),
         QStringLiteral("Die Buchstaben-Datenbank hat die Schemaversion \\1; gelesen wird nur Version 1.")},
        {QRegularExpression(QStringLiteral("no such table: (\\w+)")),
         QStringLiteral("Der Buchstaben-Datenbank fehlt die Tabelle \\1.")},
        {QRegularExpression(QStringLiteral("no such column: (\\w+)")),
         QStringLiteral("Der Buchstaben-Datenbank fehlt die Spalte \\1.")},
        {QRegularExpression(QStringLiteral("^Cannot open the letter database \\((.+)\\): ")),
         QStringLiteral("Die Buchstaben-Datenbank lässt sich nicht öffnen: \\1")},
        {QRegularExpression(QStringLiteral("^getAlephbetDBColObj")),
         QStringLiteral("Die Übungseinheit fragt nach einem Aspekt, für den die Tabelle alephbet keine Spalte hat.")},
    };
    const QString which = letter.isEmpty() ? QStringLiteral("Ein Buchstabe") : QStringLiteral("Buchstabe „%1“").arg(letter);
    if (error == QLatin1String("No element"))
        return which + QStringLiteral(": fehlt in der Tabelle alephbet.");
    if (error == QLatin1String("Too many elements"))
        return which + QStringLiteral(": steht mehrmals in der Tabelle alephbet.");
    // The SQLite patterns are not anchored because their text follows a prefix: "Cannot read the
    // letter database (...): no such table: alephbet" still names the missing table alephbet.
    for (const auto &[pattern, german] : known) {
        const QRegularExpressionMatch m = pattern.match(error);
        if (!m.hasMatch())
            continue;
        QString out = german;
        // Counting down from the last group keeps inserted text intact: for a letter written \2,
        // replacing \1 first would let the next round overwrite the letter itself.
        for (int i = m.lastCapturedIndex(); i >= 1; --i)
            out.replace(QStringLiteral("\\%1").arg(i), m.captured(i));
        return out;
    }
    return QStringLiteral("Die Buchstaben-Datenbank lässt sich nicht lesen.");
}
