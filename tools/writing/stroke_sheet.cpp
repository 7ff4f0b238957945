// korvalin-stroke-sheet FONT STROKES OUT.png [--grid | --skeleton]: draws the 27 letters
// of the course font with their strokes from the stroke file: each stroke in
// its own colour, numbered at its start, an arrow at its end. --grid adds
// lines every 100 font units (labelled every 200) for writing the data;
// --skeleton prints each letter's skeleton as branches in font units, the
// centre lines to lay strokes along.
#include "glyph_ink.h"
#include "tool_args.h"

#include "game/stroke_data.h"
#include "globals/hebrew.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QtMath>

#include <cstdio>

namespace {
// A cell is as large as GlyphInk's image, so once the painter is moved to a cell's corner, path()
// and toImage() coordinates fit without further scaling.
constexpr int cell = GlyphInk::imageSize;
constexpr int header = 26;
constexpr int columns = 7;


// Expects the painter's origin at the cell's top left corner. It leaves its own font and pen set,
// which the caller's save() and restore() undo.
void drawGrid(QPainter &p, const GlyphInk &font)
{
    QFont small = p.font();
    small.setPixelSize(9);
    p.setFont(small);
    for (int u = -400; u <= 2400; u += 100) {
        // Each u serves twice: as the x of an upright line and as the height of a level one.
        const QPointF a = font.toImage(QPointF(u, 0)), b = font.toImage(QPointF(0, u));
        // Width 0 is a cosmetic pen, one pixel wide under any scaling; the labelled lines are the
        // darker ones.
        p.setPen(QPen(QColor(0, 0, 0, u % 200 == 0 ? 60 : 25), 0));
        p.drawLine(QPointF(a.x(), 0), QPointF(a.x(), cell));
        p.drawLine(QPointF(0, b.y()), QPointF(cell, b.y()));
        if (u % 200 == 0) {
            p.setPen(QColor(0, 0, 160));
            p.drawText(QPointF(a.x() + 1, cell - 2), QString::number(u));
            p.drawText(QPointF(1, b.y() - 1), QString::number(u));
        }
    }
}

// The skeleton's branches: paths between its ends and forks, every few pixels.
void printSkeleton(const GlyphInk &font, const QString &letter)
{
    const QImage bones = skeleton(font.ink(letter));
    const int w = bones.width(), h = bones.height();
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && qGray(bones.pixel(x, y)) < 128; };
    // Counts diagonal contact too: one neighbour marks an end, two the middle of a line, three or
    // more a fork.
    auto neighbours = [&](int x, int y) {
        QList<QPoint> n;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && on(x + dx, y + dy))
                    n.append(QPoint(x + dx, y + dy));
        return n;
    };
    QSet<QPair<int, int>> usedEdges;
    // A step between two pixels gets the same key in both directions, smaller index first: at
    // width 384, (10,2) and (11,2) give 778 and 779 either way. Without this a branch would be
    // printed again from its far end.
    auto key = [&](QPoint a, QPoint b) {
        const int ia = a.y() * w + a.x(), ib = b.y() * w + b.x();
        return qMakePair(std::min(ia, ib), std::max(ia, ib));
    };
    std::printf("%s\n", qPrintable(letter));
    // Follows one branch from start through next, marking each step as used, until it meets an
    // end, a fork or a step already taken.
    auto walk = [&](QPoint start, QPoint next) {
        QList<QPoint> path{start};
        QPoint prev = start, here = next;
        usedEdges.insert(key(prev, here));
        while (true) {
            path.append(here);
            const auto n = neighbours(here.x(), here.y());
            if (n.size() != 2)
                break;
            // Of the two neighbours one is the pixel just left, so the other leads on.
            const QPoint ahead = n.at(0) == prev ? n.at(1) : n.at(0);
            // Stops a closed loop: back at its starting pixel, the step ahead is the first one
            // taken, and without this check the walk would never finish.
            if (usedEdges.contains(key(here, ahead)))
                break;
            usedEdges.insert(key(here, ahead));
            prev = here;
            here = ahead;
        }
        // Drops scraps of two or three pixels, such as the short links between neighbouring pixels
        // at a fork. Their steps remain marked as used.
        if (path.size() < 4)
            return;
        std::printf("  -");
        for (int i = 0; i < path.size(); i += 6) {
            // Half a pixel is added to measure from the pixel's centre, and the result is rounded
            // to tens: 347 prints as 350.
            const QPointF u = font.toFontUnits(QPointF(path.at(i)) + QPointF(0.5, 0.5));
            std::printf(" %d,%d", int(std::lround(u.x() / 10) * 10), int(std::lround(u.y() / 10) * 10));
        }
        // The last pixel is printed on its own because steps of six can miss it: a path of 10
        // pixels prints 0, 6 and then 9.
        const QPointF u = font.toFontUnits(QPointF(path.last()) + QPointF(0.5, 0.5));
        std::printf(" %d,%d\n", int(std::lround(u.x() / 10) * 10), int(std::lround(u.y() / 10) * 10));
    };
    // Starting in the middle of an open branch would print it as two pieces, so the first pass
    // skips pixels with two neighbours; by the second pass only closed loops have unused steps.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!on(x, y))
                    continue;
                const auto n = neighbours(x, y);
                if (pass == 0 && n.size() == 2)
                    continue; // forks and ends first, then loops without either
                for (const QPoint &next : n)
                    if (!usedEdges.contains(key(QPoint(x, y), next)))
                        walk(QPoint(x, y), next);
            }
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the 27 letters of the font with their strokes."));
    parser.addPositionalArgument(QStringLiteral("FONT"), QStringLiteral("the course font"));
    parser.addPositionalArgument(QStringLiteral("STROKES"), QStringLiteral("the stroke file (content/strokes.txt)"));
    parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("the sheet to write"));
    const QCommandLineOption gridOption(QStringLiteral("grid"), QStringLiteral("lines every 100 font units"));
    const QCommandLineOption skeletonOption(QStringLiteral("skeleton"),
                                            QStringLiteral("print each letter's centre lines in font units instead"));
    parser.addOptions({gridOption, skeletonOption});
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const bool grid = parser.isSet(gridOption);
    const bool bones = parser.isSet(skeletonOption);
    const QStringList files = parser.positionalArguments();
    // Skeleton mode needs all three names as well, though it returns before the last two are used.
    if (files.size() != 3)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("expects FONT, STROKES and OUT.png"));
    if (grid && bones)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("--grid and --skeleton exclude each other"));
    const GlyphInk font(files.at(0));
    if (!font.isValid()) {
        std::fprintf(stderr, "%s is not a font\n", qPrintable(files.at(0)));
        return 2;
    }
    if (bones) {
        for (const QChar letter : Hebrew::letters)
            printSkeleton(font, letter);
        return 0;
    }
    QHash<QString, Strokes> strokes;
    QFile strokeFile(files.at(1));
    if (strokeFile.open(QIODevice::ReadOnly)) {
        QString error;
        // Strokes are optional: if parsing fails the map stays empty and the sheet still shows the
        // bare letters.
        if (auto parsed = StrokeData::parse(QString::fromUtf8(strokeFile.readAll()), &error))
            strokes = *parsed;
        else
            std::fprintf(stderr, "%s: %s (letters drawn without strokes)\n", qPrintable(files.at(1)), qPrintable(error));
    }
    // Rounds up so that a part-filled last row gets its space: 27 letters in 7 columns need 33 / 7
    // = 4 rows.
    const int rows = (int(Hebrew::letters.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + header), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < Hebrew::letters.size(); ++i) {
        const QString letter = Hebrew::letters.at(i);
        // Each letter moves the origin and changes pen and font, and drawNumberedStroke() leaves a
        // white pen and a bold font behind; restore() clears all that before the next letter.
        p.save();
        // Letter 9 goes to column 2, row 1, so its corner is at (768, 410).
        p.translate((i % columns) * cell, (i / columns) * (cell + header));
        p.setPen(Qt::black);
        QFont title = p.font();
        title.setPixelSize(16);
        p.setFont(title);
        p.drawText(QRectF(0, 0, cell, header), Qt::AlignCenter,
                   QStringLiteral("%1  %2").arg(Hebrew::letterName(letter), letter));
        // Moves below the title, so that the origin is now the one GlyphInk's coordinates count
        // from.
        p.translate(0, header);
        p.setPen(QColor(200, 200, 200));
        // One less than the cell, as the outline's right and bottom edges would otherwise fall in
        // the neighbouring cells.
        p.drawRect(0, 0, cell - 1, cell - 1);
        p.fillPath(font.path(letter), QColor(0, 0, 0, grid ? 70 : 50));
        if (grid)
            drawGrid(p, font);
        // A letter missing from the map yields an empty list, so the loop draws nothing for it.
        const Strokes &letterStrokes = strokes.value(letter);
        for (int s = 0; s < letterStrokes.size(); ++s)
            drawNumberedStroke(p, font, letterStrokes.at(s), s);
        p.restore();
    }
    // The painter must let go of the image before it is saved.
    p.end();
    if (!sheet.save(files.at(2))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(files.at(2)));
        return 2;
    }
    return 0;
}
