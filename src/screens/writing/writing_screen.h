#pragma once

#include "widgets/writing_ink.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <functional>

class LearnerRecord;

// The writing page's state: one letter, traced stroke by stroke
// (Nachspuren) or written whole from memory (Aus dem Gedächtnis). The slate
// hands pointer positions to the ink as shares of the square writing area
// (0 to 1, from the top left); the state judges each stroke as it ends, or
// the whole letter when asked, and says what the page shows.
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
    Q_PROPERTY(WritingInk *ink READ writingInk CONSTANT)

public:
    using InkState = WritingInk::InkState;
    using InkStroke = WritingInk::InkStroke;
    static constexpr double areaLeft = WritingInk::areaLeft;
    static constexpr double areaTop = WritingInk::areaTop;
    static constexpr double areaSide = WritingInk::areaSide;

    explicit WritingScreenState(QObject *parent = nullptr);

    // For tests: another record or clock than the program's.
    void setRecord(LearnerRecord *record) { m_record = record; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    QString letterName() const;
    bool fromMemory() const { return m_fromMemory; }
    void setFromMemory(bool fromMemory);
    int strokeCount() const { return m_ink->strokeCount(); }
    int nextStroke() const { return m_next; }
    bool showsLetter() const { return !m_fromMemory || m_finished; }
    bool hasInk() const { return m_ink->hasInk(); }
    bool canCheck() const { return m_fromMemory && !m_finished && hasInk() && !m_ink->drawing(); }
    bool finished() const { return m_finished; }
    bool right() const { return m_right; }
    QString message() const { return m_message; }
    QString areaName() const;
    // Chalk white while writing; green when right, red when wrong.
    QColor messageColor() const;

    const QList<InkStroke> &ink() const { return m_ink->ink(); }
    const Strokes &model() const { return m_ink->model(); }
    WritingInk *writingInk() const { return m_ink; }

    static QPointF toFontUnits(QPointF share) { return WritingInk::toFontUnits(share); }
    static QPointF toShare(QPointF fontUnits) { return WritingInk::toShare(fontUnits); }

    // The pointer, as a share of the area (the slate hands it to the ink).
    Q_INVOKABLE void press(QPointF share) { m_ink->press(share); }
    Q_INVOKABLE void move(QPointF share) { m_ink->move(share); }
    Q_INVOKABLE void release() { m_ink->release(); }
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
    void strokeEnded();
    void judgeTracedStroke();
    void showInk();
    void restart();
    void setMessage(const QString &message);
    // Each judged attempt goes into the learner's record: a whole trace, or
    // a letter from memory once checked.
    void store(bool fromMemory, bool right);

    QString m_letter;
    WritingInk *m_ink;
    bool m_fromMemory = false;
    int m_next = 0;
    bool m_finished = false;
    bool m_right = false;
    QString m_message;
    int m_rejected = 0; // strokes rejected while tracing this letter
    LearnerRecord *m_record = nullptr;
    std::function<QDateTime()> m_clock;
};
