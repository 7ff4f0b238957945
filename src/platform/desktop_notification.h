#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// One desktop notification through the freedesktop notification service on
// the session bus (org.freedesktop.Notifications), and what the learner does
// with it. Where Qt has no D-Bus, sending always fails.
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    struct Action
    {
        QString key;   // what actionInvoked reports
        QString label; // what the learner reads
    };

    explicit DesktopNotification(QObject *parent = nullptr);

    // Shows the notification; waits at most `timeoutMs` for the service.
    // Returns an empty text when it was shown, else the reason it was not
    // (no bus, no service, an error from it).
    QString send(const QString &appName, const QString &summary, const QString &body,
                 const QList<Action> &actions, int timeoutMs);
    quint32 id() const { return m_id; }

signals:
    void actionInvoked(const QString &key);
    // Dismissed, expired or closed: no action will come.
    void closed();

private slots:
    void onActionInvoked(quint32 id, const QString &key);
    void onClosed(quint32 id, quint32 reason);

private:
    quint32 m_id = 0;
    bool m_sent = false;
};
