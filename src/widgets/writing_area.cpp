/*
 * Paints the writing slate in layers: background, baseline, pale letter, hint, the learner's
 * strokes and, on top, the demonstration. Letter and strokes come from a WritingInk, whose
 * signals, like the setters here, schedule a repaint with update(). Strokes are in font units and
 * pass through toPixels(), so they stay aligned with the glyph at any item size. Pen widths are
 * shares of the shorter side.
 */
#include "writing_area.h"

#include "game/writing_judge.h"

#include <QFile>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace {
const QColor inkColour(255, 255, 255);
const QColor rejectedColour(255, 120, 110);
const QColor demoColour(255, 221, 51);
const QColor hintColour(120, 220, 120);

// The course font, once: the letter is drawn from its glyph, where the
// stroke data's coordinates come from.
const QRawFont &ezra()
{
    static const QRawFont font = [] {
        QFile file(QStringLiteral(":/korvalin/assets/fonts/Ezra.ttf"));
        // If the font cannot be opened, the empty QRawFont yields no glyphs: the pale letter is
        // missing, but strokes are still drawn.
        return file.open(QIODevice::ReadOnly) ? QRawFont(file.readAll(), 2048) : QRawFont();
    }();
    return font;
}
} // namespace

WritingArea::WritingArea(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void WritingArea::setInk(WritingInk *ink)
{
    if (ink == m_ink)
        return;
    // Without this the former ink would go on triggering repaints of this item.
    disconnect(m_inkConnection);
    disconnect(m_letterConnection);
    m_ink = ink;
    if (ink) {
        m_inkConnection = connect(ink, &WritingInk::changed, this, [this] { update(); });
        m_letterConnection = connect(ink, &WritingInk::letterChanged, this, [this] { update(); });
    }
    emit inkChanged();
    update();
}

void WritingArea::setDemoProgress(qreal progress)
{
    // The comparison is relative, so only an exact 0 equals 0: starting from or returning to 0
    // always gets through.
    if (qFuzzyCompare(progress, m_demoProgress))
        return;
    m_demoProgress = progress;
    emit demoProgressChanged();
    update();
}

void WritingArea::setRejectedOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_rejectedOpacity))
        return;
    m_rejectedOpacity = opacity;
    emit rejectedOpacityChanged();
    update();
}

QPointF WritingArea::toPixels(QPointF u) const
{
    // toShare() gives fractions of the area, so a share of 0.5 is pixel 200 on an item 400 wide.
    const QPointF share = WritingInk::toShare(u);
    return {share.x() * width(), share.y() * height()};
}

QPainterPath WritingArea::smoothPath(const Stroke &points) const
{
    // Through the midpoints, each point a control point: no corners from
    // the pointer's sampling.
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(toPixels(points.first()));
    // Points A, B, C, D give a curve to the middle of B and C with control B, one to the middle of
    // C and D with control C, then a line to D. With two points the loop is skipped and a straight
    // line remains.
    for (qsizetype i = 1; i + 1 < points.size(); ++i)
        path.quadTo(toPixels(points.at(i)), (toPixels(points.at(i)) + toPixels(points.at(i + 1))) / 2);
    path.lineTo(toPixels(points.last()));
    return path;
}

