#pragma once

#include "platform/korvalin_error.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// The rows of one statement: result column names and the values by position.
// A null QVariant is an absent value (an empty field).
struct ResultRows
{
    QStringList columns;
    QList<QVariantList> rows;
};

// A failure reported by SQLite, with its extended result code, so a caller
// can tell a busy file from a damaged or a full one.
class SqliteError : public KorvalinError
{
public:
    SqliteError(int code, QString message) : KorvalinError(std::move(message)), m_code(code) { }
    int code() const { return m_code; }
    int primaryCode() const { return m_code & 0xff; }
    void raise() const override { throw *this; }
    SqliteError *clone() const override { return new SqliteError(*this); }

private:
    int m_code;
};

// One open SQLite file (through the library loaded at run time) that runs
// statements with bound parameters. Each text is prepared once and reused.
class SqliteFile
{
public:
    // name: how messages call the file ("the letter database"). Throws
    // SqliteError (or KorvalinError when the library cannot be loaded).
    SqliteFile(const QString &path, int openFlags, const QString &name);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    // Runs one statement to its end and returns every row. Throws SqliteError.
    ResultRows execute(const QString &sql, const QVariantList &parameters = {});
    // The first column of the first row, or an invalid QVariant.
    QVariant scalar(const QString &sql, const QVariantList &parameters = {});

    // For a file from outside: its schema is not trusted (no functions with
    // side effects from views or triggers), triggers and views do not run,
    // and SQLite refuses what could corrupt it. Throws SqliteError.
    void distrust();
    // Copies the whole database into `target` with SQLite's online backup:
    // one consistent state, even while another connection writes. Throws
    // SqliteError.
    void backupInto(SqliteFile &target);

    const QString &path() const { return m_path; }
    // SQLite opened the file for reading only (write-protected, or asked so).
    bool isReadOnly() const;
    qint64 statementCount() const { return m_statementCount; }

private:
    [[noreturn]] void fail(int code);

    QString m_path;
    QString m_name;
    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_prepared;
    qint64 m_statementCount = 0;
};
