#pragma once

#include "resources/korvalin_db.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The one letter database of the process, created at the first call; the file
// is opened by the first query, not here.
KorvalinDB &gDB();

// Replaces the process's database: tests and the command-line tool point it at
// another file. Only while no query is running.
void replaceGDB(std::unique_ptr<KorvalinDB> db);

// The shared enumerations. Values are only ever compared; nothing depends on
// their numeric positions. textForm gives the console form, for example
// "PuzzleAspects.zahl".

// The learner's choice between training and test.
enum class MainSelection { none, training, exam };
// The kind of training: three-octave training or the card box.
enum class TrainingSelection { none, octaves, slipbox };
// The aspects that the selection screen offers.
enum class SearchedAspect { bedeutung, wert };
// The seven aspects the puzzle asks for; each pairs with the aspect key of
// the same name.
enum class PuzzleAspects { lat_buchstabe, zahl, schreibweise, bedeutung, name, symbolik_rot, symbolik_blau };

QString textForm(MainSelection value);
QString textForm(TrainingSelection value);
QString textForm(SearchedAspect value);
QString textForm(PuzzleAspects value);

// The aspect key of a puzzle aspect ("lat_buchstabe", "zahl", ...), and back;
// absent for a key without a puzzle aspect ("hebr_buchstabe", unknown keys).
QString aspectKey(PuzzleAspects aspect);
std::optional<PuzzleAspects> puzzleAspectOf(const QString &key);

// The seven puzzle aspects in the order of the puzzle's choice lists.
QList<PuzzleAspects> allPuzzleAspects();
