#pragma once

#include "game/word_reading.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;

// "Mein Lernstand" in words: the best result of each unit, solved puzzles,
// the card box, the last exams, and the letters most often answered wrong
// with a way to practise them. (The pictures are LernstandState's.)
class ProgressScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {title, level, best, when}, one per unit in the order of the course.
    Q_PROPERTY(QVariantList units READ units NOTIFY changed)
    Q_PROPERTY(QString puzzlesText READ puzzlesText NOTIFY changed)
    Q_PROPERTY(QString solvedLetters READ solvedLetters NOTIFY changed)
    Q_PROPERTY(QString cardBoxText READ cardBoxText NOTIFY changed)
    // The words read right in the drills, and how far the letters reach.
    Q_PROPERTY(QString wordsText READ wordsText NOTIFY changed)
    // {when, grade, score}, the newest first.
    Q_PROPERTY(QVariantList exams READ exams NOTIFY changed)
    Q_PROPERTY(QString examsEmptyText READ examsEmptyText NOTIFY changed)
    // {letter, wrong}, the most often wrong first.
    Q_PROPERTY(QVariantList weakLetters READ weakLetters NOTIFY changed)
    Q_PROPERTY(QString weakLettersEmptyText READ weakLettersEmptyText NOTIFY changed)
    Q_PROPERTY(QString cardBoxScreen READ cardBoxScreen CONSTANT)

public:
    explicit ProgressScreenState(QObject *parent = nullptr);

    // Tests: a record of their own, before refresh().
    void setRecord(LearnerRecord *record);

    // Reads the record; again when the page comes back into view (a practice
    // round changes the card box) and after a record was loaded.
    Q_INVOKABLE void refresh();
    // The card box's opening properties to practise the weak letter at `index`.
    Q_INVOKABLE QVariantMap practiseProperties(int index) const;

    bool loading() const { return m_loading; }
    QVariantList units() const { return m_units; }
    QString puzzlesText() const { return m_puzzlesText; }
    QString wordsText() const { return m_wordsText; }
    static QString wordsTextOf(const WordReading &reading, int total);
    QString solvedLetters() const { return m_solvedLetters; }
    QString cardBoxText() const { return m_cardBoxText; }
    QVariantList exams() const { return m_exams; }
    QString examsEmptyText() const;
    QVariantList weakLetters() const { return m_weakLetters; }
    QString weakLettersEmptyText() const;
    static QString cardBoxScreen() { return QStringLiteral("CardBoxScreen"); }

    // "14.12.2026"
    static QString dateText(const QDateTime &at);

signals:
    void changed();

private:
    LearnerRecord &record() const;

    QPointer<LearnerRecord> m_record;
    bool m_loading = true;
    QVariantList m_units;
    QString m_puzzlesText;
    QString m_wordsText;
    QString m_solvedLetters;
    QString m_cardBoxText;
    QVariantList m_exams;
    QVariantList m_weakLetters;
    quint64 m_reading = 0; // only the latest read counts
};
