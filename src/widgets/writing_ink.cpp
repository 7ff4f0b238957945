#include "writing_ink.h"

#include <cmath>

namespace {
// Pointer events closer than this (font units) to the last point add nothing.
constexpr double minStep = 6;
// A letter is never drawn with more points than this; the judge refuses more.
constexpr qsizetype maxPoints = 5000;
} // namespace

QPointF WritingInk::toFontUnits(QPointF share)
{
    return {areaLeft + share.x() * areaSide, areaTop - share.y() * areaSide};
}

QPointF WritingInk::toShare(QPointF u)
{
    return {(u.x() - areaLeft) / areaSide, (areaTop - u.y()) / areaSide};
}

void WritingInk::setLetter(const QString &letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    m_model = StrokeData::of(letter);
    emit letterChanged();
}

Strokes WritingInk::strokes() const
{
    Strokes all;
    for (const InkStroke &s : m_ink)
        if (s.state == InkState::Kept)
            all.append(s.points);
    return all;
}

void WritingInk::setShown(bool letter, int hint)
{
    if (letter == m_showsLetter && hint == m_hint)
        return;
    m_showsLetter = letter;
    m_hint = hint;
    emit changed();
}

void WritingInk::press(QPointF share)
{
    if (!m_accepting || !std::isfinite(share.x()) || !std::isfinite(share.y()))
        return;
    // A rejected stroke has been seen; the next one replaces it.
    if (!m_ink.isEmpty() && m_ink.last().state == InkState::Rejected)
        m_ink.removeLast();
    m_ink.append({{toFontUnits(share)}, InkState::Drawing});
    m_drawing = true;
    emit changed();
}

void WritingInk::move(QPointF share)
{
    if (!m_drawing || !std::isfinite(share.x()) || !std::isfinite(share.y()))
        return;
    Stroke &points = m_ink.last().points;
    const QPointF p = toFontUnits(share);
    const QPointF d = p - points.last();
    if (std::hypot(d.x(), d.y()) < minStep || points.size() >= maxPoints)
        return;
    points.append(p);
    emit changed();
}

void WritingInk::release()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    if (m_ink.last().points.size() < 2) {
        // A tap is no stroke.
        m_ink.removeLast();
        emit changed();
        return;
    }
    emit strokeEnded();
}

void WritingInk::clear()
{
    m_ink.clear();
    m_drawing = false;
    emit changed();
}

void WritingInk::markLast(InkState state)
{
    if (m_ink.isEmpty())
        return;
    m_ink.last().state = state;
    emit changed();
}
