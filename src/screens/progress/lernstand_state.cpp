/*
 * Turns one ProgressReading into the lists and texts that the QML draws as the letter chart, the
 * day bars and the exam chart. refresh() starts the reading, and show() rebuilds the whole picture
 * from it and announces it with a single signal. A failed reading only ends the loading state, so
 * whatever was shown before stays.
 */
#include "lernstand_state.h"


#include <QMap>

using LearnerProgress::Mastery;

LernstandState::LernstandState(QObject *parent) : QObject(parent) { }

// The cast is unchecked: the number has to be a value of Mastery.
QColor LernstandState::colourOf(int mastery) { return ProgressReading::colourOf(Mastery(mastery)); }

QVariantList LernstandState::legend()
{
    QVariantList out;
    const QStringList lines = LearnerProgress::masteryLegend();
    // The line's index is taken as the Mastery value, so the legend's lines must stand in the
    // order of the enum.
    for (int i = 0; i < lines.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("colour"), colourOf(i)}, {QStringLiteral("text"), lines.at(i)}});
    return out;
}

QVariantMap LernstandState::letterProperties(const QString &letter) { return {{QStringLiteral("letter"), letter}}; }

QString LernstandState::lettersMissingText() const
{
    // m_lettersRead is false until a first reading arrives, so without the check of m_loading the
    // message would already appear while the page loads.
    return !m_loading && !m_lettersRead ? QStringLiteral("Die Buchstaben konnten nicht gelesen werden.") : QString();
}

void LernstandState::refresh()
{
    // m_loading is not set back to true, so a repeated refresh keeps the old picture until the new
    // one replaces it.
    m_reader.read(
        this, [this](const ProgressReading &r) { show(r); },
        [this] {
            m_loading = false;
            emit changed();
        });
}

void LernstandState::show(const ProgressReading &reading)
{
    const QList<ProgressReading::Letter> letters = reading.letters();
    // The list is empty when the letter database could not be loaded. The rows are then empty too,
    // but the charts below are still filled, as they need only the learner's record.
    m_lettersRead = !letters.isEmpty();
    // QMap iterates in ascending key order, which puts the octaves in sequence. It would also put
    // row 0 first, so the loop passes over it and it is added afterwards.
    QMap<int, QVariantList> byRow;
    for (const ProgressReading::Letter &l : letters)
        byRow[l.row].append(QVariantMap{{QStringLiteral("letter"), l.letter},
                                        {QStringLiteral("name"), l.name},
                                        {QStringLiteral("mastery"), int(l.mastery)},
                                        {QStringLiteral("colour"), colourOf(int(l.mastery))},
                                        {QStringLiteral("spoken"), ProgressReading::spoken(l)}});
    m_rows.clear();
    // The octaves in order, the final forms (row 0) last, as on the guide's cover.
    for (auto it = byRow.cbegin(); it != byRow.cend(); ++it)
        if (it.key() > 0)
            m_rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("%1. Oktave").arg(it.key())},
                                      {QStringLiteral("tiles"), it.value()}});
    if (byRow.contains(0))
        m_rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("Endformen")},
                                  {QStringLiteral("tiles"), byRow.value(0)}});

    const auto bars = LearnerProgress::answersPerDay(reading.recentAnswers, reading.now);
    m_dayBars.clear();
    m_dayMax = 0;
    for (const LearnerProgress::DayBar &b : bars) {
        // The tallest bar sets the scale: days with 3 right and 1 wrong and with 5 right and 2
        // wrong give 7. It stays 0 when no day has an answer, which is what daysEmpty() tests.
        m_dayMax = std::max(m_dayMax, b.right + b.wrong);
        m_dayBars.append(QVariantMap{{QStringLiteral("right"), b.right},
                                     {QStringLiteral("wrong"), b.wrong},
                                     {QStringLiteral("label"), b.day.toString(QStringLiteral("dd.MM."))}});
    }
    m_daySummary = LearnerProgress::dayChartSummary(bars);

    const auto points = LearnerProgress::examPoints(reading.exams);
    m_examPoints.clear();
    for (const LearnerProgress::ExamPoint &p : points)
        m_examPoints.append(QVariantMap{{QStringLiteral("percent"), p.percent},
                                        {QStringLiteral("grade"), p.grade},
                                        {QStringLiteral("label"), p.takenAt.toLocalTime().toString(QStringLiteral("dd.MM."))}});
    m_examSummary = LearnerProgress::examChartSummary(points);
    m_loading = false;
    emit changed();
}
