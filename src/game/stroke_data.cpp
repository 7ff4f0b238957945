/*
 * Turns line-based text into strokes per letter and hands them out from one shared table. A letter
 * on its own line becomes the current one, and the lines after it that start with a minus add
 * strokes to it, in order. parse gives all or nothing, ending at the first fault. course runs it
 * once on the compiled-in resource, and of looks letters up in the result.
 */
#include "stroke_data.h"

#include "globals/hebrew.h"

#include <QFile>

#include <cmath>

namespace StrokeData {

std::optional<QHash<QString, Strokes>> parse(const QString &text, QString *error)
{
    QHash<QString, Strokes> letters;
    QString current;
    auto failAt = [&](int line, const QString &why) -> std::optional<QHash<QString, Strokes>> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'-')) {
            if (current.isEmpty())
                return failAt(i + 1, QStringLiteral("a stroke before any letter"));
            Stroke stroke;
            const QStringList points = line.mid(1).split(u' ', Qt::SkipEmptyParts);
            for (const QString &point : points) {
                const QStringList xy = point.split(u',');
                bool okX = false, okY = false;
                const double x = xy.value(0).toDouble(&okX), y = xy.value(1).toDouble(&okY);
                if (xy.size() != 2 || !okX || !okY || !std::isfinite(x) || !std::isfinite(y))
                    return failAt(i + 1, QStringLiteral("\"%1\" is not a point x,y").arg(point));
                stroke.append(QPointF(x, y));
            }
            if (stroke.size() < 2)
                return failAt(i + 1, QStringLiteral("a stroke needs two points at least"));
            letters[current].append(stroke);
            continue;
        }
        // Without the size test, contains would also accept a run of neighbouring letters.
        if (line.size() != 1 || !Hebrew::letters.contains(line))
            return failAt(i + 1, QStringLiteral("\"%1\" is neither one of the 27 letters nor a stroke").arg(line));
        if (letters.contains(line))
            return failAt(i + 1, QStringLiteral("%1 comes twice").arg(line));
        current = line;
        // The empty entry marks the letter as seen, so a second heading is refused even if no
        // stroke came between.
        letters.insert(current, {});
    }
    // A letter never named and one named without strokes both give an empty list here.
    for (const QChar letter : Hebrew::letters)
        if (letters.value(letter).isEmpty()) {
            if (error)
                *error = QStringLiteral("%1 has no strokes").arg(letter);
            return std::nullopt;
        }
    return letters;
}

const QHash<QString, Strokes> &course()
{
    static const QHash<QString, Strokes> data = [] {
        QFile file(QStringLiteral(":/korvalin/content/strokes.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QHash<QString, Strokes>();
        return parse(QString::fromUtf8(file.readAll())).value_or(QHash<QString, Strokes>());
    }();
    return data;
}

Strokes of(const QString &letter)
{
    return course().value(letter);
}

} // namespace StrokeData
