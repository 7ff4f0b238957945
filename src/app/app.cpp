#include "app.h"
#include "platform/platform.h"

#include <QDesktopServices>
#include <QWindow>
#include <QUrl>

App::App()
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    Platform::setDocumentOpener([](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
}

bool App::show()
{
    m_engine.load(QUrl(QStringLiteral("qrc:/Korvalin/app/Main.qml")));
    if (m_engine.rootObjects().isEmpty())
        return false;
    using Platform::OsKind;
    const OsKind os = Platform::osKind();
    if (os == OsKind::Windows || os == OsKind::Linux || os == OsKind::MacOS)
        if (auto *window = qobject_cast<QWindow *>(m_engine.rootObjects().first()))
            window->setTitle(QStringLiteral("Korvalin Trainer"));
    return true;
}
