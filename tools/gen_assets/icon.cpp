/*
 * Draws the app icon, a chalk letter on a framed slate board, and saves it in the forms the
 * desktop, Windows, macOS, Android and iOS expect. iconShape() works out the geometry for a given
 * size; drawAppIcon() paints it to pixels and appIconSvg() writes it as markup, so proportions are
 * changed in that one place. writeAppIcons() drives the rest: it renders each size afresh, encodes
 * it as PNG, wraps some of those PNGs in ICO and ICNS containers, and saves the results under the
 * output directory. Failures to encode or write surface as std::runtime_error.
 */
#include "icon.h"
#include "paint_kit.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gen {

namespace {

const QString kLetter = QStringLiteral("א");
const QColor kChalk(242, 244, 238);
// The flat board colour below 48 px and the base of the SVG gradient; larger raster boards take
// their look from chalkboard() instead, so changing this alone does not recolour them.
const QColor kSlate(46, 62, 55);
const QColor kWoodLight(172, 121, 74);
const QColor kWoodDark(108, 68, 38);

// Everything the raster and the SVG forms share, in pixels of a size×size icon.
struct IconShape
{
    QRectF outer;       // the frame's outline
    qreal radius = 0;
    QRectF inner;       // the board inside the frame
    qreal innerRadius = 0;
    QPainterPath letter;
    QPainterPath underline; // a stroke, not a filled shape; empty on tiny icons
    qreal underlineWidth = 0;
};

// Lays out the icon from the outside in: margin, frame, board, letter, underline. With fullBleed,
// margin, frame and radii are all 0, so the board is the whole square. At 256 px the margin is
// 15.36, the outer edge 225.28 and the frame about 13.5.
IconShape iconShape(qreal s, bool fullBleed)
{
    IconShape shape;
    // Small icons keep less margin: every pixel of board counts there.
    const qreal m = fullBleed ? 0 : s * (s <= 24 ? 0.03 : 0.06);
    shape.outer = QRectF(m, m, s - 2 * m, s - 2 * m);
    shape.radius = fullBleed ? 0 : shape.outer.width() * 0.18;
    // The frame is at least one pixel wide: at 16 px the outline is 15.04 wide, and 6% of that
    // would be only 0.9.
    const qreal frame = fullBleed ? 0 : std::max<qreal>(1.0, shape.outer.width() * 0.06);
    shape.inner = shape.outer.adjusted(frame, frame, -frame, -frame);
    // Taking the frame width off the radius keeps the inner corners concentric with the outer
    // ones, so the frame is equally thick around the bend.
    shape.innerRadius = std::max<qreal>(0, shape.radius - frame);

    // The letter is scaled by its ink, not its font size, so it fills the
    // board the same way at every size.
    const QRectF board = fullBleed ? shape.inner.adjusted(s * 0.12, s * 0.12, -s * 0.12, -s * 0.12) : shape.inner;
    // The 200 units are only a working size, since the scale below divides by the measured ink
    // height. That needs a glyph with a non-empty outline.
    QPainterPath glyph = textPathCentred(kLetter, ezraFont(200), QRectF(0, 0, 200, 200));
    const QRectF ink = glyph.boundingRect();
    // Tiny icons have no room for the stroke: the letter alone, larger.
    const bool stroke = s >= 32;
    const qreal scale = board.height() * (stroke ? 0.64 : 0.74) / ink.height();
    // QTransform applies the last call first: the ink centre moves to the origin, is scaled there,
    // then goes to its place on the board. Reordering these calls would scale the offset too and
    // push the letter off centre.
    QTransform t;
    // With the underline, the letter moves up by 6% of the board height. Being 64% tall, it then
    // spans 12% to 76% from the top, clear of the line at about 86%.
    t.translate(board.center().x(), board.center().y() - (stroke ? board.height() * 0.06 : 0));
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    shape.letter = t.map(glyph);

    if (!stroke)
        return shape;
    // A short stroke of the first octave's colour under the letter, slightly
    // bowed like a hand-drawn line.
    const qreal y = board.bottom() - board.height() * 0.14;
    const qreal x0 = board.left() + board.width() * 0.27, x1 = board.right() - board.width() * 0.27;
    shape.underline.moveTo(x0, y);
    // The control point lies below the start and the end slightly above it, which gives the sag
    // and a small upward tilt. QPainterPath stores this quadratic as a cubic, so svgPathData()
    // needs no quadratic case.
    shape.underline.quadTo((x0 + x1) / 2, y + board.height() * 0.025, x1, y - board.height() * 0.01);
    shape.underlineWidth = std::max<qreal>(1.0, board.height() * 0.045);
    return shape;
}

QPainterPath roundedRect(const QRectF &r, qreal radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode the icon as PNG");
    return bytes;
}

void saveBytes(const QByteArray &bytes, const QString &path)
{
    // A directory that could not be made shows up as a failed open below. QSaveFile replaces the
    // target only on commit(), so a failed write leaves an existing file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// The type argument sets how many bytes are written, so callers name it explicitly to match the
// field width.
template<typename T>
void appendLE(QByteArray &out, T value)
{
    char b[sizeof(T)];
    qToLittleEndian(value, b);
    out.append(b, sizeof(T));
}

template<typename T>
void appendBE(QByteArray &out, T value)
{
    char b[sizeof(T)];
    qToBigEndian(value, b);
    out.append(b, sizeof(T));
}

// A Windows icon file whose images are PNG streams (read since Windows Vista).
QByteArray icoFile(const std::vector<int> &sizes)
{
    std::vector<QByteArray> images;
    for (int n : sizes)
        images.push_back(png(drawAppIcon(n)));
    QByteArray out;
    appendLE<quint16>(out, 0);
    appendLE<quint16>(out, 1); // icon
    appendLE<quint16>(out, quint16(sizes.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: with six sizes,
    // the first offset is 6 + 96 = 102.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const quint8 edge = sizes[i] >= 256 ? 0 : quint8(sizes[i]); // 0 means 256
        // Width, height, palette size (0 for none) and a reserved byte.
        out.append(char(edge)).append(char(edge)).append(char(0)).append(char(0));
        appendLE<quint16>(out, 1);  // planes
        appendLE<quint16>(out, 32); // bits per pixel
        appendLE<quint32>(out, quint32(images[i].size()));
        appendLE<quint32>(out, offset);
        offset += quint32(images[i].size());
    }
    // The order must match the directory entries, because their offsets were summed in that order.
    for (const QByteArray &image : images)
        out += image;
    return out;
}

// A macOS icon family with PNG members.
QByteArray icnsFile()
{
    // Each type code is exactly four characters, as the append below copies four bytes, and stands
    // for the pixel size beside it.
    const std::pair<const char *, int> members[] = {{"icp4", 16},  {"icp5", 32},  {"icp6", 64},  {"ic07", 128},
                                                    {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};
    QByteArray body;
    for (const auto &[type, n] : members) {
        const QByteArray image = png(drawAppIcon(n));
        body.append(type, 4);
        // Lengths in this format are big-endian and count the 8 bytes of type and length as well
        // as the data; the file header below follows the same rule.
        appendBE<quint32>(body, quint32(image.size() + 8));
        body += image;
    }
    QByteArray out("icns");
    appendBE<quint32>(out, quint32(body.size() + 8));
    return out + body;
}

// Turns a path into SVG path commands. No closing command is written: fills close their contours
// implicitly, and the underline must stay open.
QString svgPathData(const QPainterPath &path)
{
    QString d;
    // QString::number() ignores the locale, so the decimal separator is always a point, as SVG
    // requires.
    const auto num = [](qreal v) { return QString::number(v, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(end.x), num(end.y));
            // A cubic takes three elements, the first control point and two data elements; the
            // loop's own increment steps past the first.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its curve
        }
    }
    return d;
}

} // namespace

QImage drawAppIcon(int size, bool fullBleed)
{
    const qreal s = size;
    const IconShape shape = iconShape(s, fullBleed);
    QImage img = transparentLayer(QSize(size, size));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    if (!fullBleed) {
        QLinearGradient wood(shape.outer.topLeft(), shape.outer.bottomRight());
        wood.setColorAt(0, kWoodLight);
        wood.setColorAt(1, kWoodDark);
        p.setPen(Qt::NoPen);
        p.setBrush(wood);
        p.drawPath(roundedRect(shape.outer, shape.radius));
    }

    // Below 48 px the board's haze would only read as noise.
    const QPainterPath board = roundedRect(shape.inner, shape.innerRadius);
    if (size >= 48) {
        p.save();
        // chalkboard() is asked for a full square, so the clip keeps it off the wooden frame and
        // inside the rounded corners. The restore lifts the clip before the chalk is drawn.
        p.setClipPath(board);
        p.drawImage(0, 0, chalkboard(QSize(size, size), 9103u, 0.6f));
        p.restore();
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kSlate);
        p.drawPath(board);
    }

    // The chalk: solid at small sizes, where grain would eat the strokes.
    QImage chalk = transparentLayer(QSize(size, size));
    {
        // The scope ends this painter before chalkify() changes the layer. The chalk has its own
        // layer so that the effect touches only the strokes, not the board.
        QPainter c(&chalk);
        c.setRenderHint(QPainter::Antialiasing);
        c.setPen(Qt::NoPen);
        c.setBrush(kChalk);
        c.drawPath(shape.letter);
        if (!shape.underline.isEmpty()) {
            c.setPen(QPen(octaveInk(1).lighter(135), shape.underlineWidth, Qt::SolidLine, Qt::RoundCap));
            c.setBrush(Qt::NoBrush);
            c.drawPath(shape.underline);
        }
    }
    if (size >= 64)
        chalkify(chalk, 9104u, size >= 256 ? 0.5f : 0.3f, std::max(1.0f, size / 256.0f));
    p.drawImage(0, 0, chalk);
    p.end();
    // RGB32 drops the alpha channel, which iOS does not accept in an app icon; the board already
    // covers every pixel here.
    if (fullBleed)
        return img.convertToFormat(QImage::Format_RGB32);
    return img;
}

// Uses the same geometry at 256 units, matching the viewBox. A radial gradient takes the place of
// the board's texture, and the chalk stays solid.
QByteArray appIconSvg()
{
    const qreal s = 256;
    const IconShape shape = iconShape(s, false);
    const auto num = [](qreal v) { return QString::number(v, 'f', 2); };
    const QColor under = octaveInk(1).lighter(135);
    QString svg;
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    svg += QStringLiteral("  <defs>\n"
                          "    <linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                          "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/></linearGradient>\n"
                          "    <radialGradient id=\"slate\" cx=\"0.4\" cy=\"0.35\" r=\"0.8\">"
                          "<stop offset=\"0\" stop-color=\"%3\"/><stop offset=\"1\" stop-color=\"%4\"/></radialGradient>\n"
                          "  </defs>\n")
               .arg(kWoodLight.name(), kWoodDark.name(), kSlate.lighter(118).name(), kSlate.darker(125).name());
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#wood)\"/>\n")
               .arg(num(shape.outer.x()), num(shape.outer.y()), num(shape.outer.width()), num(shape.outer.height()),
                    num(shape.radius));
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#slate)\"/>\n")
               .arg(num(shape.inner.x()), num(shape.inner.y()), num(shape.inner.width()), num(shape.inner.height()),
                    num(shape.innerRadius));
    svg += QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\"/>\n")
               .arg(svgPathData(shape.underline), under.name(), num(shape.underlineWidth));
    // SVG assumes nonzero when no rule is given, so the path's own rule is written out; otherwise
    // overlapping contours could fill differently from the raster icon.
    svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\" fill-rule=\"%3\"/>\n")
               .arg(svgPathData(shape.letter), kChalk.name(),
                    shape.letter.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero"));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// Returns the paths relative to outDir, in the order written. An exception stops the run and
// leaves the files saved so far in place.
QStringList writeAppIcons(const QString &appId, const QString &outDir)
{
    const QDir out(outDir);
    QStringList written;
    const auto save = [&](const QByteArray &bytes, const QString &rel) {
        saveBytes(bytes, out.filePath(rel));
        written << rel;
    };
    // The first arg() fills both places of %1, giving for example hicolor/48x48/apps/ followed by
    // the id and .png.
    for (int n : {16, 24, 32, 48, 64, 128, 256, 512})
        save(png(drawAppIcon(n)), QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(n).arg(appId));
    save(appIconSvg(), QStringLiteral("hicolor/scalable/apps/%1.svg").arg(appId));
    save(icoFile({16, 24, 32, 48, 64, 256}), appId + QStringLiteral(".ico"));
    save(icnsFile(), appId + QStringLiteral(".icns"));
    // Android's density steps of 1, 1.5, 2, 3 and 4 times the 48 px base.
    const std::pair<const char *, int> densities[] = {
        {"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
    for (const auto &[density, n] : densities)
        save(png(drawAppIcon(n)), QStringLiteral("android/mipmap-%1/ic_launcher.png").arg(QLatin1String(density)));
    save(png(drawAppIcon(1024, true)), QStringLiteral("ios/AppIcon-1024.png"));
    return written;
}

} // namespace gen
