#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;

// The learner's record's notices (damaged file kept aside, progress cannot be
// saved, a newer program's file), shown one at a time at the bottom of the
// window until the learner dismisses them. The record raises each at most
// once per run.
class RecordNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)

public:
    // Follows the program's record; tests give their own.
    explicit RecordNotice(QObject *parent = nullptr);
    void setRecord(LearnerRecord *record);

    bool shown() const { return !m_pending.isEmpty(); }
    QString text() const { return shown() ? m_pending.first().first : QString(); }
    QString detail() const { return shown() ? m_pending.first().second : QString(); }

    // The learner closes the notice on screen; the next one, if any, follows.
    Q_INVOKABLE void dismiss();
    // Raised by the record (tests raise their own).
    void add(const QString &text, const QString &detail);

signals:
    void changed();

private:
    QPointer<LearnerRecord> m_record;
    QList<QPair<QString, QString>> m_pending;
};
