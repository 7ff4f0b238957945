/*
 * Draws the course's pictures in code and writes them below one output folder. writeAllPictures
 * ties the rest together: it calls the draw functions, hands each finished QImage to saveImage and
 * collects the relative paths. The octave overview and the feedback pictures are painted on a
 * transparent layer that chalkify roughens once the painter has ended; the overview is then laid
 * over a chalkboard. Letter cards are painted straight onto a copy of one sheet of paper, and the
 * icons are plain shapes without chalk. The course fonts must be loaded before any picture with
 * text is drawn. The painting helpers leave their own pen and brush set, so callers set theirs
 * again afterwards.
 */
#include "pictures.h"

#include "paint_kit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace gen {

namespace {

// Chalk colours: soft, slightly pale, as real coloured chalk looks on slate.
const QColor kChalkWhite(246, 245, 238);
const QColor kChalkYellow(255, 222, 122);
const QColor kChalkPink(244, 150, 178);
const QColor kChalkBlue(138, 206, 245);
const QColor kChalkGreen(170, 220, 150);
const QColor kChalkOrange(255, 176, 110);
// Serves as a fill where the board should seem to show through: the discs under the letters in the
// octave overview and the eyes and mouths of the feedback faces.
const QColor kSlate(38, 49, 46);

// The same accents, lighter, as coloured chalk on the board.
QColor octaveChalk(int octave)
{
    switch (octave) {
    case 1: return QColor(246, 160, 132);
    case 2: return QColor(250, 214, 120);
    case 3: return QColor(134, 214, 206);
    // Catches 0 and any number without a case of its own, so a further octave would share this
    // colour until it gets a case here.
    default: return QColor(206, 170, 226);
    }
}

// Walks round the centre in steps of 180/points degrees, putting even corners on the outer radius
// and odd ones on the inner. Five points give ten corners 36 degrees apart. Since y grows
// downwards, the default start of -90 degrees puts the first tip straight up.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg = -90)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(rotationDeg + i * 180.0 / points);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// A four-pointed twinkle.
void sparkle(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // With rotation 0 the four tips lie on the axes, and the corners between them sit at 22 % of
    // the radius, which makes the arms thin.
    p.drawPath(starPath(c, r, r * 0.22, 4, 0));
}

// Shrinks a font until the text fits the width.
QFont fitted(const QString &text, qreal px, qreal maxWidth)
{
    QFont f = fontFor(text, px);
    // Each round takes off 6 %, so a text 800 wide at 104 pixels needs about two rounds to fit 720
    // and ends near 92. The loop gives up once px is 6 or less, so a very long text can still be
    // too wide. Only the advance width is tested; a caller with a height limit must check that
    // itself.
    while (px > 6 && QFontMetricsF(f).horizontalAdvance(text) > maxWidth) {
        px *= 0.94;
        f = fontFor(text, px);
    }
    return f;
}

void fillText(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &outline = {},
              qreal outlineWidth = 0)
{
    if (outline.isValid() && outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// A line of mixed Latin and Hebrew pieces, each piece in its own font,
// centred on x. Pieces are laid out left to right as given.
void drawMixedLine(QPainter &p, const QStringList &pieces, qreal px, qreal centreX, qreal baseline,
                   const QColor &colour, const QColor &hebrewColour)
{
    // The whole width must be known before the first piece is placed. This pass has to choose the
    // same fonts as the drawing loop below, with Hebrew 15 % larger (36 becomes 41.4), or the line
    // would sit off centre. Nothing is shrunk to fit, so px must suit the length of the text.
    qreal total = 0;
    for (const QString &s : pieces)
        total += QFontMetricsF(fontFor(s, isHebrew(s) ? px * 1.15 : px)).horizontalAdvance(s);
    qreal x = centreX - total / 2;
    for (const QString &s : pieces) {
        const QFont f = fontFor(s, isHebrew(s) ? px * 1.15 : px);
        // Throws when the chosen font lacks a character, which stops the picture instead of
        // letting a glyph from another font slip in.
        requireGlyphs(f, s);
        QPainterPath path;
        path.addText(x, baseline, f, s);
        p.setPen(Qt::NoPen);
        p.setBrush(isHebrew(s) ? hebrewColour : colour);
        p.drawPath(path);
        x += QFontMetricsF(f).horizontalAdvance(s);
    }
}

// Fills a square with cream paper, darker towards the rim. The pixels are written as opaque
// values, for which premultiplied and plain colour are the same, so no conversion is needed.
QImage paperTexture(int size, std::uint32_t seed)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    const Noise fibre(seed), cloud(seed + 5u);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Both run from -1 to 1 across the sheet. The sixth power of the larger one keeps the
            // middle flat: halfway out the darkening term is 0.5^6, about 0.016, and at the rim it
            // is 1, which takes off 10 %.
            const float vx = (x - size * 0.5f) / (size * 0.5f), vy = (y - size * 0.5f) / (size * 0.5f);
            const float edge = std::pow(std::max(std::abs(vx), std::abs(vy)), 6.0f);
            const float c = cloud.fbm(x / 180.0f, y / 180.0f, 4) - 0.5f;
            // Dividing x by 30 but y by 3 stretches the noise tenfold sideways, so it reads as
            // horizontal fibres; the cloud noise above has the same scale both ways.
            const float f = fibre.fbm(x / 30.0f, y / 3.0f, 2) - 0.5f;
            const float shade = 1.0f - 0.10f * edge + 0.035f * c + 0.02f * f;
            // The noise terms lie within 0.5 of zero, so shade runs from about 0.87 to 1.03. At
            // the top, red would reach 250 * 1.0275 = 256 and wrap round to black in its byte,
            // hence the clamp.
            line[x] = qRgb(std::clamp(int(250 * shade), 0, 255), std::clamp(int(242 * shade), 0, 255),
                           std::clamp(int(224 * shade), 0, 255));
        }
    }
    return img;
}

