/*
 * Supplies what the pictures are painted with: the course fonts, seeded noise, the slate
 * background, chalk texture, glyph outlines and file output. isolateFontconfig has to run before
 * the QGuiApplication exists and loadCourseFonts after it, before a font is requested. Loading
 * fills three file-level variables that the font functions and the glyph check read. The textures
 * get their randomness from the seeds passed in, so equal arguments repeat the same picture within
 * one build.
 */
#include "paint_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

namespace gen {

namespace {

// Family names as the font files report them, empty until loadCourseFonts has run.
QString g_crayon;
QString g_ezra;
QHash<QString, QRawFont> g_rawFonts; // family -> the font file itself

QString loadOne(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read font " + path.toStdString());
    const QByteArray bytes = f.readAll();
    // The same bytes feed Qt's font database, for painting, and a QRawFont, for glyph checks, so
    // both see the identical file.
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("not a usable font: " + path.toStdString());
    // The size of 64 does not matter for asking whether a character is supported. Only the first
    // family is registered, and the returned name is the key requireGlyphs looks up.
    g_rawFonts.insert(families.first(), QRawFont(bytes, 64));
    return families.first();
}

// The .otf file wins when both forms exist.
QString findFont(const QString &dir, const QString &base)
{
    for (const char *ext : {".otf", ".ttf"}) {
        const QString p = QDir(dir).filePath(base + QLatin1String(ext));
        if (QFileInfo::exists(p))
            return p;
    }
    throw std::runtime_error("font " + base.toStdString() + " not found in " + dir.toStdString());
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a flat slope at both ends, so neighbouring noise cells
// meet without a visible crease.
inline float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

// Fontconfig reads FONTCONFIG_FILE when it initialises, so setting it later would have no effect.
// The configuration names only fontsDir, which keeps the machine's installed fonts from changing
// the result. cacheDir must last as long as fonts are in use.
void isolateFontconfig(const QString &fontsDir, const QString &cacheDir)
{
    QDir().mkpath(cacheDir);
    const QString conf = QDir(cacheDir).filePath(QStringLiteral("fonts.conf"));
    QFile f(conf);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + conf.toStdString());
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    // Escaped because a path containing "&" or "<" would make the XML invalid.
    f.write(QStringLiteral("  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n")
                .arg(fontsDir.toHtmlEscaped(), cacheDir.toHtmlEscaped())
                .toUtf8());
    f.write("</fontconfig>\n");
    // Flushes the buffered text to disk before fontconfig can look for the file.
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
}

void loadCourseFonts(const QString &fontsDir)
{
    g_crayon = loadOne(findFont(fontsDir, QStringLiteral("CoolCrayon")));
    g_ezra = loadOne(findFont(fontsDir, QStringLiteral("Ezra")));
}

QString crayonFamily() { return g_crayon; }
QString ezraFamily() { return g_ezra; }

static QFont makeFont(const QString &family, qreal px)
{
    QFont f(family);
    // Qt rejects a pixel size of zero or less, so 0.3, which rounds to 0, becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setStyleStrategy(QFont::PreferAntialias);
    // Without hinting the outlines keep their proportions instead of snapping to the pixel grid at
    // small sizes.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont crayonFont(qreal px) { return makeFont(g_crayon, px); }
QFont ezraFont(qreal px) { return makeFont(g_ezra, px); }
// A single Hebrew character puts the whole string in the Ezra font, so Latin text mixed in needs
// its glyphs there too.
QFont fontFor(const QString &text, qreal px)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0590 && c.unicode() <= 0x05FF)
            return ezraFont(px);
    return crayonFont(px);
}

// Asks the font file itself, because Qt would quietly borrow a missing glyph from another font or
// draw a box. Throwing stops the run instead of producing a wrong picture.
void requireGlyphs(const QFont &font, const QString &text)
{
    const auto it = g_rawFonts.constFind(font.family());
    if (it == g_rawFonts.constEnd())
        throw std::runtime_error("not a course font: " + font.family().toStdString());
    // Taken as full code points, so a surrogate pair is checked as one character.
    for (const uint c : text.toUcs4()) {
        // Spaces and the right-to-left and left-to-right marks leave no ink, so a font may lack
        // them.
        if (QChar::isSpace(c) || c == 0x200F || c == 0x200E)
            continue;
        if (!it->supportsCharacter(c))
            throw std::runtime_error(QStringLiteral("font %1 has no glyph for U+%2 in \"%3\"")
                                         .arg(font.family())
                                         .arg(c, 4, 16, QLatin1Char('0'))
                                         .arg(text)
                                         .toStdString());
    }
}

// Hashes seed and position to a fixed value from 0 to 1, both included. Negative coordinates wrap
// to unsigned, which is well defined. Only 24 bits are kept because a float holds integers of that
// size exactly.
float Noise::lattice(int x, int y) const
{
    std::uint32_t h = m_seed ^ (std::uint32_t(x) * 0x8da6b343u) ^ (std::uint32_t(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff);
}

float Noise::value(float x, float y) const
{
    // floor, not a plain cast: -0.5 must fall in cell -1 at offset 0.5, while a cast would give
    // cell 0 and a negative offset.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = lattice(ix, iy), b = lattice(ix + 1, iy);
    const float c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    // Blends the upper pair of corners, then the lower pair, then the two results by height. At
    // whole coordinates it equals the lattice value.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds layers of halving strength and divides by their total: three layers weigh 0.5, 0.25 and
// 0.125, together 0.875, so the result stays within 0 to 1. octaves must be at least 1, or the
// division is 0 by 0.
float Noise::fbm(float x, float y, int octaves) const
{
    float sum = 0, amp = 0.5f, norm = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(m_seed + 977u * std::uint32_t(i)).value(x * freq, y * freq);
        norm += amp;
        amp *= 0.5f;
        // Not exactly 2, so the grid lines of the layers do not fall on top of each other.
        freq *= 2.03f;
    }
    return sum / norm;
}

// Works in two passes: the swipes gather in a dust map, then each pixel mixes slate and chalk. The
// order of the random draws is part of the design; adding or moving one changes the swipes that
// follow for the same seed.
QImage chalkboard(QSize size, std::uint32_t seed, float smudgeAmount)
{
    const int w = size.width(), h = size.height();
    const float scale = std::min(w, h) / 1280.0f; // features keep their look at any size
    std::vector<float> dust(size_t(w) * h, 0.0f);

    // Eraser swipes: soft arcs of wiped chalk. An eraser moved in an arc
    // leaves fine streaks that run along the arc, i.e. rings around its centre.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> U(0.0f, 1.0f);
    const int swipes = 11;
    for (int s = 0; s < swipes; ++s) {
        const Noise rings(seed + 1000u + std::uint32_t(s));
        const float cx = w * (0.05f + 0.9f * U(rng));
        const float cy = h * (0.05f + 0.9f * U(rng));
        const float arcR = (260.0f + 520.0f * U(rng)) * scale;
        const float a0 = 6.2832f * U(rng);
        const float span = 0.7f + 1.5f * U(rng);
        const float radius = (55.0f + 70.0f * U(rng)) * scale; // half the eraser's width
        const float strength = (0.035f + 0.03f * U(rng)) * smudgeAmount;
        // Limits the work to the box around the full ring, clipped to the image.
        const int x0 = std::max(0, int(cx - arcR - radius)), x1 = std::min(w, int(cx + arcR + radius));
        const int y0 = std::max(0, int(cy - arcR - radius)), y1 = std::min(h, int(cy + arcR + radius));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const float dx = x - cx, dy = y - cy;
                const float d = std::sqrt(dx * dx + dy * dy);
                // 0 on the middle line of the swipe and 1 at its edge.
                const float across = std::abs(d - arcR) / radius;
                if (across >= 1.0f)
                    continue;
                // The difference lies between about -3 pi and pi, so up to two full turns are
                // added to bring it to zero or above.
                float ang = std::atan2(dy, dx) - a0;
                while (ang < 0)
                    ang += 6.2832f;
                if (ang > span)
                    continue;
                const float along = ang / span;
                const float ends = std::sin(3.1416f * along); // light at both ends
                const float body = (1.0f - across * across);
                // Noise that changes quickly with the distance and slowly with the angle stretches
                // into streaks along the arc.
                const float streaks = rings.fbm(d / (3.0f * scale), ang * 2.0f, 2);
                dust[size_t(y) * w + x] += strength * ends * body * (0.25f + 1.2f * streaks * streaks);
            }
        }
    }

