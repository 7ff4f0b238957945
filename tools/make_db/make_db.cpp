// korvalin-makedb SOURCE.sql OUT.db
// Runs the letter source into a fresh database file. The file is built beside
// the target and renamed over it, so a failed build never leaves half a database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalin-makedb SOURCE.sql OUT.db\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "korvalin-makedb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();

    const fs::path out = argv[2];
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    const fs::path tmp = out.string() + ".tmp";
    fs::remove(tmp, ec);

    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "korvalin-makedb: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    char *err = nullptr;
    if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "korvalin-makedb: %s: %s\n", argv[1], err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        fs::remove(tmp, ec);
        return 1;
    }
    sqlite3_close(db);
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "korvalin-makedb: cannot write %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
