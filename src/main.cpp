#include "app/app.h"
#include "startup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

int main(int argc, char *argv[])
{
    // Fractional scale factors (125 %, 150 %) are passed through unrounded:
    // Qt Quick lays out in logical pixels and renders text, outlines and the
    // arrow at the true device ratio, so they stay sharp and keep their size.
    // Rounding would draw at 1x and look small, or at 2x and look too big.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    prepareSqliteLoading();
    App root;
    if (!root.build())
        return 1;
    return app.exec();
}
