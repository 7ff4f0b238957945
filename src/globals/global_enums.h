#pragma once

#include "resources/korvalin_db.h"

#include <memory>

// The one letter database of the process, created at the first call; the file
// is opened by the first query, not here.
KorvalinDB &gDB();

// Replaces the process's database: tests and the command-line tool point it at
// another file. Only while no query is running.
void replaceGDB(std::unique_ptr<KorvalinDB> db);
