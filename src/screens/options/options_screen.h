#pragma once

#include "record/record_settings.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;

// "Optionen" behind the gear of the option form and on "Mein Lernstand":
// the setting "Karten pro Runde" and resetting the record (the question
// names what a reset would delete).
class OptionsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(int cardsPerRound READ cardsPerRound WRITE setCardsPerRound NOTIFY changed)
    Q_PROPERTY(QList<int> cardsPerRoundChoices READ cardsPerRoundChoices CONSTANT)
    Q_PROPERTY(QString resetQuestion READ resetQuestion NOTIFY changed)
    // False while the record can only be read: a reset could not be kept.
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)
    // Why the reset is not offered, or why it did not happen; empty otherwise.
    Q_PROPERTY(QString resetNote READ resetNote NOTIFY changed)

public:
    explicit OptionsScreenState(QObject *parent = nullptr);

    // Tests: a record of their own, before open().
    void setRecord(LearnerRecord *record);

    // Reads the record; again after a reset and when the page comes back
    // into view (a practice round changes what a reset would delete).
    Q_INVOKABLE void open();
    Q_INVOKABLE void refresh();
    // 10, 20 or 30; anything else is ignored.
    void setCardsPerRound(int count);
    // Forgets everything the question names; then reads the record again.
    Q_INVOKABLE void resetRecord();

    bool loading() const { return m_loading; }
    int cardsPerRound() const { return m_cardsPerRound; }
    static QList<int> cardsPerRoundChoices() { return {10, 20, 30}; }
    QString resetQuestion() const;
    bool canReset() const { return m_canSave; }
    QString resetNote() const { return m_resetNote; }

signals:
    void changed();
    // The record has been reset.
    void resetDone();

private:
    LearnerRecord &record() const;

    QPointer<LearnerRecord> m_record;
    bool m_loading = true;
    int m_cardsPerRound = RecordSettings::cardsPerRound.fallback;
    bool m_canSave = false; // known once the record was read
    QString m_resetNote;
    int m_unitsDone = 0, m_puzzlesSolved = 0, m_cards = 0, m_examCount = 0, m_answers = 0;
    quint64 m_reading = 0; // only the latest read counts
};
