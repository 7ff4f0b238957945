#pragma once

#include "game/today.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class LearnerRecord;

// Today's work on the first page: the due cards of the card box and how
// often the learner practised this week. Read from the record only when
// asked (after the page's first frame), so start-up never waits for it.
class TodayState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // True once the record has been read.
    Q_PROPERTY(bool read READ read NOTIFY changed)
    // False until read, and for a learner with an empty record.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool hasDue READ hasDue NOTIFY changed)
    Q_PROPERTY(int dueCount READ dueCount NOTIFY changed)
    // "Heute üben · 12 Karten"
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    // "Heute ist alles geübt. Die nächsten 5 Karten sind morgen fällig."
    Q_PROPERTY(QString doneText READ doneText NOTIFY changed)
    // "An 4 der letzten 7 Tage geübt"
    Q_PROPERTY(QString daysText READ daysText NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    explicit TodayState(QObject *parent = nullptr);

    // Tests: another record or clock than the program's.
    void setRecord(LearnerRecord *record);
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Reads the record (again); the properties change when it is read.
    Q_INVOKABLE void refresh();
    // The card box page's opening properties for today's round.
    Q_INVOKABLE static QVariantMap roundProperties();

    bool read() const { return m_read; }
    bool shown() const { return m_read && m_today.shown(); }
    bool hasDue() const { return shown() && m_today.due > 0; }
    int dueCount() const { return m_today.due; }
    QString buttonText() const { return m_today.buttonText(); }
    QString doneText() const { return m_today.doneText(); }
    QString daysText() const { return m_today.daysText(); }
    const Today &today() const { return m_today; }

signals:
    void changed();

private:
    LearnerRecord &record() const;
    QDateTime now() const;

    QPointer<LearnerRecord> m_record;
    Clock m_clock;
    Today m_today;
    bool m_read = false;
    quint64 m_reading = 0; // only the latest read counts
};
