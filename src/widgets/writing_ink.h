#pragma once

#include "game/stroke_data.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>

// The ink on a writing slate, shared by the writing page and the card box's
// writing card: one letter's strokes, what the pointer has drawn (in font
// units), and what the slate shows beside the ink. The page's state judges;
// the ink only says when a stroke has ended.
class WritingInk : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString letter READ letter NOTIFY letterChanged)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY letterChanged)
    Q_PROPERTY(bool hasInk READ hasInk NOTIFY changed)

public:
    // The writing area's square in font units: room for ל's neck above and
    // the final forms' descenders below, the letters in the middle.
    static constexpr double areaLeft = -800;
    static constexpr double areaTop = 2175;
    static constexpr double areaSide = 2900;

    enum class InkState { Drawing, Kept, Rejected };
    struct InkStroke
    {
        Stroke points; // font units
        InkState state = InkState::Drawing;
    };

    using QObject::QObject;

    static QPointF toFontUnits(QPointF share);
    static QPointF toShare(QPointF fontUnits);

    QString letter() const { return m_letter; }
    // One of the 27 letters; anything else has no strokes.
    void setLetter(const QString &letter);
    const Strokes &model() const { return m_model; }
    int strokeCount() const { return int(m_model.size()); }

    const QList<InkStroke> &ink() const { return m_ink; }
    bool hasInk() const { return !m_ink.isEmpty(); }
    bool drawing() const { return m_drawing; }
    // The kept strokes, as the judge takes them.
    Strokes strokes() const;

    // Whether the pointer writes now (not once the letter is judged).
    void setAccepting(bool accepting) { m_accepting = accepting; }
    // The letter faintly under the ink, and the start and arrow of one
    // stroke (-1: none).
    bool showsLetter() const { return m_showsLetter; }
    int hint() const { return m_hint; }
    void setShown(bool letter, int hint);

    // The pointer, as a share of the area.
    Q_INVOKABLE void press(QPointF share);
    Q_INVOKABLE void move(QPointF share);
    Q_INVOKABLE void release();
    void clear();
    // The judge's word on the last stroke.
    void markLast(InkState state);

signals:
    void changed();
    void letterChanged();
    // A stroke of at least two points has ended (a tap is dropped).
    void strokeEnded();

private:
    QString m_letter;
    Strokes m_model;
    QList<InkStroke> m_ink;
    bool m_drawing = false;
    bool m_accepting = true;
    bool m_showsLetter = false;
    int m_hint = -1;
};
