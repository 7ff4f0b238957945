/*
 * Prints a letter's strokes as JSON and judges a drawn attempt read from a JSON file. Both
 * commands first pass the letter through knownLetter; judging then reads the attempt with
 * readAttempt, which refuses anything malformed before WritingJudge sees it. The verdict is one
 * line of JSON assembled by hand, and the exit code repeats it for scripts.
 */
#include "writing_tool.h"

#include "json_out.h"
#include "tool_support.h"

#include "game/stroke_data.h"
#include "game/writing_judge.h"
#include "globals/hebrew.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace {
// An attempt this large is refused before it is parsed: 100 000 points of
// JSON are about 2 MB.
constexpr qint64 maxFileSize = 8 * 1024 * 1024;

// The size test is needed because contains() looks for a substring: it would accept an empty text
// or two neighbouring letters. exitCode is written only on refusal.
bool knownLetter(const QString &letter, int &exitCode)
{
    if (letter.size() == 1 && Hebrew::letters.contains(letter))
        return true;
    printError(QStringLiteral("\"%1\" is not one of the 27 letters %2").arg(letter, Hebrew::letters));
    exitCode = 2;
    return false;
}

// Six significant digits: 0.123456789 becomes 0.123457. QString::number ignores the locale, so the
// decimal sign is a point, as JSON requires.
QString number(double v)
{
    return QString::number(v, 'g', 6);
}

QString strokesJson(const Strokes &strokes)
{
    QStringList out;
    for (const Stroke &s : strokes) {
        QStringList points;
        for (const QPointF &p : s)
            points.append(QStringLiteral("[%1,%2]").arg(number(p.x()), number(p.y())));
        out.append(u'[' + points.join(u',') + u']');
    }
    return u'[' + out.join(u',') + u']';
}

// The attempt in the file, or nothing with the reason on standard error.
std::optional<Strokes> readAttempt(const QString &path)
{
    // Returns the empty result, so each check below can report and leave in one statement.
    auto refuse = [&](const QString &why) -> std::optional<Strokes> {
        printError(QStringLiteral("%1: %2").arg(path, why));
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(QStringLiteral("no such file"));
    if (!info.isFile())
        return refuse(QStringLiteral("is not a file"));
    // Checked before readAll(), which takes the whole file into memory. A file of exactly the
    // limit is still accepted.
    if (info.size() > maxFileSize)
        return refuse(QStringLiteral("larger than %1 MiB, more than any attempt").arg(maxFileSize / 1024 / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isArray())
        return refuse(QStringLiteral("not a list of strokes"));
    Strokes strokes;
    const QJsonArray list = doc.array();
    // Counted by index because the messages number strokes and points from 1.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isArray())
            return refuse(QStringLiteral("stroke %1 is not a list of points").arg(i + 1));
        Stroke stroke;
        const QJsonArray points = list.at(i).toArray();
        for (qsizetype j = 0; j < points.size(); ++j) {
            // toArray() gives an empty array for any other type, so it may run before the type is
            // tested. [3, 4] passes, while [3] and ["3", 4] are refused.
            const QJsonArray xy = points.at(j).toArray();
            if (!points.at(j).isArray() || xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
                return refuse(QStringLiteral("point %1 of stroke %2 is not [x, y]").arg(j + 1).arg(i + 1));
            stroke.append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
        }
        strokes.append(stroke);
    }
    // Last gate: the shape is right by now, and the judge itself says whether it can work with
    // these strokes.
    if (const auto why = WritingJudge::unusable(strokes))
        return refuse(*why);
    return strokes;
}
} // namespace

// The output has the form readAttempt expects, so it can be saved and judged as an attempt, with
// coordinates rounded by number().
int printStrokes(const QString &letter)
{
    int exitCode = 0;
    if (!knownLetter(letter, exitCode))
        return exitCode;
    const Strokes strokes = StrokeData::of(letter);
    if (strokes.isEmpty()) {
        printError(QStringLiteral("the program's stroke data cannot be read"));
        return 2;
    }
    printLine(strokesJson(strokes));
    return 0;
}

int judgeAttempt(const QString &letter, const QString &file, bool trace)
{
    int exitCode = 0;
    if (!knownLetter(letter, exitCode))
        return exitCode;
    const auto attempt = readAttempt(file);
    if (!attempt)
        return 2;
    if (trace) {
        // Tracing is judged stroke by stroke against the letter's own strokes; a reason is written
        // only for a wrong stroke.
        const auto v = WritingJudge::judgeTrace(*attempt, StrokeData::of(letter));
        QStringList strokes;
        for (const auto &s : v.strokes)
            strokes.append(s.right ? QStringLiteral("{\"right\":true}")
                                   : QStringLiteral("{\"right\":false,\"reason\":%1}")
                                         .arg(jsonString(WritingJudge::reason(s.fault))));
        // The first arg() call takes strings only and fills %1 to %3; the count of missing strokes
        // then fills %4.
        printLine(QStringLiteral("{\"letter\":%1,\"mode\":\"trace\",\"right\":%2,\"strokes\":[%3],\"missing\":%4}")
                      .arg(jsonString(letter), v.right ? QStringLiteral("true") : QStringLiteral("false"),
                           strokes.join(u','))
                      .arg(v.missing));
        return v.right ? 0 : 1;
    }
    // From memory the judge gets just the letter, and the output adds what it recognised and up to
    // three of its ranked letters.
    const auto v = WritingJudge::judgeFromMemory(*attempt, letter);
    QStringList ranking;
    // The explicit type is needed because std::min takes two arguments of one type, and the
    // literal 3 is an int.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, v.ranking.size()); ++i)
        ranking.append(QStringLiteral("{\"letter\":%1,\"distance\":%2}")
                           .arg(jsonString(v.ranking.at(i).letter), number(v.ranking.at(i).distance)));
    printLine(QStringLiteral("{\"letter\":%1,\"mode\":\"memory\",\"right\":%2,\"recognised\":%3,\"closest\":[%4]}")
                  .arg(jsonString(letter), v.right ? QStringLiteral("true") : QStringLiteral("false"),
                       jsonString(v.recognised), ranking.join(u',')));
    return v.right ? 0 : 1;
}
