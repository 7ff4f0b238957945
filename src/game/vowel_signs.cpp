/*
 * Reads the five-column table of vowel signs, keeping the order of its rows, and holds the parsed
 * list for the rest of the program.
 */
#include "vowel_signs.h"

#include "content_table.h"

namespace VowelSigns {

std::optional<QList<VowelSign>> parse(const QString &text, QString *error)
{
    const auto rows = ContentTable::rows(text, 5, error);
    if (!rows)
        return std::nullopt;
    QList<VowelSign> signs;
    for (const ContentTable::Row &row : *rows) {
        QStringList f = row.fields;
        for (QString &field : f)
            field = field.trimmed();
        // Trimming comes first, so a column of blanks counts as empty too. One such row discards
        // the signs already read.
        if (f.contains(QString())) {
            if (error)
                *error = QStringLiteral("line %1: an empty column").arg(row.line);
            return std::nullopt;
        }
        signs.append({f[0], f[1], f[2], f[3], f[4]});
    }
    return signs;
}

const QList<VowelSign> &course()
{
    static const QList<VowelSign> data
        = parse(ContentTable::compiledIn(QStringLiteral("vowel_signs.tsv"))).value_or(QList<VowelSign>());
    return data;
}

} // namespace VowelSigns
