#pragma once

#include "game/stroke_data.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The writing page's state: one letter, traced stroke by stroke
// (Nachspuren) or written whole from memory (Aus dem Gedächtnis). The page
// hands in pointer positions as shares of the square writing area (0 to 1,
// from the top left); the state keeps the ink, judges it and says what the
// page shows.
class WritingScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY letterChanged)
    Q_PROPERTY(QString letterName READ letterName NOTIFY letterChanged)
    Q_PROPERTY(bool fromMemory READ fromMemory WRITE setFromMemory NOTIFY modeChanged)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY letterChanged)
    Q_PROPERTY(int nextStroke READ nextStroke NOTIFY inkChanged)
    Q_PROPERTY(bool showsLetter READ showsLetter NOTIFY inkChanged)
    Q_PROPERTY(bool hasInk READ hasInk NOTIFY inkChanged)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY inkChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY inkChanged)
    Q_PROPERTY(bool right READ right NOTIFY inkChanged)
    Q_PROPERTY(QString message READ message NOTIFY inkChanged)
    Q_PROPERTY(QString areaName READ areaName NOTIFY inkChanged)
    Q_PROPERTY(QColor messageColor READ messageColor NOTIFY inkChanged)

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

    explicit WritingScreenState(QObject *parent = nullptr);

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    QString letterName() const;
    bool fromMemory() const { return m_fromMemory; }
    void setFromMemory(bool fromMemory);
    int strokeCount() const { return int(m_model.size()); }
    int nextStroke() const { return m_next; }
    bool showsLetter() const { return !m_fromMemory || m_finished; }
    bool hasInk() const { return !m_ink.isEmpty(); }
    bool canCheck() const { return m_fromMemory && !m_finished && hasInk() && !m_drawing; }
    bool finished() const { return m_finished; }
    bool right() const { return m_right; }
    QString message() const { return m_message; }
    QString areaName() const;
    // Chalk white while writing; green when right, red when wrong.
    QColor messageColor() const;

    const QList<InkStroke> &ink() const { return m_ink; }
    const Strokes &model() const { return m_model; }

    static QPointF toFontUnits(QPointF share);
    static QPointF toShare(QPointF fontUnits);

    // The pointer, as a share of the area.
    Q_INVOKABLE void press(QPointF share);
    Q_INVOKABLE void move(QPointF share);
    Q_INVOKABLE void release();
    // "Prüfen": judges the letter written from memory.
    Q_INVOKABLE void check();
    // "Löschen": the ink goes, the letter starts again.
    Q_INVOKABLE void clear();
    // "Weiter": the next letter of the course's order (after ץ, א again).
    Q_INVOKABLE void next();

signals:
    void letterChanged();
    void modeChanged();
    void inkChanged();
    // A traced stroke was wrong: the page lets it fade.
    void strokeRejected();
    // From memory, wrong: the page shows the right letter being written.
    void showRightLetter();

private:
    void judgeTracedStroke();
    void restart();
    void setMessage(const QString &message);

    QString m_letter;
    Strokes m_model;
    bool m_fromMemory = false;
    QList<InkStroke> m_ink;
    bool m_drawing = false;
    int m_next = 0;
    bool m_finished = false;
    bool m_right = false;
    QString m_message;
};
