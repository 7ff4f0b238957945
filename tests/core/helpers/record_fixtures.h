#pragma once

#include "record/learner_record.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

// Learner's records to look at and test against, relative to `now`:
//   due    a dozen cards, five of them due today; practice on 4 of the last 7 days
//   done   the same cards, none due today, five due tomorrow
//   full   every card of every letter in all compartments, four weeks of
//          answers, exams and puzzles
//   first octave  each letter of the first octave answered once
//   year   10 000 answers over the past year, none today; a dozen cards due
// False for an unknown kind.
namespace RecordFixtures {
QCoro::Task<bool> fill(LearnerRecord &record, QString kind, QDateTime now);
}
