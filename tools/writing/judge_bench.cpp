// korvalin-bench-writing [ATTEMPTS]: how well the writing judge tells right
// from wrong, on attempts made from the course's strokes with a hand's
// unsteadiness (a fixed seed, so every run judges the same attempts), and
// how long judging one attempt from memory takes. Figures to read, not a test.
#include "game/stroke_data.h"
#include "game/writing_judge.h"
#include "globals/hebrew.h"
#include "tool_args.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

using namespace WritingJudge;

namespace {
std::mt19937 rng(20121017);

double uniform(double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

QPointF centre(const Strokes &strokes)
{
    QPointF sum;
    int n = 0;
    for (const Stroke &s : strokes)
        for (const QPointF &p : s) {
            sum += p;
            ++n;
        }
    return n ? sum / n : sum;
}

// Scaled, turned and moved about a centre.
Stroke moved(const Stroke &s, QPointF c, double scale, double degrees, QPointF shift)
{
    const double a = degrees * M_PI / 180;
    Stroke out;
    for (const QPointF &p : s) {
        const QPointF d = (p - c) * scale;
        out.append(c + shift + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a)));
    }
    return out;
}

// What a hand does to a stroke: it overshoots the ends a little, samples it
// unevenly (a pointer's events are not equally spaced) and trembles.
Stroke handDrawn(const Stroke &s)
{
    Stroke line = s;
    auto extend = [](QPointF end, QPointF before, double by) {
        const QPointF d = end - before;
        const double n = std::hypot(d.x(), d.y());
        return n > 0 ? end + d / n * by : end;
    };
    line.prepend(extend(line.first(), line.at(1), uniform(0, 50)));
    line.append(extend(line.last(), line.at(line.size() - 2), uniform(0, 50)));
    const Stroke dense = resample(line, 400);
    Stroke out;
    double at = 0;
    const double mean = 400.0 / uniform(15, 60);
    std::normal_distribution<double> jitter(0, 12);
    while (at < dense.size() - 1) {
        out.append(dense.at(qsizetype(at)) + QPointF(jitter(rng), jitter(rng)));
        at += mean * uniform(0.3, 1.7);
    }
    out.append(dense.last() + QPointF(jitter(rng), jitter(rng)));
    return out;
}

// A traced stroke: drawn over the stroke shown, a little off in size, angle and place.
Stroke traced(const Stroke &s)
{
    return handDrawn(moved(s, centre({s}), uniform(0.8, 1.2), uniform(-8, 8), QPointF(uniform(-40, 40), uniform(-40, 40))));
}

// A letter from memory: the learner's own size, slant and place.
Strokes remembered(const Strokes &letter)
{
    const QPointF c = centre(letter);
    const double scale = uniform(0.8, 1.2), angle = uniform(-8, 8);
    const QPointF shift(uniform(-200, 200), uniform(-200, 200));
    Strokes out;
    for (const Stroke &s : letter)
        out.append(handDrawn(moved(s, c, scale, angle, shift)));
    return out;
}

// Two letters share some strokes exactly (the roofs of ד, ה, ח and ך): the
// same line in the same place, on average within this (font units).
constexpr double sameStroke = 100;

bool alike(const Stroke &a, const Stroke &b)
{
    const Stroke x = resample(a, 32), y = resample(b, 32);
    double sum = 0;
    for (int i = 0; i < 32; ++i)
        sum += std::hypot(x.at(i).x() - y.at(i).x(), x.at(i).y() - y.at(i).y());
    return sum / 32 < sameStroke;
}

