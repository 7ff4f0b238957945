/*
 * Gives QML the process-wide kind of system. Nothing is stored here, so osChanged() is what makes
 * bindings read the layout again.
 */
#include "layout_mode.h"
#include "platform/platform.h"

#include <QJSEngine>

LayoutMode *LayoutMode::instance()
{
    static LayoutMode *mode = new LayoutMode;
    return mode;
}

LayoutMode *LayoutMode::create(QQmlEngine *, QJSEngine *)
{
    // One object for every engine, since the kind of system is process-wide.
    LayoutMode *mode = instance();
    // Otherwise an engine would delete the object on its own destruction, while instance() and
    // other engines still point to it.
    QJSEngine::setObjectOwnership(mode, QJSEngine::CppOwnership);
    return mode;
}

QString LayoutMode::os() const { return Platform::osName(Platform::osKind()); }

void LayoutMode::setOs(const QString &name)
{
    const auto kind = Platform::osKindFromName(name);
    if (!kind || *kind == Platform::osKind())
        return;
    Platform::setOsKind(*kind);
    emit osChanged();
}

bool LayoutMode::desktop() const { return Platform::isDesktopLayout(); }