    // Different seeds keep the four patterns from showing the same shapes in the same places.
    const Noise haze(seed * 31u + 7u), streak(seed * 17u + 3u), grain(seed * 13u + 11u), tone(seed * 5u + 1u);
    QImage img(size, QImage::Format_RGB32);
    const float base[3] = {40.0f, 55.0f, 49.0f};     // dark slate with a green cast
    const float chalk[3] = {214.0f, 222.0f, 218.0f}; // dust is slightly cool white
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float fx = x / scale, fy = y / scale;
            // Slow tonal drift of the slate itself.
            const float t = tone.fbm(fx / 520.0f, fy / 520.0f, 3) - 0.5f;
            // Cloudy haze of old chalk, thin everywhere.
            const float hz = haze.fbm(fx / 260.0f, fy / 260.0f, 5);
            // Haze up to 0.35 adds nothing beyond the base of 0.02, and full haze reaches 0.095.
            // The power keeps middling values faint: 0.675 gives about 0.045.
            float a = 0.02f + 0.075f * std::pow(std::max(0.0f, hz - 0.35f) / 0.65f, 1.6f);
            a += dust[size_t(y) * w + x];
            // A few loose specks of chalk dust.
            const float speck = streak.lattice(x / 2, y / 2);
            // Passes roughly 3 in 10000 cells. Halving the coordinates makes each speck two by two
            // pixels, whatever the image size.
            if (speck > 0.9997f)
                a += 0.10f;
            // Grain: the board's rough surface.
            const float g = grain.lattice(x, y) - 0.5f;
            // Edges a little darker, so the middle reads calm and bright text stands out.
            const float vx = (x - w * 0.5f) / (w * 0.5f), vy = (y - h * 0.5f) / (h * 0.5f);
            // 1 in the centre, about 0.91 at the middle of an edge and 0.78 in the corners.
            const float vignette = 1.0f - 0.22f * std::pow(std::min(1.0f, (vx * vx + vy * vy) / 2.0f), 1.3f);
            // However many swipes overlap, chalk covers at most a fifth of the slate, so the board
            // stays dark enough for writing.
            a = std::clamp(a, 0.0f, 0.2f);
            int rgb[3];
            for (int k = 0; k < 3; ++k) {
                float v = (base[k] * (1.0f + 0.18f * t) + g * 5.0f) * vignette;
                // Moves the slate colour towards chalk by a: 40 towards 214 at 0.2 gives 74.8,
                // rounded to 75.
                v = v + (chalk[k] - v) * a;
                rgb[k] = std::clamp(int(std::lround(v)), 0, 255);
            }
            line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return img;
}

