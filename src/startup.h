#pragma once

#include <QLibrary>

#include <memory>

// Loads SQLite from <folder of the running program> + "/lib/libsqlite3.so".
// Throws KorvalinError with the loader's text when that fails.
std::unique_ptr<QLibrary> _openOnLinux();

// The start-up steps that need no window: installs the Linux loader of SQLite.
void prepareSqliteLoading();
