#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

class LearnerRecord;

// `korvalin-trainer --remind`, started by the daily timer: no window. The
// program hands it to `korvalin-remind` beside it, which links neither Qt
// Quick nor Qt Gui, so the reminder loads and touches a third of the memory. Reads
// the learner's record without changing it and, only when cards are due and
// nothing was practised today, shows one desktop notification whose action
// "Jetzt üben" starts `korvalin-trainer --today`. Whatever stands in the way
// (no record, a damaged or newer one, no notification service) ends it
// quietly with one line on standard output, within a few seconds.
namespace Reminder {

// Today's due cards, counted as the first page counts them for "Heute üben";
// absent when the record could not be read in time. The one place the
// reminder asks for that count.
QCoro::Task<std::optional<int>> dueToday(LearnerRecord &record, QDateTime now);

// "Heute sind 12 Karten fällig", "Heute ist 1 Karte fällig"
QString summary(int due);

// The program beside this one, which "Jetzt üben" starts and the schedule runs.
QString trainerPath();

// The whole run; the exit code.
int run();

// `--reminder-on HH:MM` and `--reminder-off`: the options page's setting from
// the command line (for administrators and the install test). Prints one
// line; the exit code is 0 when it was done, 1 when not, 2 for a bad time.
int configure(const QString &time, bool on);

} // namespace Reminder