QImage transparentLayer(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting.
    img.fill(Qt::transparent);
    return img;
}

// Thins what is already drawn. strength 0 leaves the layer as it is, and a larger grainScale makes
// the blotches wider.
void chalkify(QImage &layer, std::uint32_t seed, float strength, float grainScale)
{
    Q_ASSERT(layer.format() == QImage::Format_ARGB32_Premultiplied);
    const Noise fine(seed), coarse(seed + 101u);
    for (int y = 0; y < layer.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                continue;
            // Chalk leaves gaps where the board's surface dips: mix pixel grain
            // with a slightly larger blotchy pattern.
            const float n = 0.55f * fine.lattice(x, y)
                + 0.45f * coarse.value(x / (2.2f * grainScale), y / (2.2f * grainScale));
            // With strength 0.5, the highest noise leaves 0.2 of the pixel and the lowest leaves
            // it whole.
            const float keep = std::clamp(1.0f - strength * std::pow(n, 1.6f) * 1.6f, 0.0f, 1.0f);
            // Colours are premultiplied, so alpha and colour must shrink by the same factor;
            // scaling alpha alone would leave colour values above it, which the format forbids.
            line[x] = qRgba(int(qRed(p) * keep), int(qGreen(p) * keep), int(qBlue(p) * keep), int(qAlpha(p) * keep));
        }
    }
}

