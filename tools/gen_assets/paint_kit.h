// Drawing helpers shared by all pictures: the course fonts, deterministic
// noise, the chalkboard surface, chalk-textured layers and atomic saving.
#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>

class QPainter;

namespace gen {

// Makes fontconfig see only the fonts directory, so nothing the generator
// draws can silently come from a system font. Call before QGuiApplication.
void isolateFontconfig(const QString &fontsDir, const QString &cacheDir);

// Registers CoolCrayon and Ezra from the fonts directory; throws on failure.
void loadCourseFonts(const QString &fontsDir);

QFont crayonFont(qreal pixelSize);
QFont ezraFont(qreal pixelSize);
// Ezra for anything Hebrew, CoolCrayon otherwise.
QFont fontFor(const QString &text, qreal pixelSize);
QString crayonFamily();
QString ezraFamily();

// Throws when a character of text is not in the font's own file (a fallback
// glyph from another font would betray itself as a different hand).
void requireGlyphs(const QFont &font, const QString &text);

// Value noise with a fixed seed: same seed, same picture on every machine.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}
    float lattice(int x, int y) const;
    float value(float x, float y) const;                 // 0..1, smooth
    float fbm(float x, float y, int octaves) const;      // 0..1
private:
    std::uint32_t m_seed;
};

// A dark slate board with chalk haze, eraser smudges and grain.
QImage chalkboard(QSize size, std::uint32_t seed, float smudgeAmount = 1.0f);

// A transparent layer ready for painting (premultiplied ARGB).
QImage transparentLayer(QSize size);

// Breaks up the alpha of a painted layer like chalk on a rough board:
// strength 0 leaves it solid, 1 leaves it very dusty.
void chalkify(QImage &layer, std::uint32_t seed, float strength, float grainScale = 1.0f);

// Draws a layer over a picture.
void compose(QImage &target, const QImage &layer, QPoint at = {});

// Text as a path, horizontally centred on x with its baseline at y.
QPainterPath textPath(const QString &text, const QFont &font, qreal centreX, qreal baselineY);
// Path of text centred in a box (both directions, by the glyphs' real bounds).
QPainterPath textPathCentred(const QString &text, const QFont &font, const QRectF &box);

// Creates the folders and writes the file through QSaveFile; throws on error.
void saveImage(const QImage &image, const QString &path, int jpegQuality = 90);

QColor argb(unsigned int value);

// One accent per octave (0: the final forms), shared by the cards, the octave
// picture and the documents, so the learner sees at a glance which octave a
// letter belongs to.
QColor octaveInk(int octave);

// The accent of a letter that may belong to two octaves: one colour, or a
// clean split at the middle of [left, right] with the earlier octave on the
// right, as Hebrew is read from right to left.
QBrush octaveAccent(const QList<int> &octaves, qreal left, qreal right);

// The union of the ink of every glyph of text, each set alone at the origin
// on the baseline (y grows downwards): how far the tallest letter rises, the
// deepest descends and the widest spreads. Letters set at one size on one
// baseline fit a box of this height.
QRectF glyphInkExtent(const QString &glyphs, const QFont &font);

} // namespace gen
