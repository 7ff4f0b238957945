#pragma once

#include "game/card_box_deck.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QVariantList>

class LearnerRecord;

// The chart of the writing page: the letters as the course's octave chart
// shows them, read from the letter database's octave map. Each octave is a
// row read right to left; the letter that closes one octave opens the next
// and so stands in both rows, as on the octave picture. The final forms,
// which no octave holds, are the last row.
class WritingChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View view READ view NOTIFY changed)
    // [{title, octave, cells: [{letter, name, link, written, accessibleName}]}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY changed)

public:
    enum class View { Loading, Shown, Failed };
    Q_ENUM(View)

    using QObject::QObject;

    // For tests: another record than the program's.
    void setRecord(LearnerRecord *record) { m_record = record; }

    // Reads the letters (once) and what the learner has written; again
    // whenever the page comes back to the top, for the marks.
    Q_INVOKABLE void refresh();

    View view() const { return m_view; }
    QVariantList rows() const { return m_rows; }
    QString errorDetail() const { return m_errorDetail; }

    // The chart's rows for these letters, with the letters in `written` marked.
    static QVariantList rowsOf(const CardBoxDeck &deck, const QSet<QString> &written);
    static QString accessibleName(const QString &letter, bool written);

signals:
    void changed();

private:
    View m_view = View::Loading;
    QVariantList m_rows;
    QString m_errorDetail;
    std::optional<CardBoxDeck> m_deck;
    bool m_reading = false;
    LearnerRecord *m_record = nullptr;
};
