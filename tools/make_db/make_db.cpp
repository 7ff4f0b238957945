// korvalin-makedb SOURCE.sql OUT.db
// Runs the letter source into a fresh database file. The file is built beside
// the target and renamed over it, so a failed build never leaves half a database.
#include "tool_args.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the letter source into a fresh SQLite database."));
    parser.addPositionalArgument(QStringLiteral("SOURCE.sql"), QStringLiteral("the letter source (content/letters.sql)"));
    parser.addPositionalArgument(QStringLiteral("OUT.db"), QStringLiteral("the database to write"));
    // A value means parsing has already settled the run, and it is the exit code to return.
    if (const auto done = ToolArgs::parse(parser, arguments))
        return *done;
    if (parser.positionalArguments().size() != 2)
        return ToolArgs::wrong(arguments, QStringLiteral("expects SOURCE.sql and OUT.db"));
    const std::string source = parser.positionalArguments().at(0).toLocal8Bit().toStdString();
    const std::string target = parser.positionalArguments().at(1).toLocal8Bit().toStdString();

    // Binary mode passes the SQL on byte for byte, without translating line ends.
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "korvalin-makedb: cannot read %s\n", source.c_str());
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();

    const fs::path out = target;
    std::error_code ec;
    // The error is not looked at: a bare file name has an empty parent path, and a folder that
    // could not be made shows when SQLite opens the file.
    fs::create_directories(out.parent_path(), ec);
    const fs::path tmp = out.string() + ".tmp";
    // A leftover from an interrupted run would be opened as an existing database, and its tables
    // would clash with those the source creates.
    fs::remove(tmp, ec);

    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        // sqlite3_open usually hands back a handle even on failure; it holds the message, so it is
        // closed only after printing.
        std::fprintf(stderr, "korvalin-makedb: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    char *err = nullptr;
    if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // Execution stops at the first failing statement. The message belongs to the caller and
        // must go back through sqlite3_free.
        std::fprintf(stderr, "korvalin-makedb: %s: %s\n", source.c_str(), err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        fs::remove(tmp, ec);
        return 1;
    }
    // Closed before the rename, since Windows does not rename a file that is still open.
    sqlite3_close(db);
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "korvalin-makedb: cannot write %s: %s\n", target.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