// The stroke must not be empty, since its first point is read unchecked.
void WritingArea::paintHint(QPainter *painter, const Stroke &stroke) const
{
    const double side = std::min(width(), height());
    const QPointF start = toPixels(stroke.first());
    // The arrow along the stroke's first stretch.
    const Stroke head = WritingJudge::resample(stroke, 12);
    // The fourth of the 12 resampled points gives the direction; it lies far enough along not to
    // depend on the first tiny movement.
    const QPointF along = toPixels(head.at(3));
    const QPointF d = along - start;
    const double n = std::hypot(d.x(), d.y());
    painter->setPen(Qt::NoPen);
    painter->setBrush(hintColour);
    painter->drawEllipse(start, side * 0.018, side * 0.018);
    // A stretch of no length has no direction and would divide by zero, so only the dot is drawn.
    if (n > 0) {
        const QPointF u = d / n;
        // The line is at least 8 % of the side long, 24 pixels on a side of 300, so that short
        // strokes get a visible arrow too.
        const QPointF tip = start + u * std::max(n, side * 0.08);
        painter->setPen(QPen(hintColour, side * 0.008, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(start, tip);
        const QPointF normal(-u.y(), u.x());
        QPolygonF arrow;
        // On a side of 300 the head reaches 6 pixels beyond the tip and 4.5 to either side.
        arrow << tip + u * side * 0.02 << tip + normal * side * 0.015 << tip - normal * side * 0.015;
        painter->setPen(Qt::NoPen);
        painter->drawPolygon(arrow);
    }
}

// Reads m_ink unchecked; paint() has returned by then if there is none.
void WritingArea::paintDemo(QPainter *painter) const
{
    // Strokes one after another, each taking the same time.
    const Strokes &model = m_ink->model();
    if (model.isEmpty() || m_demoProgress <= 0)
        return;
    const double side = std::min(width(), height());
    painter->setPen(QPen(demoColour, side * 0.022, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    // With three strokes and progress 0.5 this is 1.5: the first stroke is drawn whole, the second
    // by half, the third not yet.
    const double at = m_demoProgress * model.size();
    for (qsizetype i = 0; i < model.size() && i < at; ++i) {
        const double share = std::min(1.0, at - i);
        const Stroke dense = WritingJudge::resample(model.at(i), 60);
        // At least two points, so a stroke that has just begun already has a line to draw.
        Stroke part = dense.mid(0, std::max<qsizetype>(2, qsizetype(std::ceil(share * dense.size()))));
        painter->drawPath(smoothPath(part));
    }
}

void WritingArea::paint(QPainter *painter)
{
    const double side = std::min(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    // The slate: a darker square with a chalk line round it.
    painter->setPen(QPen(QColor(255, 255, 255, 170), std::max(1.0, side * 0.004)));
    painter->setBrush(QColor(0, 0, 0, 60));
    // One pixel inwards, so the outline is not cut off at the item's edge.
    painter->drawRoundedRect(QRectF(0, 0, width(), height()).adjusted(1, 1, -1, -1), side * 0.03, side * 0.03);
    if (!m_ink)
        return;
    // The baseline, faintly.
    painter->setPen(QPen(QColor(255, 255, 255, 50), std::max(1.0, side * 0.003), Qt::DashLine));
    painter->drawLine(toPixels({-700, 0}), toPixels({2000, 0}));

    // The demonstration shows the letter beneath it even when the ink would hide it.
    if (m_ink->showsLetter() || m_demoProgress > 0) {
        // The glyph's path is looked up only when the letter changes, not on each repaint.
        if (m_glyphLetter != m_ink->letter()) {
            const auto glyphs = ezra().glyphIndexesForString(m_ink->letter());
            m_glyph = glyphs.isEmpty() ? QPainterPath() : ezra().pathForGlyph(glyphs.first());
            m_glyphLetter = m_ink->letter();
        }
        // Glyph paths run y down from the baseline, in font units at 2048 px.
        QTransform t;
        const QPointF origin = toPixels({0, 0});
        // The scaling applies to the glyph first and the move after it, so the origin stays in
        // pixels.
        t.translate(origin.x(), origin.y());
        t.scale(width() / WritingInk::areaSide, height() / WritingInk::areaSide);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 55));
        painter->drawPath(t.map(m_glyph));
    }
    // A hint outside the model's strokes, such as -1, draws nothing, and the demonstration hides
    // it.
    if (m_ink->hint() >= 0 && m_ink->hint() < m_ink->strokeCount() && m_demoProgress <= 0)
        paintHint(painter, m_ink->model().at(m_ink->hint()));

    painter->setBrush(Qt::NoBrush);
    for (const auto &stroke : m_ink->ink()) {
        QColor colour = stroke.state == WritingInk::InkState::Rejected ? rejectedColour : inkColour;
        // The setter takes any number, but an alpha must lie between 0 and 1.
        if (stroke.state == WritingInk::InkState::Rejected)
            colour.setAlphaF(float(std::clamp(m_rejectedOpacity, 0.0, 1.0)));
        painter->setPen(QPen(colour, side * 0.022, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A tap is a single point; the round cap makes it a dot as wide as the pen.
        if (stroke.points.size() == 1)
            painter->drawPoint(toPixels(stroke.points.first()));
        else
            painter->drawPath(smoothPath(stroke.points));
    }
    paintDemo(painter);
}
