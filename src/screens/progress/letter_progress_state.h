#pragma once

#include "progress_reading.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>


// One letter's own view, opened from its tile: how well it is known, each
// aspect's card (compartment, due day, right and wrong answers), its puzzle,
// and the card box round of just its cards.
class LetterProgressState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // False when the letter is not one of the course's: the page says so.
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)      // "Aleph"
    Q_PROPERTY(QString masteryText READ masteryText NOTIFY changed) // "sicher"
    Q_PROPERTY(int mastery READ mastery NOTIFY changed)
    Q_PROPERTY(QColor colour READ colour NOTIFY changed)
    // {aspect, compartment, due, answers, spoken}, one per aspect of the box.
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY changed)
    Q_PROPERTY(QString answersText READ answersText NOTIFY changed)
    Q_PROPERTY(QString puzzleText READ puzzleText NOTIFY changed)
    // "Nachgespurt: 3-mal, … · Aus dem Gedächtnis: …"
    Q_PROPERTY(QString writingText READ writingText NOTIFY changed)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)

public:
    explicit LetterProgressState(QObject *parent = nullptr);

    // Tests: another record or clock than the program's, before refresh().
    void setRecord(LearnerRecord *record) { m_reader.setRecord(record); }
    void setClock(ProgressReader::Clock clock) { m_reader.setClock(std::move(clock)); }

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);

    Q_INVOKABLE void refresh();
    // The card box's opening properties for a round of this letter's cards.
    Q_INVOKABLE QVariantMap practiseProperties() const;

    bool loading() const { return m_loading; }
    bool found() const { return m_found; }
    QString title() const { return m_title; }
    QString masteryText() const { return m_masteryText; }
    int mastery() const { return m_mastery; }
    QColor colour() const;
    QVariantList aspects() const { return m_aspects; }
    QString answersText() const { return m_answersText; }
    QString puzzleText() const { return m_puzzleText; }
    QString writingText() const { return m_writingText; }
    static QString notFoundText() { return QStringLiteral("Diesen Buchstaben gibt es im Kurs nicht."); }

signals:
    void changed();

private:
    void show(const ProgressReading &reading);

    QString m_letter;
    ProgressReader m_reader;
    bool m_loading = true;
    bool m_found = false;
    QString m_title, m_masteryText, m_answersText, m_puzzleText, m_writingText;
    int m_mastery = 0;
    QVariantList m_aspects;
};