double percent(long part, long whole)
{
    return whole ? 100.0 * part / whole : 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "How well the writing judge tells right from wrong on seeded noisy attempts, and its time per attempt."));
    parser.addPositionalArgument(QStringLiteral("ATTEMPTS"), QStringLiteral("attempts per letter (200)"),
                                 QStringLiteral("[ATTEMPTS]"));
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("unexpected argument '%1'").arg(args.at(1)));
    // One miss in 40 is 2.5 %: the 2 % a look-alike may reach needs more.
    const std::optional<int> given = args.isEmpty() ? 200 : ToolArgs::count(args.first());
    if (!given)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("'%1' is not a count of at least 1").arg(args.first()));
    const int attempts = *given;
    const auto &letters = StrokeData::course();
    if (letters.size() != Hebrew::letters.size()) {
        std::fputs("the stroke data cannot be read\n", stderr);
        return 2;
    }

    // Tracing, stroke by stroke.
    long right = 0, rightAccepted = 0, reversedTried = 0, reversedRejected = 0, otherTried = 0, otherRejected = 0;
    long lettersTried = 0, lettersAccepted = 0, samePairs = 0;
    for (const QChar c : Hebrew::letters) {
        const Strokes model = letters.value(c);
        for (int n = 0; n < attempts; ++n) {
            Strokes drawn;
            for (const Stroke &s : model)
                drawn.append(traced(s));
            ++lettersTried;
            lettersAccepted += judgeTrace(drawn, model).right;
            for (int i = 0; i < model.size(); ++i) {
                ++right;
                rightAccepted += judgeStroke(drawn.at(i), model, i).right;
                Stroke back = drawn.at(i);
                std::reverse(back.begin(), back.end());
                ++reversedTried;
                reversedRejected += !judgeStroke(back, model, i).right;
            }
        }
        // Every stroke of every other letter, drawn in place of each of this letter's.
        for (const QChar o : Hebrew::letters) {
            if (o == c)
                continue;
            for (const Stroke &s : letters.value(o))
                for (int i = 0; i < model.size(); ++i) {
                    if (alike(s, model.at(i))) {
                        ++samePairs;
                        continue;
                    }
                    for (int n = 0; n < std::max(1, attempts / 10); ++n) {
                        ++otherTried;
                        otherRejected += !judgeStroke(traced(s), model, i).right;
                    }
                }
        }
    }
    std::printf("tracing: right strokes accepted %.1f %% (%ld), right letters accepted %.1f %% (%ld)\n",
                percent(rightAccepted, right), right, percent(lettersAccepted, lettersTried), lettersTried);
    std::printf("tracing: reversed strokes rejected %.1f %% (%ld), other letters' strokes rejected %.1f %% (%ld; "
                "%ld pairs of one and the same stroke left out)\n",
                percent(reversedRejected, reversedTried), reversedTried, percent(otherRejected, otherTried), otherTried,
                samePairs);

    // From memory, against all 27.
    QHash<QString, QHash<QString, int>> confusion;
    long first = 0, accepted = 0, tried = 0;
    QList<double> times;
    QElapsedTimer timer;
    for (const QChar c : Hebrew::letters) {
        for (int n = 0; n < attempts; ++n) {
            const Strokes attempt = remembered(letters.value(c));
            timer.start();
            const MemoryVerdict v = judgeFromMemory(attempt, c);
            times.append(timer.nsecsElapsed() / 1e6);
            ++tried;
            first += v.recognised == c;
            accepted += v.right;
            confusion[c][v.recognised] += 1;
        }
    }
    double worst = 0;
    QString worstPair;
    for (auto it = confusion.cbegin(); it != confusion.cend(); ++it)
        for (auto jt = it.value().cbegin(); jt != it.value().cend(); ++jt)
            if (jt.key() != it.key() && jt.value() > worst * attempts) {
                worst = double(jt.value()) / attempts;
                worstPair = it.key() + QStringLiteral(" taken for ") + jt.key();
            }
    std::printf("from memory: asked letter first %.1f %%, accepted %.1f %% (%ld attempts)\n", percent(first, tried),
                percent(accepted, tried), tried);
    std::printf("from memory: the most one letter was taken for another: %.1f %% (%s)\n", worst * 100,
                worstPair.isEmpty() ? "none" : qPrintable(worstPair));
    std::puts("look-alikes (row asked, column recognised, % of attempts):");
    const QStringList groups = {QStringLiteral("בכ"), QStringLiteral("דרך"), QStringLiteral("החת"), QStringLiteral("וזן"),
                                QStringLiteral("סם"), QStringLiteral("עצ"), QStringLiteral("גנ")};
    for (const QString &g : groups) {
        for (const QChar a : g) {
            QString line = QStringLiteral("  %1:").arg(a);
            for (const QChar b : g)
                line += QStringLiteral(" %1 %2").arg(b).arg(percent(confusion[a][b], attempts), 5, 'f', 1);
            std::printf("%s\n", qPrintable(line));
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("judging one letter from memory against all 27: median %.3f ms, p95 %.3f ms\n",
                times.at(times.size() / 2), times.at(times.size() * 95 / 100));
    return 0;
}
