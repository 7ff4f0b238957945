/*
 * Holds the process's letter database and turns enumeration values into text and back. gDB and
 * replaceGDB share one pointer, so a database put in place before the first gDB call keeps the
 * default connection from being opened at all. The puzzle aspects rest on one switch and one list:
 * textForm prefixes what aspectKey returns, and puzzleAspectOf searches allPuzzleAspects, so a new
 * aspect must be added to both.
 */
#include "global_enums.h"

namespace {
// Built at the first call, so code that runs during static initialisation also finds a valid
// pointer, empty until it is filled.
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

// The previous database is destroyed here, so references taken from gDB earlier dangle. After a
// null pointer, the next gDB call opens the default connection again.
void replaceGDB(std::unique_ptr<KorvalinDB> db) { instance() = std::move(db); }

QString textForm(MainSelection value)
{
    switch (value) {
    case MainSelection::none: return QStringLiteral("MainSelection.none");
    case MainSelection::training: return QStringLiteral("MainSelection.training");
    case MainSelection::exam: return QStringLiteral("MainSelection.exam");
    }
    return {};
}

QString textForm(TrainingSelection value)
{
    switch (value) {
    case TrainingSelection::none: return QStringLiteral("TrainingSelection.none");
    case TrainingSelection::octaves: return QStringLiteral("TrainingSelection.octaves");
    case TrainingSelection::slipbox: return QStringLiteral("TrainingSelection.slipbox");
    }
    return {};
}

QString textForm(SearchedAspect value)
{
    switch (value) {
    case SearchedAspect::bedeutung: return QStringLiteral("SearchedAspect.bedeutung");
    case SearchedAspect::wert: return QStringLiteral("SearchedAspect.wert");
    }
    return {};
}

QString textForm(PuzzleAspects value) { return QStringLiteral("PuzzleAspects.") + aspectKey(value); }

QString aspectKey(PuzzleAspects aspect)
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe: return QStringLiteral("lat_buchstabe");
    case PuzzleAspects::zahl: return QStringLiteral("zahl");
    case PuzzleAspects::schreibweise: return QStringLiteral("schreibweise");
    case PuzzleAspects::bedeutung: return QStringLiteral("bedeutung");
    case PuzzleAspects::name: return QStringLiteral("name");
    case PuzzleAspects::symbolik_rot: return QStringLiteral("symbolik_rot");
    case PuzzleAspects::symbolik_blau: return QStringLiteral("symbolik_blau");
    }
    return {};
}

std::optional<PuzzleAspects> puzzleAspectOf(const QString &key)
{
    // Compares against aspectKey's own output, so both directions agree; "hebr_buchstabe" equals
    // none of the keys and falls through to nullopt.
    for (PuzzleAspects aspect : allPuzzleAspects())
        if (aspectKey(aspect) == key)
            return aspect;
    return std::nullopt;
}

QList<PuzzleAspects> allPuzzleAspects()
{
    return {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl,         PuzzleAspects::schreibweise,
            PuzzleAspects::bedeutung,     PuzzleAspects::name,         PuzzleAspects::symbolik_rot,
            PuzzleAspects::symbolik_blau};
}
