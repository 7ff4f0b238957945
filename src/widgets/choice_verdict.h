#pragma once

#include "widgets/choice_chip_model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QVariantAnimation;

// The quiz look's verdict on a row of choice chips, for the pages that judge
// a pick at once: the pick green or red, the right chip pulsing between clear
// and green after a wrong pick, and what a screen reader hears. The page's
// state keeps deciding which chip is right and which was picked.
class ChoiceVerdict : public QObject
{
    Q_OBJECT

public:
    static inline const QColor green = QColor::fromRgba(0xFF43A047);
    static inline const QColor red = QColor::fromRgba(0xFFE53935);
    static inline const QColor transparent = QColor::fromRgba(0x00000000);

    // `pulsingRow` answers the row of `chips` that pulses now, or -1; only
    // that row is repainted on each step of the pulse.
    ChoiceVerdict(ChoiceChipModel *chips, std::function<int()> pulsingRow, QObject *parent);
    ~ChoiceVerdict() override;

    // `chip` with its fill and spoken verdict: plain until the pick is
    // `answered`, then judged by whether it is the `right` one.
    ChoiceChip judged(ChoiceChip chip, bool answered, bool right) const;
    QColor fill(bool answered, bool picked, bool right) const;
    static QString spoken(bool answered, bool picked, bool right);
    // The pick as a whole, for a screen reader: "" before it.
    static QString text(bool answered, bool pickedRight, const QString &rightTitle);
    // The task's letter for the speaker button: only once answered, since
    // before it the name would answer every question that asks for it.
    static QString spokenLetter(bool answered, const QString &letter) { return answered ? letter : QString(); }

    // The row of `choices` that pulses: the right one, once a pick that was
    // not it has been made; -1 otherwise (`picked` is empty before a pick).
    static int pulsingRow(const QStringList &choices, const QString &picked, const QString &right);

    // Starts the pulse unless it runs: 1 s to green, 1 s back, and on until stopped.
    void pulse();
    // Stops it back at clear, for the next question.
    void reset();
    QColor pulseColor() const;
    const QVariantAnimation *animation() const { return m_pulse; }

private:
    ChoiceChipModel *m_chips;
    std::function<int()> m_pulsingRow;
    QVariantAnimation *m_pulse;
};
