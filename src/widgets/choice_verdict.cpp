/*
 * Judges chips and animates the one that pulses. judged() derives colour and spoken text from the
 * same three flags. Each animation step asks the model to refresh the fill of the pulsing row, and
 * fill() takes that chip's colour from the animation's current value. The pulse goes on until
 * reset() or destruction.
 */
#include "choice_verdict.h"

#include <QVariantAnimation>

ChoiceVerdict::ChoiceVerdict(ChoiceChipModel *chips, std::function<int()> pulsingRow, QObject *parent)
    : QObject(parent), m_chips(chips), m_pulsingRow(std::move(pulsingRow)), m_pulse(new QVariantAnimation(this))
{
    m_pulse->setDuration(1000);
    m_pulse->setStartValue(transparent);
    m_pulse->setEndValue(green);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this] {
        const int row = m_pulsingRow();
        if (row >= 0)
            m_chips->refreshRow(row, {ChoiceChipModel::FillRole});
    });
    // Each run ends by turning round: Forward reaches 1000 ms, Backward returns to 0, and so on.
    // Stopping midway emits no finished(), so the cycle is not started again.
    connect(m_pulse, &QAbstractAnimation::finished, this, [this] {
        m_pulse->setDirection(m_pulse->direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                                   : QAbstractAnimation::Forward);
        m_pulse->start();
    });
}

// The animation is a child, deleted only in ~QObject, after m_pulsingRow is gone; it must stop
// while the members still exist.
ChoiceVerdict::~ChoiceVerdict() { m_pulse->stop(); }

ChoiceChip ChoiceVerdict::judged(ChoiceChip chip, bool answered, bool right) const
{
    chip.fill = fill(answered, chip.selected, right);
    chip.verdict = spoken(answered, chip.selected, right);
    return chip;
}

QColor ChoiceVerdict::fill(bool answered, bool picked, bool right) const
{
    if (!answered)
        return transparent;
    if (picked)
        return right ? green : red;
    // Before the first pulse() the animation stands at its start value, so this chip is still
    // clear.
    return right ? pulseColor() : transparent;
}

QString ChoiceVerdict::spoken(bool answered, bool picked, bool right)
{
    if (!answered)
        return {};
    if (picked)
        return right ? QStringLiteral("gewählt, richtig") : QStringLiteral("gewählt, falsch");
    return right ? QStringLiteral("die richtige Antwort") : QString();
}

QString ChoiceVerdict::text(bool answered, bool pickedRight, const QString &rightTitle)
{
    if (!answered)
        return {};
    return pickedRight ? QStringLiteral("Richtig") : QStringLiteral("Falsch, richtig ist ") + rightTitle;
}

int ChoiceVerdict::pulsingRow(const QStringList &choices, const QString &picked, const QString &right)
{
    // For choices a, b, c with a picked and c right this gives 2. A right answer missing from the
    // choices also gives -1, from indexOf().
    return picked.isEmpty() || picked == right ? -1 : int(choices.indexOf(right));
}

void ChoiceVerdict::pulse()
{
    if (m_pulse->state() == QAbstractAnimation::Running)
        return;
    m_pulse->setDirection(QAbstractAnimation::Forward);
    m_pulse->start();
}

void ChoiceVerdict::reset()
{
    // stop() keeps the time reached, so going back to 0 is what makes pulseColor() clear again.
    m_pulse->stop();
    m_pulse->setDirection(QAbstractAnimation::Forward);
    m_pulse->setCurrentTime(0);
}

QColor ChoiceVerdict::pulseColor() const { return m_pulse->currentValue().value<QColor>(); }
