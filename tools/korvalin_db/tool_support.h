#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A database file opened for the tool: a private copy of the author's file,
// made the process's database (gDB), so that nothing the program's opening
// does (creating tables, storing the schema version) ever touches the
// original.
class ToolDatabase
{
public:
    // Fails with a plain sentence when the file is missing, not a file, or
    // unreadable; never creates a file.
    static std::unique_ptr<ToolDatabase> open(const QString &path, QString *error);
    // Closes the copy (gDB goes with it) before its folder is removed.
    ~ToolDatabase();

    const QString &originalPath() const { return m_original; }
    const QString &copyPath() const { return m_copy; }
    // An error text with the copy's path replaced by the original's.
    QString explain(const QString &error) const;

private:
    ToolDatabase() = default;
    QTemporaryDir m_dir;
    QString m_original;
    QString m_copy;
};

// Writes text and a line break to standard output.
void printLine(const QString &text);
// Writes "korvalin-db: " and the message to standard error.
void printError(const QString &message);
