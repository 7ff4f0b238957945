#pragma once

#include "writing_ink.h"

#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>

// The square the learner writes in: the faint letter and a stroke's start
// and arrow where the ink asks for them, the ink, a rejected stroke fading,
// and the strokes being shown ("Vormachen": demoProgress runs from 0 to 1).
class WritingArea : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WritingInk *ink READ ink WRITE setInk NOTIFY inkChanged)
    Q_PROPERTY(qreal demoProgress READ demoProgress WRITE setDemoProgress NOTIFY demoProgressChanged)
    Q_PROPERTY(qreal rejectedOpacity READ rejectedOpacity WRITE setRejectedOpacity NOTIFY rejectedOpacityChanged)

public:
    explicit WritingArea(QQuickItem *parent = nullptr);

    WritingInk *ink() const { return m_ink; }
    void setInk(WritingInk *ink);
    qreal demoProgress() const { return m_demoProgress; }
    void setDemoProgress(qreal progress);
    qreal rejectedOpacity() const { return m_rejectedOpacity; }
    void setRejectedOpacity(qreal opacity);

    void paint(QPainter *painter) override;

signals:
    void inkChanged();
    void demoProgressChanged();
    void rejectedOpacityChanged();

private:
    QPointF toPixels(QPointF fontUnits) const;
    QPainterPath smoothPath(const Stroke &points) const;
    void paintHint(QPainter *painter, const Stroke &stroke) const;
    void paintDemo(QPainter *painter) const;

    QPointer<WritingInk> m_ink;
    QMetaObject::Connection m_inkConnection;
    QMetaObject::Connection m_letterConnection;
    qreal m_demoProgress = 0;
    qreal m_rejectedOpacity = 1;
    QPainterPath m_glyph; // font units, y down
    QString m_glyphLetter;
};
