/*
 * Turns each request into one stream item: the coroutine takes the next unit, waits for it, then
 * adds a new pending result holding the unit or the failure text.
 */
#include "exam_unit_bloc.h"

#include <QPointer>

ExamUnitBloc::ExamUnitBloc(ExamUnitRepo &repo, QObject *parent) : QObject(parent), m_repo(repo) { }

void ExamUnitBloc::fetchExamUnit()
{
    // Detached: the task frees itself when it ends; it never fails.
    publishNext();
}

QCoro::Task<> ExamUnitBloc::publishNext()
{
    QPointer<ExamUnitBloc> self(this);
    std::optional<PendingExamUnit> next;
    QString failure = QString::fromUtf8("No further exam unit");
    try {
        next = m_repo.fetchNextExamUnit();
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    ExamUnitPtr unit;
    if (next)
        unit = co_await *next;
    // The bloc can be destroyed during the wait, so m_examUnitStream may be used only after this
    // check.
    if (!self)
        co_return;
    if (unit)
        m_examUnitStream.add(PendingExamUnit::completeLater(unit));
    else
        m_examUnitStream.add(PendingExamUnit::failLater(failure));
}
