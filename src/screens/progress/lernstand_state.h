#pragma once

#include "progress_reading.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>


// The pictures of "Mein Lernstand": the 27 letters as the octave
// chart, coloured by how well each is known, and practice over time as two
// charts (answers per day, exams). Plain figures for the QML to draw.
class LernstandState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {label, tiles: [{letter, name, mastery, colour, spoken}]}: a row per
    // octave, then the final forms; each row read from right to left.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // Said instead of the picture when the letters cannot be read.
    Q_PROPERTY(QString lettersMissingText READ lettersMissingText NOTIFY changed)
    // {colour, text}, one per kind of mastery.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)

    // {right, wrong, label}, the last 28 days, today last.
    Q_PROPERTY(QVariantList dayBars READ dayBars NOTIFY changed)
    Q_PROPERTY(int dayMax READ dayMax NOTIFY changed)
    Q_PROPERTY(bool daysEmpty READ daysEmpty NOTIFY changed)
    Q_PROPERTY(QString dayCaption READ dayCaption CONSTANT)
    Q_PROPERTY(QString daySummary READ daySummary NOTIFY changed)
    // {percent, grade, label}, oldest first.
    Q_PROPERTY(QVariantList examPoints READ examPoints NOTIFY changed)
    Q_PROPERTY(QString examCaption READ examCaption CONSTANT)
    Q_PROPERTY(QString examSummary READ examSummary NOTIFY changed)
    Q_PROPERTY(QString letterScreen READ letterScreen CONSTANT)

public:
    explicit LernstandState(QObject *parent = nullptr);

    // Tests: another record or clock than the program's, before refresh().
    void setRecord(LearnerRecord *record) { m_reader.setRecord(record); }
    void setClock(ProgressReader::Clock clock) { m_reader.setClock(std::move(clock)); }

    Q_INVOKABLE void refresh();
    // The letter view's opening properties for a tile's letter.
    Q_INVOKABLE static QVariantMap letterProperties(const QString &letter);
    static QString letterScreen() { return QStringLiteral("LetterProgressScreen"); }
    static QColor colourOf(int mastery);

    bool loading() const { return m_loading; }
    QVariantList rows() const { return m_rows; }
    QString lettersMissingText() const;
    static QVariantList legend();
    QVariantList dayBars() const { return m_dayBars; }
    int dayMax() const { return m_dayMax; }
    bool daysEmpty() const { return m_dayMax == 0; }
    static QString dayCaption() { return QStringLiteral("Antworten pro Tag in den letzten 4 Wochen"); }
    QString daySummary() const { return m_daySummary; }
    QVariantList examPoints() const { return m_examPoints; }
    static QString examCaption() { return QStringLiteral("Prüfungen: Ergebnis und Note"); }
    QString examSummary() const { return m_examSummary; }

signals:
    void changed();

private:
    void show(const ProgressReading &reading);

    ProgressReader m_reader;
    bool m_loading = true;
    bool m_lettersRead = false;
    QVariantList m_rows, m_dayBars, m_examPoints;
    int m_dayMax = 0;
    QString m_daySummary, m_examSummary;
};
