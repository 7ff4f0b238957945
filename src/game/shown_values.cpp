/*
 * Guards the page layout by throwing when a value or a list of choices exceeds its fixed limit.
 */
#include "shown_values.h"
#include "platform/korvalin_error.h"

void ShownValues::checkLength(const QString &text, const QString &column)
{
    // The limit itself is allowed: 1000 passes, 1001 throws. size() counts UTF-16 units.
    if (text.size() > maxLength)
        throw KorvalinError(QStringLiteral("A value in column %1 is %2 characters long; at most %3 can be shown")
                                .arg(column)
                                .arg(text.size())
                                .arg(maxLength));
}

void ShownValues::checkCount(qsizetype count, const QString &column)
{
    // 100 choices pass, 101 throw.
    if (count > maxChoices)
        throw KorvalinError(QStringLiteral("Column %1 gives %2 choices; at most %3 can be offered")
                                .arg(column)
                                .arg(count)
                                .arg(maxChoices));
}
