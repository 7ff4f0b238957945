#pragma once

#include <QString>
#include <QStringList>

// Facts about the Hebrew script that every part of the course relies on.
namespace Hebrew {

// The 27 letters in the course's order: the 22 letters, then the five final forms.
inline const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");
inline const QString finalForms = QStringLiteral("ךםןףץ");

// The letter's German name as the course writes it ("Aleph", "End-Kaf");
// empty for anything else.
QString letterName(const QString &letter);

// One of the five final forms (ך ם ן ף ץ).
bool isFinalForm(const QString &letter);

// The text starts with a Hebrew letter: one of the Hebrew block from alef on
// (U+05D0 to U+05FF; the points below alef do not start a word) or of the
// Hebrew presentation forms (U+FB1D to U+FB4F). It is then laid out right to
// left in the Hebrew font. "–", "„" or "€" lie above alef but are not Hebrew.
bool isHebrewText(const QString &text);

} // namespace Hebrew
