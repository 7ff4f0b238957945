#pragma once

#include <QSize>

// The size the window opens at. Every page is laid out for its layout mode's
// intended size and still fits 1024x768, so a screen too small for the
// intended size gets a window that fills its free area instead of one whose
// edges lie off the screen.
struct WindowFit
{
    QSize size;
    // The free area is all the window gets: maximized, so that the title bar
    // and the frame stay on the screen too.
    bool maximized = false;

    bool operator==(const WindowFit &) const = default;
};

// 1280x800 in the desktop layout, 390x844 in the mobile one.
QSize intendedWindowSize(bool desktopLayout);
// `available`: the screen's area without task bars and docks; empty when
// unknown (then the intended size).
WindowFit fitWindow(QSize intended, QSize available);
// The least size a learner may make the window: on desktops the smallest size
// every page is laid out for (1024x600), or the free area where that is
// smaller; none on phones, whose window is the screen.
QSize minimumWindowSize(bool desktopLayout, QSize available);