// Paints a band with a notched tail at either end. The fill is used in the painter's own
// coordinates, so a two-coloured accent splits the tails and the band at the same x as the rest of
// the card.
void ribbon(QPainter &p, const QRectF &band, const QBrush &fill, qreal notch)
{
    // Tails first, a shade darker, tucked behind the band.
    const qreal tailW = band.height() * 0.9;
    const qreal drop = band.height() * 0.28;
    QColor dark(0, 0, 0, 60);
    for (int side = 0; side < 2; ++side) {
        // x0 is the outer end of the tail and xi the inner end, which reaches under the band. For
        // the card's band, 92 high and starting at x = 170, tailW is 82.8, so the left tail runs
        // from about 124 to 199.
        const qreal x0 = side == 0 ? band.left() - tailW * 0.55 : band.right() + tailW * 0.55;
        const qreal xi = side == 0 ? band.left() + tailW * 0.35 : band.right() - tailW * 0.35;
        QPainterPath tail;
        tail.moveTo(xi, band.top() + drop);
        tail.lineTo(x0, band.top() + drop);
        // The notch points back towards the band, so its sign flips with the side.
        tail.lineTo(x0 + (side == 0 ? notch : -notch), band.center().y() + drop);
        tail.lineTo(x0, band.bottom() + drop);
        tail.lineTo(xi, band.bottom() + drop);
        tail.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(tail);
        // The same path again in translucent black darkens whatever brush was given, so gradients
        // need no darker twin.
        p.setBrush(dark);
        p.drawPath(tail);
    }
    // The pen is still off from the loop above. The band must come after the tails, as it hides
    // their inner ends.
    p.setBrush(fill);
    p.drawRoundedRect(band, 6, 6);
    // A stitched line along the band's edges.
    p.setPen(QPen(QColor(255, 248, 230, 150), 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(band.adjusted(10, 10, -10, -10), 4, 4);
}

} // namespace

QImage drawBackground()
{
    // 2048 x 1280 covers 1920 x 1080 and 1920 x 1200 without enlarging.
    return chalkboard(QSize(2048, 1280), 20240601u);
}

// Layers one card from the paper upwards: frame, two medallions, guide line, letter with its
// shadow, ribbon with the name, and the Hebrew spelling. Positions are fixed for a sheet of 1024
// pixels; only the text sizes adapt to their content. data is needed just for the list of letters
// from which the display name is worked out.
QImage drawLetterCard(const Letter &letter, const LetterData &data)
{
    const int S = 1024;
    // One sheet of paper for every card: same stock, and drawn only once.
    static const QImage paper = paperTexture(S, 7001u);
    QImage img = paper.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A plain colour for text, shadow and guide line. A letter linking two octaves takes the first
    // one here, and a letter without an octave takes the colour of octave 0.
    const QColor ink = octaveInk(letter.octaves.isEmpty() ? 0 : letter.octaves.first());
    // A letter that links two octaves wears both colours, split cleanly.
    const QBrush accent = octaveAccent(letter.octaves, 40, S - 40);

    // Frame: a strong line and a fine one inside it.
    p.setPen(QPen(accent, 12));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(40, 40, S - 80, S - 80), 44, 44);
    p.setOpacity(0.5);
    p.setPen(QPen(accent, 3));
    p.drawRoundedRect(QRectF(64, 64, S - 128, S - 128), 28, 28);
    // Opacity applies to all later drawing, so it must return to 1 before the medallions.
    p.setOpacity(1);

    // Numeric value: a medallion in the top left corner.
    const qreal medR = 78;
    const QPointF valueC(150, 150);
    p.setPen(QPen(QColor(250, 242, 224), 6));
    p.setBrush(accent);
    p.drawEllipse(valueC, medR, medR);
    // The text may be 116 wide inside a circle 156 across. textPathCentred uses the real bounds of
    // the glyphs, so numerals of different shapes all sit in the middle.
    fillText(p, textPathCentred(letter.zahl, fitted(letter.zahl, 74, 116), QRectF(valueC - QPointF(65, 65), QSizeF(130, 130))),
             QColor(255, 250, 236), QColor(255, 250, 236), 2.5);

    // Latin counterpart: an outlined medallion opposite.
    const QPointF latC(S - 150, 150);
    p.setPen(QPen(accent, 6));
    p.setBrush(QColor(255, 251, 240));
    p.drawEllipse(latC, medR, medR);
    fillText(p, textPathCentred(letter.latbuchstabe, fitted(letter.latbuchstabe, 74, 116),
                                QRectF(latC - QPointF(65, 65), QSizeF(130, 130))),
             ink, ink, 2.5);

    // The letter, as in a printed alphabet chart: every card sets its letter
    // at one size on one baseline, so Jod stays small and high, Lamed rises
    // above the rest, and Koph and the final forms hang below the line.
    const QRectF field(96, 92, S - 192, 586);
    // Measured once at a trial size of 600 over all course letters, not just the one on this card;
    // that is what gives all cards the same size and baseline. If the extent were 700 high and 800
    // wide, the field of 832 by 586 would allow 586/700 in height and 832/800 in width; the
    // smaller ratio wins and px becomes about 502.
    static const QRectF unit = glyphInkExtent(courseLetters(), ezraFont(600));
    const qreal px = 600 * std::min(field.height() / unit.height(), field.width() / unit.width());
    const QFont hebr = ezraFont(px);
    // The top of the extent is negative, as y grows downwards from the baseline. Subtracting it
    // moves the baseline down just far enough for the tallest letter to touch the top of the
    // field.
    const qreal baseline = field.top() - glyphInkExtent(courseLetters(), hebr).top();
    QPainterPath glyph;
    glyph.addText(0, 0, hebr, letter.hebrbuchstabe);
    // Across, the letter is centred by its own ink; downwards it moves by the shared baseline
    // alone. Centring it by its bounds in height as well would lose the differences between high
    // and hanging letters.
    glyph.translate(S / 2.0 - glyph.boundingRect().center().x(), baseline);
    // A faint guide line shows the shared baseline.
    QColor guide = ink;
    guide.setAlpha(90);
    p.setPen(QPen(guide, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, baseline), QPointF(S - 124, baseline));
    QColor shadow = ink;
    shadow.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // Drawn before the letter, which then covers all of the shadow but the rim at the lower right.
    p.drawPath(glyph.translated(8, 8));
    p.setBrush(QColor(43, 37, 34));
    p.drawPath(glyph);

    // Name on a ribbon, the Hebrew spelling below it, large enough to read
    // on the small cards of the welcome row.
    const QString name = letter.displayName(data.letters);
    const QRectF band(170, 692, S - 340, 92);
    ribbon(p, band, accent, 28);
    // A touch of outline gives the thin hand the weight of a printed label.
    fillText(p, textPathCentred(name, fitted(name, 78, band.width() - 60), band.adjusted(0, -4, 0, -4)),
             QColor(255, 250, 236), QColor(255, 250, 236), 2.5);
    if (!letter.schreibweise.isEmpty()) {
        // Set on a baseline like the letter, so a descender does not lift the
        // word, and sized so the tallest and deepest letters stay on the card.
        const QRectF line(0, 800, S, 148);
        QFont sw = fitted(letter.schreibweise, 124, S - 240);
        QRectF e = glyphInkExtent(courseLetters(), sw);
        // fitted has looked at the width only. If the extent is 185 high, the size is multiplied
        // by 148/185 = 0.8. The extent must then be measured again, because the baseline below is
        // derived from it. Shrinking cannot break the width limit already met.
        if (e.height() > line.height()) {
            sw = ezraFont(sw.pixelSize() * line.height() / e.height());
            e = glyphInkExtent(courseLetters(), sw);
        }
        // Centres the common extent, not this word's own ink, in the strip. Half the spare height
        // goes above it, and subtracting the negative top leads from the upper edge of the extent
        // to the baseline.
        const qreal swBaseline = line.top() + (line.height() - e.height()) / 2 - e.top();
        fillText(p, textPath(letter.schreibweise, sw, S / 2.0, swBaseline), ink.darker(118));
    }
    // The painter must let go of the image before it is converted. The card is opaque throughout,
    // so dropping the alpha channel loses nothing.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// Works in passes, because later ones cover earlier ones: first all letter places are computed,
// then arcs, arrowheads and labels are drawn, then the letters on top, and last the caption.
// Everything but the board goes on a separate layer, so that chalkify roughens the drawing and
// leaves the board's own texture alone.
QImage drawOctaveOverview(const LetterData &data)
{
    const QSize size(1600, 900);
    QImage board = chalkboard(size, 90210u, 0.6f);
    QImage layer = transparentLayer(size);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    fillText(p, textPath(QStringLiteral("Die drei Oktaven"), crayonFont(70), size.width() / 2.0, 108), kChalkWhite,
             kChalkWhite, 3);

    // The octaves run from right to left, as Hebrew is read: the first
    // octave's arc starts at the right edge, each arc ends where the next begins.
    const int n = int(data.octaves.size());
    // The arcs share this line and split the width between the margins. Three octaves give R =
    // 1420/6, about 237, and circleR = 40. The max keeps the division valid when the data holds no
    // octaves.
    const qreal baseline = 470;
    const qreal margin = 90;
    const qreal R = (size.width() - 2 * margin) / (2.0 * std::max(1, n));
    const qreal circleR = std::min(41.0, R * 0.17);

    // Gathered for all octaves before anything is drawn, since the clip path for one arc also
    // needs the circles of its neighbours. letter may be null when an id has no entry; the last
    // loop then skips the place.
    struct Placed {
        QPointF at;
        const Letter *letter;
    };
    QList<Placed> placed;
    QPainterPath circles; // where the letters sit: no line crosses them
    // t runs along the half circle from 0 at its right end to 1 at its left end. The sign bends it
    // above or below the baseline; both kinds meet the baseline at the same two points.
    auto pointOnArc = [&](qreal cx, bool over, qreal t) {
        const qreal a = qDegreesToRadians(180.0 * t);
        return QPointF(cx + R * std::cos(a), baseline + (over ? -1 : 1) * R * std::sin(a));
    };
    for (int j = 0; j < n; ++j) {
        const Octave &o = data.octaves[j];
        // Centres step left by one diameter. With three octaves they lie near 1273, 800 and 327,
        // so the left end of one arc is the right end of the next, and a letter closing one octave
        // lands where the next begins.
        const qreal cx = size.width() - margin - R - 2 * R * j;
        const bool over = j % 2 == 0; // arcs alternate like a wave
        const int k = int(o.letterIds.size());
        for (int i = 0; i < k; ++i) {
            const Letter *l = data.byId(o.letterIds[i]);
            // Spreads the letters evenly from end to end: five of them sit at 0, 45, 90, 135 and
            // 180 degrees. A single letter goes to the middle of the arc, which also avoids
            // dividing by zero.
            const QPointF at = pointOnArc(cx, over, k > 1 ? qreal(i) / (k - 1) : 0.5);
            placed.append({at, l});
            const qreal r = (l && l->octaves.size() > 1 ? circleR * 1.22 : circleR) + 3;
            circles.addEllipse(at, r, r);
        }
    }
    QPainterPath open;
    open.addRect(QRectF(QPointF(0, 0), QSizeF(size)));
    open = open.subtracted(circles);

    for (int j = 0; j < n; ++j) {
        const Octave &o = data.octaves[j];
        const qreal cx = size.width() - margin - R - 2 * R * j;
        const bool over = j % 2 == 0;
        const QColor col = octaveChalk(o.number);
        const int k = int(o.letterIds.size());

        // The arc the octave travels along, with small arrowheads showing the way.
        p.save();
        // The clip lasts until restore, so the label drawn afterwards is not cut.
        p.setClipPath(open);
        QPainterPath arc;
        arc.moveTo(cx + R, baseline);
        // Qt counts positive angles anticlockwise, so starting at the right end, +180 goes over
        // the top and -180 underneath, matching pointOnArc.
        arc.arcTo(QRectF(cx - R, baseline - R, 2 * R, 2 * R), 0, over ? 180 : -180);
        QColor guide = col;
        guide.setAlpha(150);
        p.setPen(QPen(guide, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        for (int i = 0; i + 1 < k; ++i) {
            // Halfway between letters i and i + 1. The loop runs only when k is at least 2, so the
            // divisor is not zero.
            const qreal t = (i + 0.5) / (k - 1);
            const QPointF mid = pointOnArc(cx, over, t);
            const qreal a = qDegreesToRadians(180.0 * t);
            // Direction of travel: the tangent of the arc at mid.
            const QPointF dir(-std::sin(a), (over ? -1 : 1) * std::cos(a));
            const QPointF side(-dir.y(), dir.x());
            QPainterPath head;
            head.moveTo(mid + dir * 11);
            head.lineTo(mid - dir * 9 + side * 10);
            head.lineTo(mid - dir * 9 - side * 10);
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawPath(head);
        }
        p.restore();
        // Puts the label inside the curve: above the baseline for an upper arc, below it for a
        // lower one. With R = 237 it is centred about 99 pixels from the line.
        const QPointF labelAt(cx, baseline + (over ? 1 : -1) * R * -0.42);
        const QString label = QStringLiteral("%1. Oktave").arg(o.number);
        fillText(p, textPathCentred(label, crayonFont(44), QRectF(labelAt - QPointF(R, 30), QSizeF(2 * R, 60))), col);
    }

    // Letters: drawn once per place; a letter met again at the same place is
    // the link between two octaves and is ringed in both colours.
    QList<QPointF> drawn;
    for (const Placed &pl : placed) {
        // Places are compared by distance, not for equality, because the shared end of two arcs is
        // computed from two different centres and may differ by rounding. A place with a null
        // letter is not recorded, so a valid letter found there later is still drawn.
        bool again = false;
        for (const QPointF &d : drawn)
            again |= QLineF(d, pl.at).length() < 1.0;
        if (again || !pl.letter)
            continue;
        drawn.append(pl.at);
        const bool link = pl.letter->octaves.size() > 1;
        // The slate disc hides whatever lies beneath it and gives the letter an even ground; both
        // branches draw it with this brush.
        p.setBrush(kSlate);
        if (link) {
            // Two half rings, the earlier octave on the right, as on the cards.
            const qreal r = circleR * 1.22;
            const QRectF ring(pl.at - QPointF(r, r), QSizeF(2 * r, 2 * r));
            p.setPen(Qt::NoPen);
            p.drawEllipse(ring);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(octaveChalk(pl.letter->octaves.first()), 7, Qt::SolidLine, Qt::FlatCap));
            // Angles are in sixteenths of a degree. From -90, a span of 180 runs anticlockwise
            // through the right half, and the second arc fills the left. Flat caps let the two
            // colours meet without overlapping.
            p.drawArc(ring, -90 * 16, 180 * 16);
            p.setPen(QPen(octaveChalk(pl.letter->octaves.last()), 7, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(ring, 90 * 16, 180 * 16);
        } else {
            p.setPen(QPen(kChalkWhite, 4));
            p.drawEllipse(pl.at, circleR, circleR);
        }
        const qreal r = link ? circleR * 1.22 : circleR;
        fillText(p, textPathCentred(pl.letter->hebrbuchstabe, ezraFont(r * 1.25), QRectF(pl.at - QPointF(r, r), QSizeF(2 * r, 2 * r))),
                 link ? kChalkYellow : kChalkWhite);
    }

    // Caption, built from the linking letters found in the data.
    QStringList pieces;
    for (const Letter &l : data.letters) {
        if (l.octaves.size() < 2)
            continue;
        if (!pieces.isEmpty())
            pieces << QStringLiteral(", ");
        // The letter and the sentence stay separate pieces so that drawMixedLine can give the
        // letter its own font and colour.
        pieces << l.hebrbuchstabe
               << QStringLiteral(" schließt die %1. Oktave und beginnt die %2.").arg(l.octaves.first()).arg(l.octaves.last());
    }
    if (!pieces.isEmpty())
        drawMixedLine(p, pieces, 36, size.width() / 2.0, 800, kChalkWhite, kChalkYellow);
    const QString practice = QStringLiteral("Eine Einheit übt jede Oktave zweimal, jedes Mal in neuer Reihenfolge.");
    fillText(p, textPath(practice, fitted(practice, 34, size.width() - 160), size.width() / 2.0, 856), kChalkWhite);
    // Painting must be finished before chalkify changes the layer's pixels directly.
    p.end();

    chalkify(layer, 555u, 0.45f);
    compose(board, layer);
    return board;
}

// Paints one motif per grade on a transparent layer, then sets the words beneath it and roughens
// both together. The result is not laid on a board, so its surroundings stay transparent.
QImage drawFeedback(Grade grade)
{
    const QSize size(800, 600);
    QImage layer = transparentLayer(size);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // Seeded from the grade alone. Just the confetti of the Perfect picture draws numbers from it.
    std::mt19937 rng(4711u + unsigned(grade));
    std::uniform_real_distribution<qreal> U(0, 1);
    const QPointF c(400, 250);
    QString words;

    switch (grade) {
    case Grade::Perfect: {
        words = QStringLiteral("Perfekt!");
        // Rays behind a beaming star, confetti all around.
        for (int i = 0; i < 24; ++i) {
            const qreal a = qDegreesToRadians(i * 15.0 + 7.5);
            const qreal len = i % 2 ? 215 : 250;
            QPainterPath ray;
            ray.moveTo(c + QPointF(std::cos(a - 0.05), std::sin(a - 0.05)) * 150);
            ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * len);
            ray.lineTo(c + QPointF(std::cos(a + 0.05), std::sin(a + 0.05)) * 150);
            ray.closeSubpath();
            QRadialGradient fade(c, len);
            QColor inner = kChalkYellow, outer = kChalkYellow;
            inner.setAlpha(170);
            outer.setAlpha(0);
            // The stops are fractions of the ray's length. On a ray 250 long the base at radius
            // 150 lies at 0.6, a little into the fade, so its alpha is about 151 instead of 170;
            // at the tip it reaches 0.
            fade.setColorAt(0.55, inner);
            fade.setColorAt(1.0, outer);
            p.setPen(Qt::NoPen);
            p.setBrush(fade);
            p.drawPath(ray);
        }
        const QColor confetti[] = {kChalkPink, kChalkBlue, kChalkGreen, kChalkOrange, kChalkYellow, kChalkWhite};
        for (int i = 0; i < 70; ++i) {
            QPointF at(40 + U(rng) * 720, 20 + U(rng) * 430);
            // The star's tips reach 170, and half of its 10 pixel outline makes 175, so no piece
            // is centred on the star. Skipped pieces are not replaced, and they draw no number for
            // the rotation, so changing this radius also moves the pieces that follow.
            if (QLineF(at, c).length() < 175)
                continue;
            p.save();
            p.translate(at);
            p.rotate(U(rng) * 180);
            p.setPen(Qt::NoPen);
            // Colour goes by i % 6 and shape by i % 3, so each shape comes in two of the six
            // colours; the circles, for instance, are pink or orange.
            p.setBrush(confetti[i % 6]);
            if (i % 3 == 0)
                p.drawEllipse(QPointF(0, 0), 6, 6);
            else if (i % 3 == 1)
                p.drawRoundedRect(QRectF(-9, -4, 18, 8), 2, 2);
            else {
                p.setPen(QPen(confetti[i % 6], 4, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                QPainterPath squiggle;
                squiggle.moveTo(-12, 0);
                squiggle.cubicTo(-6, -8, 0, 8, 6, 0);
                squiggle.cubicTo(8, -4, 10, -4, 12, 0);
                p.drawPath(squiggle);
            }
            p.restore();
        }
        const QPainterPath star = starPath(c, 170, 78, 5);
        p.setPen(QPen(kChalkWhite, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kChalkYellow);
        p.drawPath(star);
        // A happy face on the star.
        p.setPen(Qt::NoPen);
        p.setBrush(kSlate);
        p.drawEllipse(c + QPointF(-30, -8), 11, 15);
        p.drawEllipse(c + QPointF(30, -8), 11, 15);
        p.setPen(QPen(kSlate, 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From 200 degrees, 140 degrees anticlockwise pass through 270, the lowest point, and so
        // form a smile.
        p.drawArc(QRectF(c.x() - 42, c.y() - 10, 84, 62), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 150, 178, 160));
        p.drawEllipse(c + QPointF(-56, 22), 14, 9);
        p.drawEllipse(c + QPointF(56, 22), 14, 9);
        break;
    }
    case Grade::VeryGood: {
        words = QStringLiteral("Sehr gut!");
        // A rosette with ribbon tails.
        const QPointF m(400, 220);
        // side mirrors the tail about the centre. The upper corners lie under the rosette, which
        // is drawn afterwards and hides them.
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath tail;
            tail.moveTo(m + QPointF(side * 30, 60));
            tail.lineTo(m + QPointF(side * 110, 250));
            tail.lineTo(m + QPointF(side * 70, 225));
            tail.lineTo(m + QPointF(side * 45, 265));
            tail.lineTo(m + QPointF(side * -20, 80));
            tail.closeSubpath();
            p.setPen(QPen(kChalkWhite, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(side < 0 ? kChalkBlue : kChalkPink);
            p.drawPath(tail);
        }
        // Scalloped edge.
        QPainterPath scallop;
        // The bumps overlap each other and the disc. With the default odd-even rule those overlaps
        // would become holes; winding fill joins them, and simplified turns them into one outline.
        // Neighbouring centres are about 33 pixels apart and each bump is 44 wide, so no gap opens
        // between them.
        scallop.setFillRule(Qt::WindingFill);
        for (int i = 0; i < 24; ++i) {
            const qreal a = qDegreesToRadians(i * 15.0);
            scallop.addEllipse(m + QPointF(std::cos(a), std::sin(a)) * 128, 22, 22);
        }
        scallop.addEllipse(m, 130, 130);
        p.setPen(Qt::NoPen);
        p.setBrush(kChalkOrange);
        p.drawPath(scallop.simplified());
        p.setPen(QPen(kChalkWhite, 8));
        p.setBrush(kChalkYellow);
        p.drawEllipse(m, 112, 112);
        p.setPen(QPen(kChalkWhite, 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, 92, 92);
        p.setPen(QPen(kChalkWhite, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kChalkWhite);
        p.drawPath(starPath(m, 62, 27, 5));
        sparkle(p, {200, 120}, 28, kChalkYellow);
        sparkle(p, {610, 90}, 22, kChalkWhite);
        sparkle(p, {640, 300}, 30, kChalkYellow);
        sparkle(p, {170, 330}, 18, kChalkWhite);
        sparkle(p, {560, 40}, 14, kChalkBlue);
        break;
    }
    case Grade::Good: {
        words = QStringLiteral("Gut gemacht!");
        // A cheerful face with a thumbs-up of stars around it.
        const QPointF m(400, 230);
        p.setPen(QPen(kChalkWhite, 9));
        p.setBrush(kChalkGreen);
        p.drawEllipse(m, 150, 150);
        p.setPen(Qt::NoPen);
        p.setBrush(kSlate);
        p.drawEllipse(m + QPointF(-50, -35), 15, 22);
        p.drawEllipse(m + QPointF(50, -35), 15, 22);
        p.setPen(QPen(kSlate, 11, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(m.x() - 80, m.y() - 40, 160, 120), 205 * 16, 130 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 150, 178, 150));
        p.drawEllipse(m + QPointF(-92, 28), 20, 12);
        p.drawEllipse(m + QPointF(92, 28), 20, 12);
        sparkle(p, {180, 110}, 30, kChalkYellow);
        sparkle(p, {625, 120}, 24, kChalkYellow);
        sparkle(p, {640, 330}, 18, kChalkWhite);
        sparkle(p, {165, 340}, 16, kChalkWhite);
        break;
    }
    case Grade::PractiseAgain: {
        words = QStringLiteral("Weiter üben!");
        // A seedling in a pot: it grows with every round.
        const QPointF base(400, 400);
        QPainterPath pot;
        pot.moveTo(base + QPointF(-95, -90));
        pot.lineTo(base + QPointF(95, -90));
        pot.lineTo(base + QPointF(70, 20));
        pot.lineTo(base + QPointF(-70, 20));
        pot.closeSubpath();
        p.setPen(QPen(kChalkWhite, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kChalkOrange);
        p.drawPath(pot);
        // The rim comes after the pot and overlaps its top by 10 pixels, hiding the upper edge.
        // The stem then starts exactly on the rim's upper side.
        p.drawRoundedRect(QRectF(base.x() - 110, base.y() - 118, 220, 38), 10, 10);
        QPainterPath stem;
        stem.moveTo(base + QPointF(0, -118));
        stem.cubicTo(base + QPointF(-10, -170), base + QPointF(12, -220), base + QPointF(0, -270));
        p.setPen(QPen(kChalkGreen, 10, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        // Draws the leaf along its own x axis from the joint, then relies on translate and rotate
        // to place it. Positive angles turn clockwise here: -30 points up to the right, 200 to the
        // left and slightly up, and -80 almost straight up. save and restore keep the turn from
        // affecting later shapes.
        auto leaf = [&](QPointF from, qreal angle, qreal len) {
            p.save();
            p.translate(from);
            p.rotate(angle);
            QPainterPath l;
            l.moveTo(0, 0);
            l.cubicTo(len * 0.3, -len * 0.45, len * 0.8, -len * 0.4, len, 0);
            l.cubicTo(len * 0.8, len * 0.35, len * 0.3, len * 0.35, 0, 0);
            p.setPen(QPen(kChalkWhite, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(kChalkGreen);
            p.drawPath(l);
            p.setPen(QPen(kChalkWhite, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(len * 0.12, 0), QPointF(len * 0.8, 0));
            p.restore();
        };
        leaf(base + QPointF(2, -200), -30, 120);
        leaf(base + QPointF(-2, -175), 200, 105);
        leaf(base + QPointF(0, -268), -80, 60);
        // A small heart: keep going, it's worth it.
        QPainterPath heart;
        const QPointF h(600, 180);
        heart.moveTo(h + QPointF(0, 30));
        // Starts at the lower tip, rises on the left to the notch and returns on the right. The
        // control points mirror each other in x, which keeps the halves equal.
        heart.cubicTo(h + QPointF(-55, -5), h + QPointF(-30, -50), h + QPointF(0, -22));
        heart.cubicTo(h + QPointF(30, -50), h + QPointF(55, -5), h + QPointF(0, 30));
        p.setPen(QPen(kChalkWhite, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kChalkPink);
        p.drawPath(heart);
        sparkle(p, {210, 150}, 20, kChalkYellow);
        sparkle(p, {250, 80}, 12, kChalkWhite);
        break;
    }
    }

    const QFont f = fitted(words, 104, 720);
    fillText(p, textPath(words, f, 400, 565), kChalkWhite, kChalkWhite, 4);
    p.end();
    chalkify(layer, 900u + unsigned(grade), 0.4f);
    return layer;
}

QImage drawArrow(bool right)
{
    QImage img = transparentLayer(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Multiplying each x offset by s mirrors the arrow about the centre, so both directions share
    // one set of numbers.
    const qreal s = right ? 1 : -1;
    const QPointF c(128, 128);
    p.drawLine(c + QPointF(-72 * s, 0), c + QPointF(66 * s, 0));
    QPainterPath head;
    head.moveTo(c + QPointF(10 * s, -58));
    head.lineTo(c + QPointF(68 * s, 0));
    head.lineTo(c + QPointF(10 * s, 58));
    p.drawPath(head);
    return img;
}

QImage drawTrashcan()
{
    QImage img = transparentLayer(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen pen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Handle and lid.
    p.drawRoundedRect(QRectF(102, 28, 52, 26), 8, 8);
    p.drawLine(QPointF(44, 62), QPointF(212, 62));
    // Body, slightly narrower at the bottom.
    QPainterPath body;
    // Left open at the top, under the lid, and mirrored about x = 128: 60 pairs with 196 and 74
    // with 182. Any change on one side needs its counterpart on the other.
    body.moveTo(60, 82);
    body.lineTo(74, 222);
    body.quadTo(76, 232, 88, 232);
    body.lineTo(168, 232);
    body.quadTo(180, 232, 182, 222);
    body.lineTo(196, 82);
    p.drawPath(body);
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap));
    // The outer bars lean inwards by 4 pixels to follow the tapering walls.
    p.drawLine(QPointF(104, 104), QPointF(108, 206));
    p.drawLine(QPointF(128, 104), QPointF(128, 206));
    p.drawLine(QPointF(152, 104), QPointF(148, 206));
    return img;
}

QImage drawCheckGreen()
{
    QImage img = transparentLayer(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies up and to the left of the disc's own, so the light seems to fall from there.
    // The far rim is slightly beyond the radius of 150 and simply keeps the darker end colour.
    QRadialGradient g(QPointF(110, 96), 150);
    g.setColorAt(0, QColor(0x6c, 0xc2, 0x2a));
    g.setColorAt(1, QColor(0x44, 0x9e, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(128, 128), 120, 120);
    p.setPen(QPen(Qt::white, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(72, 132);
    tick.lineTo(110, 172);
    tick.lineTo(186, 90);
    p.drawPath(tick);
    return img;
}

QImage drawSmiley(bool green)
{
    QImage img = transparentLayer(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(128, 128);
    const QColor face = green ? QColor(0x44, 0x9e, 0x00) : QColor(Qt::white);
    if (green) {
        // Filled, for the white panel of the closing dialog.
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawEllipse(c, 120, 120);
    } else {
        // Outlined, for text on the board.
        p.setPen(QPen(face, 14));
        p.setBrush(Qt::NoBrush);
        // Half of the 14 pixel pen lies outside the path, so 113 + 7 gives the same outer radius
        // of 120 as the filled face.
        p.drawEllipse(c, 113, 113);
    }
    const QColor features = green ? QColor(Qt::white) : face;
    p.setPen(Qt::NoPen);
    p.setBrush(features);
    p.drawEllipse(c + QPointF(-40, -30), 14, 19);
    p.drawEllipse(c + QPointF(40, -30), 14, 19);
    p.setPen(QPen(features, 14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 64, c.y() - 40, 128, 108), 205 * 16, 130 * 16);
    return img;
}

// Paths are relative to outDir and returned in the order of writing. A path is noted only after
// saveImage has returned; an exception from any step ends the run, and files already written stay
// in place.
QStringList writeAllPictures(const LetterData &data, const QString &outDir)
{
    const QDir out(outDir);
    QStringList written;
    auto save = [&](const QImage &img, const QString &rel) {
        saveImage(img, out.filePath(rel));
        written << rel;
    };

    save(drawBackground(), QStringLiteral("pics/background/blackboard1.jpg"));
    for (const QChar c : courseLetters()) {
        // data must hold an entry for every course letter, since the result is dereferenced
        // directly.
        const Letter *l = data.byLetter(QString(c));
        save(drawLetterCard(*l, data), QStringLiteral("pics/korvalin_karten/") + cardFileName(l->hebrbuchstabe));
    }
    // Feedback pictures and icons go out as PNG to keep their transparent surroundings. JPEG has
    // no alpha channel, which suits the two chalkboard pictures.
    save(drawFeedback(Grade::Perfect), QStringLiteral("pics/feedback/oktavenquiz/Feedback48.png"));
    save(drawFeedback(Grade::VeryGood), QStringLiteral("pics/feedback/oktavenquiz/Feedback45-47.png"));
    save(drawFeedback(Grade::Good), QStringLiteral("pics/feedback/oktavenquiz/Feedback40-44.png"));
    save(drawFeedback(Grade::PractiseAgain), QStringLiteral("pics/feedback/oktavenquiz/Feedback0-40.png"));
    save(drawArrow(false), QStringLiteral("pics/puzzle/arrowleft.png"));
    save(drawArrow(true), QStringLiteral("pics/puzzle/arrowright.png"));
    save(drawTrashcan(), QStringLiteral("pics/puzzle/trashcan.png"));
    save(drawCheckGreen(), QStringLiteral("pics/check_green.png"));
    save(drawSmiley(true), QStringLiteral("pics/smiley-green.png"));
    save(drawSmiley(false), QStringLiteral("pics/smiley-weiß.png"));
    save(drawOctaveOverview(data), QStringLiteral("pics/Oktavenuebersicht.jpg"));
    return written;
}

} // namespace gen
