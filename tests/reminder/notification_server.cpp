// A small freedesktop notification server for tests and the benchmark: it
// takes the name org.freedesktop.Notifications on the session bus, prints
// "ready", then one JSON line per notification it receives, and answers it
// as told:
//
//   korvalin-notification-server keep        leaves it open
//   korvalin-notification-server close       closes it at once
//   korvalin-notification-server act:KEY     invokes action KEY, then closes it
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {
// Plays the desktop's notification service: main exports one NotificationServer on the session
// bus, and each Notify call becomes a JSON line on stdout and, 50 ms later, the signals that the
// start argument asks for. Method replies are the slots' return values, while signals are built by
// hand from the path and interface named here. Both constants also serve the registration in main,
// so clients find the object where its signals come from.
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationServer(QString then) : m_then(std::move(then)) { }

public slots:
    // Qt derives the D-Bus signature from these C++ types, here susssasa{sv}i with a uint reply.
    // Changing a parameter type changes which calls reach the slot.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        // Incremented before use, so the first id is 1 and 0 is not handed out before the counter
        // wraps. A call that replaces a notification gets a new id too.
        const uint id = ++m_last;
        const QJsonObject line{{"id", int(id)},
                               {"app", appName},
                               {"replaces", int(replacesId)},
                               {"icon", appIcon},
                               {"summary", summary},
                               {"body", body},
                               {"actions", QJsonArray::fromStringList(actions)},
                               {"desktopEntry", hints.value(QStringLiteral("desktop-entry")).toString()},
                               {"expire", expireTimeout}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        // Stdout into a pipe is buffered in blocks; without the flush a waiting test would not see
        // the line.
        std::fflush(stdout);
        // After the reply has gone out, as a real server would.
        QTimer::singleShot(50, this, [this, id] { answer(id); });
        return id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    void CloseNotification(uint id) { closed(id); }
    // The return value and the three reference parameters together form the reply: four strings,
    // the name first.
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Korvalin tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("korvalin-notification-server");
    }

private:
    // With "act:jetzt-ueben", mid(4) leaves "jetzt-ueben"; ActionInvoked goes out before
    // NotificationClosed, so the client hears of the choice while the notification is still open.
    void answer(uint id)
    {
        if (m_then.startsWith(QLatin1String("act:"))) {
            QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("ActionInvoked"));
            signal << id << m_then.mid(4);
            QDBusConnection::sessionBus().send(signal);
        }
        if (m_then != QLatin1String("keep"))
            closed(id);
    }
    void closed(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("NotificationClosed"));
        signal << id << uint(2); // dismissed
        QDBusConnection::sessionBus().send(signal);
    }

    QString m_then;
    uint m_last = 0;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    NotificationServer server(app.arguments().value(1, QStringLiteral("close")));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the name, so a client that sees the name can already call it. If the
    // name is already taken, the program ends with 1 and never prints "ready".
    if (!bus.registerObject(path, &server, QDBusConnection::ExportAllSlots) || !bus.registerService(interface)) {
        std::fprintf(stderr, "cannot take %s: %s\n", qPrintable(interface), qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "notification_server.moc"
