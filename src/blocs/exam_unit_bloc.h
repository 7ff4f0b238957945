#pragma once

#include "blocs/replaying_stream.h"
#include "data/exam_unit_repo.h"

#include <QCoro/QCoroTask>
#include <QObject>

// Hands out the running training unit's exam units one at a time: each
// request publishes, on a stream that replays its latest item, a pending
// result that completes on a later turn of the event loop with the next unit,
// or fails once the list is used up. One bloc exists for the whole
// application (see ExamUnitProvider); it is never reset between units.
//
//     auto subscription = bloc->examUnitStream().listen([this](const PendingExamUnit &next) {
//         next.then(this, [this](const ExamUnitPtr &unit) { show(unit); },
//                   [this](const QString &) { showLoading(); });
//     });
//     bloc->fetchExamUnit();
class ExamUnitBloc : public QObject
{
    Q_OBJECT

public:
    explicit ExamUnitBloc(ExamUnitRepo &repo = ExamUnitRepo::instance(), QObject *parent = nullptr);

    ExamUnitRepo &repo() const { return m_repo; }
    ReplayingStream<PendingExamUnit> &examUnitStream() { return m_examUnitStream; }

    // Takes the next unit from the repository now and publishes it once the
    // repository's result is in; returns at once.
    Q_INVOKABLE void fetchExamUnit();

private:
    QCoro::Task<> publishNext();

    ExamUnitRepo &m_repo;
    ReplayingStream<PendingExamUnit> m_examUnitStream;
};
