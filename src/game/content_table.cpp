/*
 * Turns tab-separated text into rows that keep their source line number, and reads such text from
 * the Qt resources. A missing resource gives an empty text, which parses to an empty list and not
 * to an error.
 */
#include "content_table.h"

#include <QFile>

namespace ContentTable {

std::optional<QList<Row>> rows(const QString &text, int columns, QString *error)
{
    QList<Row> rows;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // Splits the untrimmed line, because a trailing tab is an empty last column that must
        // still count: "a\tb\t" has three fields.
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() != columns) {
            if (error)
                *error = QStringLiteral("line %1: %2 columns instead of %3").arg(i + 1).arg(fields.size()).arg(columns);
            return std::nullopt;
        }
        rows.append({int(i + 1), fields});
    }
    return rows;
}

QString compiledIn(const QString &name)
{
    QFile file(QStringLiteral(":/korvalin/content/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace ContentTable
