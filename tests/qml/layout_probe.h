#pragma once

#include <QObject>
#include <QStringList>

class QQuickWindow;

// Walks the visible items of a window and names every layout fault a
// learner would see: a text cut short, a text painted outside its parent or
// the window, texts or controls on top of each other, controls too small to
// hit. Only the top-most modal layer is walked: an open dialog hides the page.
class LayoutProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int textCount READ textCount)
    Q_PROPERTY(int controlCount READ controlCount)

public:
    using QObject::QObject;

    // minControl: the least width and height of a control's touch area.
    // Items that scroll under a floating one may overlap it where scrolling
    // frees them; asOpened: not even that, the page must fit as it opens.
    Q_INVOKABLE QStringList faults(QObject *window, qreal minControl, bool asOpened = false);
    // Lets the window build, lay out and draw what changed: frames until
    // nothing is left to build.
    Q_INVOKABLE void settle(QObject *window) const;
    // How many visible items of the window carry this objectName.
    Q_INVOKABLE int visibleNamed(QObject *window, const QString &name) const;

    int textCount() const { return m_textCount; }
    int controlCount() const { return m_controlCount; }

private:
    int m_textCount = 0;
    int m_controlCount = 0;
};
