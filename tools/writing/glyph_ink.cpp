/*
 * Turns a letter of a font into a filled outline, a black and white picture and a thin centre
 * line, and draws numbered strokes on top. One origin and one scale tie these together: path()
 * moves the glyph to that origin, and toImage() and toFontUnits() convert points with the same
 * figures, so stroke data lands on the glyph. skeleton() takes the picture that ink() makes and
 * thins it, reading pixels darker than middle grey as ink.
 */
#include "glyph_ink.h"

#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <cmath>
#include <iterator>

namespace {
// The letter's origin on the image: the baseline leaves room below for
// descenders (ק ך ן ף ץ) and the room to the right and left is even for the
// widest letters.
constexpr double originX = 32;
constexpr double baselineY = 290;
} // namespace

GlyphInk::GlyphInk(const QString &fontFile)
{
    QFile file(fontFile);
    // If the file does not open, m_font stays default-constructed and isValid() is false.
    if (file.open(QIODevice::ReadOnly))
        m_font = QRawFont(file.readAll(), pixelSize);
}

QPainterPath GlyphInk::path(const QString &letter) const
{
    const auto glyphs = m_font.glyphIndexesForString(letter);
    if (glyphs.isEmpty())
        return {};
    // Only the first glyph counts, so pass a single letter.
    QPainterPath p = m_font.pathForGlyph(glyphs.first());
    p.translate(originX, baselineY);
    return p;
}

QPointF GlyphInk::toImage(QPointF u) const
{
    // With 2048 units per em s is 0.125, so (800, 800) lands at (132, 190); y is subtracted
    // because image rows grow downwards.
    const double s = pixelSize / m_font.unitsPerEm();
    return {originX + u.x() * s, baselineY - u.y() * s};
}

QPointF GlyphInk::toFontUnits(QPointF p) const
{
    const double s = m_font.unitsPerEm() / pixelSize;
    return {(p.x() - originX) * s, (baselineY - p.y()) * s};
}

QImage GlyphInk::ink(const QString &letter, double widen) const
{
    QImage image(imageSize, imageSize, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPainterPath p = path(letter);
    painter.fillPath(p, Qt::black);
    if (widen > 0) {
        QPainterPathStroker stroker;
        // The stroker centres its band on the outline: widen 3 makes it 6 wide, 3 outside and 3
        // over ink already black.
        stroker.setWidth(2 * widen);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        painter.fillPath(stroker.createStroke(p), Qt::black);
    }
    return image;
}

QImage skeleton(const QImage &ink)
{
    const int w = ink.width(), h = ink.height();
    std::vector<uint8_t> on(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            on[size_t(y) * w + x] = qGray(ink.pixel(x, y)) < 128 ? 1 : 0;
    auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : on[size_t(y) * w + x];
    };
    bool changed = true;
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            // Removals wait until the pass ends, so every pixel is judged on the same state;
            // erasing at once could eat a line away from one side.
            std::vector<size_t> drop;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!at(x, y))
                        continue;
                    // The eight neighbours clockwise from the one above; the count of off-to-on
                    // changes below relies on this order.
                    const int p[8] = {at(x, y - 1), at(x + 1, y - 1), at(x + 1, y), at(x + 1, y + 1),
                                      at(x, y + 1), at(x - 1, y + 1), at(x - 1, y), at(x - 1, y - 1)};
                    int b = 0, a = 0;
                    for (int i = 0; i < 8; ++i) {
                        b += p[i];
                        a += (!p[i] && p[(i + 1) % 8]);
                    }
                    // Keeps line ends (one neighbour), inner pixels (seven or more) and pixels
                    // whose neighbours form several runs, where removal could break the line.
                    if (b < 2 || b > 6 || a != 1)
                        continue;
                    // The first pass peels right and lower edges and upper left corners, the
                    // second the opposite ones, so the line stays near the middle.
                    if (pass == 0 && (p[0] * p[2] * p[4] || p[2] * p[4] * p[6]))
                        continue;
                    if (pass == 1 && (p[0] * p[2] * p[6] || p[0] * p[4] * p[6]))
                        continue;
                    drop.push_back(size_t(y) * w + x);
                }
            for (size_t i : drop)
                on[i] = 0;
            changed = changed || !drop.empty();
        }
    }
    QImage out(w, h, QImage::Format_Grayscale8);
    out.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (on[size_t(y) * w + x])
                out.setPixel(x, y, qRgb(0, 0, 0));
    return out;
}

namespace {
const QColor strokeColours[] = {QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c),
                                QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};
} // namespace

void drawNumberedStroke(QPainter &p, const GlyphInk &font, const QList<QPointF> &stroke, int number, qreal scale)
{
    // number counts from 0: 6 takes the first colour again and is labelled 7.
    const QColor colour = strokeColours[number % std::size(strokeColours)];
    QPolygonF line;
    for (const QPointF &u : stroke)
        line.append(font.toImage(u));
    p.setPen(QPen(colour, 3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    // The arrow at the end, along the last piece of the stroke.
    const QPointF end = line.last(), before = line.at(line.size() - 2);
    const double angle = std::atan2(end.y() - before.y(), end.x() - before.x());
    QPolygonF head;
    // For a stroke ending rightwards at scale 1, the back corners lie about 10.8 px left of the
    // tip and 5.2 px above and below.
    head << end << end - QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * 12 * scale
         << end - QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * 12 * scale;
    p.setBrush(colour);
    p.drawPolygon(head);
    // The number in a disc at the start.
    p.setPen(Qt::NoPen);
    p.drawEllipse(line.first(), 9 * scale, 9 * scale);
    p.setPen(Qt::white);
    QFont bold = p.font();
    bold.setPixelSize(qRound(12 * scale));
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(line.first() - QPointF(9, 9) * scale, QSizeF(18, 18) * scale), Qt::AlignCenter, QString::number(number + 1));
    p.setBrush(Qt::NoBrush);
}
