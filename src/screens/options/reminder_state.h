#pragma once

#include "platform/reminder_schedule.h"

#include <QObject>
#include <QPointer>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LearnerRecord;

// "Tägliche Erinnerung" on the options page: on or off, the time of day, and
// one line saying what is set up or why not. On means this computer has the
// schedule; the time is kept in the learner's record. Changes made while the
// schedule is being set up are applied once that is done, the last one winning.
class ReminderState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // False where the program cannot remind (not Linux).
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY changed)
    // "18:00"
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    // "Erinnerung täglich um 18:00", or why there is none.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // A technical reason for a small second line; usually empty.
    Q_PROPERTY(QString detailText READ detailText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // False where only a reminder at login is possible: the time has no effect.
    Q_PROPERTY(bool timeUsed READ timeUsed NOTIFY changed)

public:
    explicit ReminderState(QObject *parent = nullptr);
    ~ReminderState() override;

    // Tests: another record or schedule than the program's.
    void setRecord(LearnerRecord *record);
    void setSchedule(std::shared_ptr<ReminderSchedule> schedule) { m_schedule = std::move(schedule); }

    // Reads the time from the record and what this computer has set up.
    Q_INVOKABLE void open();
    // The time half an hour earlier or later, round the clock.
    Q_INVOKABLE void earlier() { stepTime(-30); }
    Q_INVOKABLE void later() { stepTime(30); }

    static bool available();
    bool on() const { return m_on; }
    void setOn(bool on);
    QString timeText() const { return ReminderSchedule::timeText(m_time); }
    QString statusText() const;
    QString detailText() const;
    bool busy() const { return m_applying; }
    bool timeUsed() const { return available() && m_kind != ReminderSchedule::Kind::Autostart; }
    ReminderSchedule::Kind kind() const { return m_kind; }

signals:
    void changed();
    // Tests: a change has reached the schedule.
    void applied();

private:
    LearnerRecord &record() const;
    void stepTime(int minutes);
    void apply();

    QPointer<LearnerRecord> m_record;
    std::shared_ptr<ReminderSchedule> m_schedule;
    bool m_on = false;
    QTime m_time;
    ReminderSchedule::Kind m_kind = ReminderSchedule::Kind::None;
    QString m_problem;
    bool m_applying = false;
    bool m_again = false;  // a change came while applying
    bool m_wanted = false; // what the last applying tried
    quint64 m_reading = 0;
};
