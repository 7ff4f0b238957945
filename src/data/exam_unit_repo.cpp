/*
 * Hands out the loaded list in order by moving a shared static position, which load() puts back to
 * 0.
 */
#include "exam_unit_repo.h"

ExamUnitRepo &ExamUnitRepo::instance()
{
    static ExamUnitRepo repo = [] {
        listIndex = 0;
        listIndexOld = 0;
        return ExamUnitRepo();
    }();
    return repo;
}

void ExamUnitRepo::load(SharedExamList list)
{
    examList = std::move(list);
    listIndex = 0;
    listIndexOld = 0;
}

std::optional<PendingExamUnit> ExamUnitRepo::fetchNextExamUnit()
{
    if (!examList)
        throw KorvalinError(QStringLiteral("No exam list has been loaded"));
    const int n = int(examList->size());
    if (listIndex >= n || n < 1)
        return std::nullopt;
    // With 3 units and listIndex 2, the unit at 2 goes out and listIndex becomes 3, so the next
    // call returns nothing.
    listIndexOld = listIndex;
    ++listIndex;
    return PendingExamUnit::completeLater(examList->at(listIndexOld));
}
