/*
 * Sends a notification over the session bus and passes on what happens to it. send subscribes to
 * the service's signals, makes a blocking call and remembers the id from the reply; the two slots
 * compare that id before they emit anything. Without D-Bus support in the build, send only returns
 * a reason.
 */
#include "desktop_notification.h"

#if defined(KORVALIN_HAS_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#endif

namespace {
// Serves as both the service name and the interface name in the calls below.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DesktopNotification::DesktopNotification(QObject *parent) : QObject(parent) { }

QString DesktopNotification::send(const QString &appName, const QString &summary, const QString &body,
                                  const QList<Action> &actions, int timeoutMs)
{
#if defined(KORVALIN_HAS_DBUS)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("kein Sitzungsbus: ") + bus.lastError().message();
    // Connected before the call: an action cannot come before the
    // notification, but a fast server may answer and close it at once.
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(quint32, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(quint32, quint32)));
    QStringList flatActions;
    // The protocol wants keys and labels alternating in one flat list: two actions a and b become
    // key a, label a, key b, label b.
    for (const Action &a : actions)
        flatActions << a.key << a.label;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The desktop entry lets the server show our name and icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(KORVALIN_APP_ID)},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // The order and the exact integer types form the signature of Notify. The id 0 asks for a new
    // notification instead of replacing one, and -1 leaves the display time to the server;
    // timeoutMs limits only the wait for the reply.
    call << appName << quint32(0) << QStringLiteral(KORVALIN_APP_ID) << summary << body << flatActions << hints
         << qint32(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    // A later send overwrites this id, after which events of the earlier notification are ignored.
    m_id = reply.arguments().constFirst().toUInt();
    m_sent = true;
    return QString();
#else
    Q_UNUSED(appName) Q_UNUSED(summary) Q_UNUSED(body) Q_UNUSED(actions) Q_UNUSED(timeoutMs)
    return QStringLiteral("keine Benachrichtigungen auf diesem System");
#endif
}

void DesktopNotification::onActionInvoked(quint32 id, const QString &key)
{
    // The service may signal about notifications of other programs too, so the id has to match.
    // m_sent keeps the initial id 0 from matching before a send has succeeded.
    if (m_sent && id == m_id)
        emit actionInvoked(key);
}

void DesktopNotification::onClosed(quint32 id, quint32)
{
    if (m_sent && id == m_id)
        emit closed();
}
