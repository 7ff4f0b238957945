/*
 * Looks letters up in the header's strings and classifies text by its first UTF-16 unit.
 */
#include "hebrew.h"

QString Hebrew::letterName(const QString &letter)
{
    // Parallel to letters: index 22 is ך there and "End-Kaf" here, so both must change together.
    static const QStringList names = {
        QStringLiteral("Aleph"),   QStringLiteral("Beth"),    QStringLiteral("Gimel"),   QStringLiteral("Dalet"),
        QStringLiteral("He"),      QStringLiteral("Waw"),     QStringLiteral("Sajin"),   QStringLiteral("Chet"),
        QStringLiteral("Thet"),    QStringLiteral("Jod"),     QStringLiteral("Kaf"),     QStringLiteral("Lamed"),
        QStringLiteral("Mem"),     QStringLiteral("Nun"),     QStringLiteral("Samech"),  QStringLiteral("Ajin"),
        QStringLiteral("Peh"),     QStringLiteral("Zade"),    QStringLiteral("Koph"),    QStringLiteral("Resch"),
        QStringLiteral("Schin"),   QStringLiteral("Taw"),     QStringLiteral("End-Kaf"), QStringLiteral("End-Mem"),
        QStringLiteral("End-Nun"), QStringLiteral("End-Peh"), QStringLiteral("End-Zade")};
    // The size check matters because indexOf finds an empty string at 0, which would name it
    // "Aleph"; "אב" would match there too.
    const qsizetype at = letter.size() == 1 ? letters.indexOf(letter) : -1;
    return at < 0 ? QString() : names.at(at);
}

bool Hebrew::isFinalForm(const QString &letter) { return letter.size() == 1 && finalForms.contains(letter); }

bool Hebrew::isHebrewText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const char16_t c = text.at(0).unicode();
    // Only the first unit decides: "א1" counts as Hebrew, "1א" does not.
    return (c >= 0x05D0 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F);
}
