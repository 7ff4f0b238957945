#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The strokes a learner draws to write each letter, in order, each stroke a
// polyline in its drawing direction. Coordinates are the course font's units
// (Ezra SIL): x to the right of the glyph's origin, y up from the baseline.
// The data is content/strokes.txt, compiled into the program.
using Stroke = QList<QPointF>;
using Strokes = QList<Stroke>;

namespace StrokeData {

// Reads the text form of content/strokes.txt. Returns the letters' strokes,
// or nothing with *error saying which line is wrong.
std::optional<QHash<QString, Strokes>> parse(const QString &text, QString *error = nullptr);

// The course's strokes (read once); empty when the compiled-in data were
// damaged, which the tests rule out.
const QHash<QString, Strokes> &course();

// One letter's strokes; empty for anything but the 27 letters.
Strokes of(const QString &letter);

} // namespace StrokeData
