/*
 * Switches the daily reminder on and off, moves its time, and keeps the page in step with what the
 * computer really has installed. m_on is the learner's wish while a change is under way; when
 * apply() has finished it is set from the kind the schedule reports. Only one such task runs at a
 * time: a change made meanwhile just sets m_again, and the callback starts another round with the
 * newest values. The time takes a separate path, read from the record by open() and stored there
 * by stepTime().
 */
#include "reminder_state.h"

#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_settings.h"

// The fallback must be a text that parseTime() accepts, since the result is dereferenced without a
// test. It is the time shown until open() has read the stored one.
ReminderState::ReminderState(QObject *parent)
    : QObject(parent), m_schedule(std::make_shared<ReminderSchedule>()),
      m_time(*ReminderSchedule::parseTime(RecordSettings::reminderTime.fallback))
{
}

ReminderState::~ReminderState() = default;

void ReminderState::setRecord(LearnerRecord *record) { m_record = record; }

LearnerRecord &ReminderState::record() const { return m_record ? *m_record : learnerRecord(); }

// Decided when the program is built: Linux alone is not enough, the build must have D-Bus support
// too.
bool ReminderState::available()
{
#if defined(Q_OS_LINUX) && defined(KORVALIN_HAS_DBUS)
    return true;
#else
    return false;
#endif
}

void ReminderState::open()
{
    if (!available())
        return;
    m_kind = m_schedule->installed();
    m_on = m_kind != ReminderSchedule::Kind::None;
    // Sent before the time is read, so the switch is right at once and the time follows.
    emit changed();
    // Each reading takes a number, and stepTime() or another open() makes it stale. If open()
    // takes 1 and the learner then presses "later", m_reading is 2 and the answer carrying 1 is
    // dropped.
    const quint64 reading = ++m_reading;
    Tasks::start(
        record().setting(RecordSettings::reminderTime), this,
        [this, reading](const QString &text) {
            // A time changed meanwhile on this page wins over the stored one.
            if (reading != m_reading)
                return;
            // A stored text that is no time leaves m_time as it was.
            if (const auto time = ReminderSchedule::parseTime(text))
                m_time = *time;
            emit changed();
        },
        [](const QString &) { });
}

void ReminderState::setOn(bool on)
{
    if (!available() || on == m_on)
        return;
    m_on = on;
    emit changed();
    apply();
}

void ReminderState::stepTime(int minutes)
{
    ++m_reading;
    m_time = m_time.addSecs(minutes * 60); // wraps at midnight
    emit changed();
    // The time is stored even while the reminder is off, so it is there when it is switched on;
    // the schedule is touched only when it is on.
    record().inBackground(record().setSetting(RecordSettings::reminderTime, timeText()));
    if (m_on)
        apply();
}

void ReminderState::apply()
{
    // Several changes become one further round. If 18:00 is being installed and "later" is pressed
    // three times, the next install is for 19:30, and 18:30 and 19:00 are skipped.
    if (m_applying) {
        m_again = true;
        return;
    }
    m_applying = true;
    // Kept apart from m_on, which may change during the task, so that statusText() describes the
    // attempt that is running or has failed.
    m_wanted = m_on;
    m_problem.clear();
    emit changed();
    // The schedule is held by the task too: the page may close meanwhile.
    auto step = [](std::shared_ptr<ReminderSchedule> schedule, bool on, QTime time) -> QCoro::Task<ReminderSchedule::Result> {
        // Not one conditional expression: GCC 12 evaluates both of its co_awaits.
        if (on)
            co_return co_await schedule->install(time);
        co_return co_await schedule->remove();
    };
    // The lambda captures nothing and takes its values as parameters, which the coroutine keeps
    // for itself. Captured values would belong to the lambda object, which is gone once apply()
    // returns.
    Tasks::start(
        step(m_schedule, m_on, m_time), this,
        [this](const ReminderSchedule::Result &result) {
            m_applying = false;
            m_kind = result.kind;
            m_problem = result.problem;
            // This comes before m_on is set from the result, because m_on still holds the newest
            // wish and would be overwritten. applied() is therefore sent only after the last
            // round.
            if (m_again) {
                m_again = false;
                apply();
                return;
            }
            m_on = m_kind != ReminderSchedule::Kind::None;
            emit changed();
            emit applied();
        },
        [this](const QString &error) {
            m_applying = false;
            m_problem = error;
            // An error does not tell how far the change got, so the schedule is asked again.
            m_kind = m_schedule->installed();
            m_on = m_kind != ReminderSchedule::Kind::None;
            emit changed();
            emit applied();
        });
}

QString ReminderState::statusText() const
{
    using Kind = ReminderSchedule::Kind;
    if (!available())
        return QStringLiteral("Auf diesem System gibt es die tägliche Erinnerung noch nicht.");
    // The order matters: while a task runs, m_kind still describes the state before it.
    if (m_applying)
        return m_wanted ? QStringLiteral("Die Erinnerung wird eingerichtet …") : QStringLiteral("Die Erinnerung wird entfernt …");
    if (!m_problem.isEmpty())
        return m_wanted ? QStringLiteral("Die Erinnerung konnte nicht eingerichtet werden.")
                        : QStringLiteral("Die Erinnerung konnte nicht ganz entfernt werden.");
    switch (m_kind) {
    case Kind::Timer: return QStringLiteral("Erinnerung täglich um %1").arg(timeText());
    case Kind::Autostart:
        return QStringLiteral("Erinnerung bei jeder Anmeldung: Eine feste Uhrzeit ist auf diesem Computer nicht möglich.");
    case Kind::None: break;
    }
    return QStringLiteral("Keine Erinnerung eingerichtet.");
}

QString ReminderState::detailText() const
{
    if (!m_problem.isEmpty() || m_applying)
        return m_problem;
    return m_kind == ReminderSchedule::Kind::Autostart ? QStringLiteral("Für diesen Benutzer läuft kein systemd.") : QString();
}
