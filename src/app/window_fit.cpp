/*
 * Works out the window's opening and least sizes; an empty available size counts as unknown and
 * sets no limit.
 */
#include "window_fit.h"

QSize intendedWindowSize(bool desktopLayout) { return desktopLayout ? QSize(1280, 800) : QSize(390, 844); }

WindowFit fitWindow(QSize intended, QSize available)
{
    if (available.isEmpty() || (intended.width() <= available.width() && intended.height() <= available.height()))
        return {intended, false};
    // Each side shrinks separately: 1280x800 on 1920x760 gives 1280x760, maximized.
    return {intended.boundedTo(available), true};
}

QSize minimumWindowSize(bool desktopLayout, QSize available)
{
    if (!desktopLayout)
        return QSize();
    const QSize least(1024, 600);
    return available.isEmpty() ? least : least.boundedTo(available);
}
