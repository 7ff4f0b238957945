#include "writing_screen.h"

#include "game/writing_judge.h"
#include "globals/hebrew.h"

#include <cmath>

namespace {
// Pointer events closer than this (font units) to the last point add nothing.
constexpr double minStep = 6;
// A letter is never drawn with more points than this; the judge refuses more.
constexpr qsizetype maxPoints = 5000;

QString tracingPrompt(int stroke, int count)
{
    return QStringLiteral("Strich %1 von %2: beginne am Punkt und folge dem Pfeil.").arg(stroke + 1).arg(count);
}
} // namespace

WritingScreenState::WritingScreenState(QObject *parent)
    : QObject(parent)
{
}

void WritingScreenState::setLetter(const QString &letter)
{
    // Anything but one of the 27 letters writes the first one.
    const QString chosen = letter.size() == 1 && Hebrew::letters.contains(letter) ? letter : Hebrew::letters.left(1);
    if (chosen == m_letter)
        return;
    m_letter = chosen;
    m_model = StrokeData::of(m_letter);
    emit letterChanged();
    restart();
}

QString WritingScreenState::letterName() const
{
    return Hebrew::letterName(m_letter);
}

void WritingScreenState::setFromMemory(bool fromMemory)
{
    if (fromMemory == m_fromMemory)
        return;
    m_fromMemory = fromMemory;
    emit modeChanged();
    restart();
}

QString WritingScreenState::areaName() const
{
    return m_fromMemory ? QStringLiteral("Schreibfläche: schreibe %1 aus dem Gedächtnis").arg(letterName())
                        : QStringLiteral("Schreibfläche: spure %1 nach").arg(letterName());
}

QColor WritingScreenState::messageColor() const
{
    if (!m_finished)
        return QColor(Qt::white);
    return m_right ? QColor(0x9c, 0xe8, 0x9c) : QColor(0xff, 0x9c, 0x90);
}

QPointF WritingScreenState::toFontUnits(QPointF share)
{
    return {areaLeft + share.x() * areaSide, areaTop - share.y() * areaSide};
}

QPointF WritingScreenState::toShare(QPointF u)
{
    return {(u.x() - areaLeft) / areaSide, (areaTop - u.y()) / areaSide};
}

void WritingScreenState::press(QPointF share)
{
    if (m_finished || !std::isfinite(share.x()) || !std::isfinite(share.y()))
        return;
    // A rejected stroke has been seen; the next one replaces it.
    if (!m_ink.isEmpty() && m_ink.last().state == InkState::Rejected)
        m_ink.removeLast();
    m_ink.append({{toFontUnits(share)}, InkState::Drawing});
    m_drawing = true;
    emit inkChanged();
}

void WritingScreenState::move(QPointF share)
{
    if (!m_drawing || !std::isfinite(share.x()) || !std::isfinite(share.y()))
        return;
    Stroke &points = m_ink.last().points;
    const QPointF p = toFontUnits(share);
    const QPointF d = p - points.last();
    if (std::hypot(d.x(), d.y()) < minStep || points.size() >= maxPoints)
        return;
    points.append(p);
    emit inkChanged();
}

void WritingScreenState::release()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    if (m_ink.last().points.size() < 2) {
        // A tap is no stroke.
        m_ink.removeLast();
        emit inkChanged();
        return;
    }
    if (m_fromMemory) {
        m_ink.last().state = InkState::Kept;
        setMessage(QStringLiteral("Schreibe weiter oder tippe auf „Prüfen“."));
        emit inkChanged();
        return;
    }
    judgeTracedStroke();
}

void WritingScreenState::judgeTracedStroke()
{
    const auto verdict = WritingJudge::judgeStroke(m_ink.last().points, m_model, m_next);
    if (!verdict.right) {
        m_ink.last().state = InkState::Rejected;
        QString reason = WritingJudge::reason(verdict.fault);
        reason[0] = reason.at(0).toUpper();
        setMessage(reason + QStringLiteral(". ") + tracingPrompt(m_next, strokeCount()));
        emit inkChanged();
        emit strokeRejected();
        return;
    }
    m_ink.last().state = InkState::Kept;
    ++m_next;
    if (m_next >= strokeCount()) {
        m_finished = true;
        m_right = true;
        setMessage(QStringLiteral("Richtig! Tippe auf „Weiter“ für den nächsten Buchstaben."));
    } else {
        setMessage(QStringLiteral("Gut. ") + tracingPrompt(m_next, strokeCount()));
    }
    emit inkChanged();
}

void WritingScreenState::check()
{
    if (!canCheck())
        return;
    Strokes attempt;
    for (const InkStroke &s : m_ink)
        attempt.append(s.points);
    const auto verdict = WritingJudge::judgeFromMemory(attempt, m_letter);
    m_finished = true;
    m_right = verdict.right;
    if (verdict.right) {
        setMessage(QStringLiteral("Richtig, das ist %1! Tippe auf „Weiter“.").arg(letterName()));
    } else if (!verdict.recognised.isEmpty() && verdict.recognised != m_letter) {
        setMessage(QStringLiteral("Das sieht aus wie %1 (%2). So schreibt man %3:")
                       .arg(Hebrew::letterName(verdict.recognised), verdict.recognised, letterName()));
    } else {
        setMessage(QStringLiteral("Noch nicht deutlich genug. So schreibt man %1:").arg(letterName()));
    }
    emit inkChanged();
    if (!verdict.right)
        emit showRightLetter();
}

void WritingScreenState::clear()
{
    restart();
}

void WritingScreenState::next()
{
    const qsizetype at = Hebrew::letters.indexOf(m_letter);
    setLetter(Hebrew::letters.at((at + 1) % Hebrew::letters.size()));
}

void WritingScreenState::restart()
{
    m_ink.clear();
    m_drawing = false;
    m_next = 0;
    m_finished = false;
    m_right = false;
    setMessage(m_fromMemory ? QStringLiteral("Schreibe %1 aus dem Gedächtnis, dann tippe auf „Prüfen“.").arg(letterName())
                            : tracingPrompt(0, strokeCount()));
    emit inkChanged();
}

void WritingScreenState::setMessage(const QString &message)
{
    m_message = message;
}
