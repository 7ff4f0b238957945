#include "global_enums.h"

namespace {
std::unique_ptr<KorvalinDB> &instance()
{
    static std::unique_ptr<KorvalinDB> db;
    return db;
}
} // namespace

KorvalinDB &gDB()
{
    if (!instance())
        instance() = std::make_unique<KorvalinDB>(_openConnection());
    return *instance();
}

void replaceGDB(std::unique_ptr<KorvalinDB> db) { instance() = std::move(db); }
