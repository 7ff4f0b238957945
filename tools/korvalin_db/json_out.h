#pragma once

#include "game/puzzle_master.h"
#include "models/exam_unit_model.h"

#include <QString>

// Compact JSON in the field order of the records (QJsonObject would sort the
// keys alphabetically).
QString jsonString(const QString &text);
// {"task", "additionalTasks" (array or null), "pAs", "cAs", "octaveLabel", "passLabel"}
QString examUnitJson(const ExamUnitModel &unit);
// {"card": {the seven values, the seven flags}, "choiceLists": [{"aspect", "draggables"}, ...]}
QString puzzleJson(const PuzzleMaster &master);
