#pragma once

#include "record/record_settings.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;

// The options page behind the gear of the option form: the learner's record
// at a glance (best result of each unit, solved puzzles, the card box, the
// last exams, the letters most often answered wrong with a way to practise
// them), the setting "Karten pro Runde", and resetting the record.
class OptionsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {title, level, best, when}, one per unit in the order of the course.
    Q_PROPERTY(QVariantList units READ units NOTIFY changed)
    Q_PROPERTY(QString puzzlesText READ puzzlesText NOTIFY changed)
    Q_PROPERTY(QString solvedLetters READ solvedLetters NOTIFY changed)
    Q_PROPERTY(QString cardBoxText READ cardBoxText NOTIFY changed)
    // {when, grade, score}, the newest first.
    Q_PROPERTY(QVariantList exams READ exams NOTIFY changed)
    Q_PROPERTY(QString examsEmptyText READ examsEmptyText NOTIFY changed)
    // {letter, wrong}, the most often wrong first.
    Q_PROPERTY(QVariantList weakLetters READ weakLetters NOTIFY changed)
    Q_PROPERTY(QString weakLettersEmptyText READ weakLettersEmptyText NOTIFY changed)
    Q_PROPERTY(int cardsPerRound READ cardsPerRound WRITE setCardsPerRound NOTIFY changed)
    Q_PROPERTY(QList<int> cardsPerRoundChoices READ cardsPerRoundChoices CONSTANT)
    Q_PROPERTY(QString resetQuestion READ resetQuestion NOTIFY changed)
    // False while the record can only be read: a reset could not be kept.
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)
    // Why the reset is not offered, or why it did not happen; empty otherwise.
    Q_PROPERTY(QString resetNote READ resetNote NOTIFY changed)
    Q_PROPERTY(QString cardBoxScreen READ cardBoxScreen CONSTANT)

public:
    explicit OptionsScreenState(QObject *parent = nullptr);

    // Tests: a record of their own, before open().
    void setRecord(LearnerRecord *record);

    // Reads the record; again after a reset and when the page comes back
    // into view (a practice round changes the card box).
    Q_INVOKABLE void open();
    Q_INVOKABLE void refresh();
    // 10, 20 or 30; anything else is ignored.
    void setCardsPerRound(int count);
    // The card box's opening properties to practise the weak letter at `index`.
    Q_INVOKABLE QVariantMap practiseProperties(int index) const;
    // Forgets everything the question names; then reads the record again.
    Q_INVOKABLE void resetRecord();

    bool loading() const { return m_loading; }
    QVariantList units() const { return m_units; }
    QString puzzlesText() const { return m_puzzlesText; }
    QString solvedLetters() const { return m_solvedLetters; }
    QString cardBoxText() const { return m_cardBoxText; }
    QVariantList exams() const { return m_exams; }
    QString examsEmptyText() const;
    QVariantList weakLetters() const { return m_weakLetters; }
    QString weakLettersEmptyText() const;
    int cardsPerRound() const { return m_cardsPerRound; }
    static QList<int> cardsPerRoundChoices() { return {10, 20, 30}; }
    QString resetQuestion() const;
    bool canReset() const { return m_canSave; }
    QString resetNote() const { return m_resetNote; }
    static QString cardBoxScreen() { return QStringLiteral("CardBoxScreen"); }

    // "14.12.2026"
    static QString dateText(const QDateTime &at);

signals:
    void changed();
    // The record has been reset.
    void resetDone();

private:
    LearnerRecord &record() const;

    QPointer<LearnerRecord> m_record;
    bool m_loading = true;
    QVariantList m_units;
    QString m_puzzlesText;
    QString m_solvedLetters;
    QString m_cardBoxText;
    QVariantList m_exams;
    QVariantList m_weakLetters;
    int m_cardsPerRound = RecordSettings::cardsPerRound.fallback;
    bool m_canSave = false; // known once the record was read
    QString m_resetNote;
    int m_unitsDone = 0, m_puzzlesSolved = 0, m_cards = 0, m_examCount = 0, m_answers = 0;
    quint64 m_reading = 0; // only the latest read counts
};
