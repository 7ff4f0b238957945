#include "hebrew.h"

bool Hebrew::isFinalForm(const QString &letter) { return letter.size() == 1 && finalForms.contains(letter); }

bool Hebrew::isHebrewText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const char16_t c = text.at(0).unicode();
    return (c >= 0x05D0 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F);
}
