#pragma once

#include "data/pending_result.h"
#include "models/exam_unit_model.h"

#include <optional>

using PendingExamUnit = PendingResult<ExamUnitPtr>;

// The exam list of the training unit that is running, handed out one unit at
// a time. Process-wide: its state is static and lives until the process ends.
class ExamUnitRepo
{
public:
    // The one repository. The first call sets both positions to 0; the list
    // is left as it is.
    static ExamUnitRepo &instance();

    // The running unit's list: the same list object as its Game's, absent
    // until the first load.
    static inline SharedExamList examList;
    // Position of the next unit to hand out, and of the one handed out last.
    static inline int listIndex = 0;
    static inline int listIndexOld = 0;

    // What the training screen does when its Game is ready: the Game's list,
    // both positions at 0. The old list is simply replaced.
    static void load(SharedExamList list);

    // The next unit, as a result that completes on a later turn; no result
    // once the list is used up (or empty), and then nothing changes.
    // Throws KorvalinError when no list was ever loaded.
    std::optional<PendingExamUnit> fetchNextExamUnit();

private:
    ExamUnitRepo() = default;
};
