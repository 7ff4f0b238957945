#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>

// The course font's glyph of a letter, drawn the way the stroke data is
// checked against it: at 256 px, in an image with room around the letter.
// Stroke data is in font units (x to the right of the glyph's origin, y up
// from the baseline); this maps them onto the image.
class GlyphInk
{
public:
    static constexpr int pixelSize = 256;
    static constexpr int imageSize = 384;

    // Reads the font file; isValid() says whether it could.
    explicit GlyphInk(const QString &fontFile);
    bool isValid() const { return m_font.isValid(); }

    QPainterPath path(const QString &letter) const; // in image pixels
    QPointF toImage(QPointF fontUnits) const;
    QPointF toFontUnits(QPointF image) const;
    double unitsPerEm() const { return m_font.unitsPerEm(); }

    // The glyph filled in black on white; widen grows the ink by that many
    // pixels on every side.
    QImage ink(const QString &letter, double widen = 0) const;

private:
    QRawFont m_font;
};

// One stroke as the sheets draw it, in the image's pixels: a coloured line,
// its number in a disc at the start and an arrow at the end. `scale` grows
// the line, the disc and the number where the painter draws small.
void drawNumberedStroke(QPainter &p, const GlyphInk &font, const QList<QPointF> &stroke, int number, qreal scale = 1);

// The ink's skeleton (Zhang-Suen thinning): the pixels that run along the
// middle of each line of the letter.
QImage skeleton(const QImage &ink);
