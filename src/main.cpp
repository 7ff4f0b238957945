#include "app/app.h"
#include "platform/platform.h"
#include "startup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

int main(int argc, char *argv[])
{
    // Fractional scale factors are passed through unrounded, so text and
    // outlines stay crisp at 125 % and 150 % instead of being snapped to 1x/2x.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    prepareSqliteLoading();
    App root;
    if (!root.show())
        return 1;
    return app.exec();
}
