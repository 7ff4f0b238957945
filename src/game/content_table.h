#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The course's own tables under content/: one row a line, columns separated
// by a tab, "#" starting a comment line, blank lines skipped.
namespace ContentTable {

struct Row
{
    int line = 0; // in the file, from 1
    QStringList fields;
};

// The rows of `text`, each with exactly `columns` fields; nothing, with
// *error naming the first line that has another number.
std::optional<QList<Row>> rows(const QString &text, int columns, QString *error = nullptr);

// The compiled-in file's text (":/korvalin/content/NAME"); empty when missing.
QString compiledIn(const QString &name);

} // namespace ContentTable