void compose(QImage &target, const QImage &layer, QPoint at)
{
    QPainter p(&target);
    p.drawImage(at, layer);
}

// Centres horizontally only: an advance of 40 around centreX 100 starts the text at 80. The
// baseline is used as given, so several strings can share a line.
QPainterPath textPath(const QString &text, const QFont &font, qreal centreX, qreal baselineY)
{
    requireGlyphs(font, text);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // Centre by advance so letters with tails do not wander; fall back to ink.
    const qreal width = advance > 0 ? advance : b.width();
    path.translate(centreX - width / 2.0, baselineY);
    return path;
}

// Centres the ink in both directions, so strings with different tails end up on different
// baselines. Nothing is scaled; text larger than the box sticks out evenly.
QPainterPath textPathCentred(const QString &text, const QFont &font, const QRectF &box)
{
    requireGlyphs(font, text);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(box.center() - b.center());
    return path;
}

// The data goes to a temporary file that replaces the target only on commit, so a failed encode
// leaves an earlier picture untouched. Only a lower-case ".jpg" ending selects JPEG; any other
// name is written as PNG and ignores jpegQuality.
void saveImage(const QImage &image, const QString &path, int jpegQuality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    const QImage out = jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!out.save(&file, jpeg ? "JPG" : "PNG", jpeg ? jpegQuality : -1))
        throw std::runtime_error("cannot encode " + path.toStdString());
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would drop.
QColor argb(unsigned int value)
{
    return QColor::fromRgba(value);
}

QColor octaveInk(int octave)
{
    switch (octave) {
    case 1: return QColor(178, 78, 52);   // terracotta
    case 2: return QColor(172, 122, 24);  // ochre
    case 3: return QColor(40, 118, 116);  // teal
    default: return QColor(112, 74, 132); // final forms: plum
    }
}

// Expects the octaves in ascending order. With 1 and 3 the right half is terracotta and the left
// half teal; of three or more, only the lowest and the highest show. An empty list passes 0 and so
// gets the default plum.
QBrush octaveAccent(const QList<int> &octaves, qreal left, qreal right)
{
    if (octaves.size() < 2)
        return QBrush(octaveInk(octaves.isEmpty() ? 0 : octaves.first()));
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, octaveInk(octaves.last()));
    // Two stops almost at the same place make a hard edge instead of a blend. left and right must
    // be the painted shape's own edges for the split to fall in its middle.
    g.setColorAt(0.5, octaveInk(octaves.last()));
    g.setColorAt(0.5001, octaveInk(octaves.first()));
    g.setColorAt(1.0, octaveInk(octaves.first()));
    return QBrush(g);
}

// Lays the glyphs over one another at the same origin and unites their ink, so the result holds
// the largest reach in each direction, not the width of the string. An empty string gives a null
// rectangle.
QRectF glyphInkExtent(const QString &glyphs, const QFont &font)
{
    QRectF extent;
    for (const uint c : glyphs.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        requireGlyphs(font, one);
        QPainterPath path;
        path.addText(0, 0, font, one);
        extent = extent.united(path.boundingRect());
    }
    return extent;
}

} // namespace gen
