#include "writing_judge.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace WritingJudge {
namespace {

// The stroke data's em (Ezra SIL's units per em): every distance is a share of it.
constexpr double em = 2048;

// Tracing. A drawn point may lie this far from the stroke on average
// (larger: more lenient).
constexpr double maxMeanDistance = 0.08 * em;
// Each drawn point against the model's point at the same share of the way:
// this catches a stroke drawn along the right line in another order or shape
// (larger: more lenient).
constexpr double maxPairDistance = 0.10 * em;
// The start and the end may miss by this share of the stroke's length,
// within these bounds (larger: more lenient).
constexpr double endShareOfLength = 0.4;
constexpr double minEndDistance = 0.05 * em;
constexpr double maxEndDistance = 0.15 * em;
// The pieces of the drawn stroke must point, on average, the way the model's
// do: the mean cosine of their angles (smaller: more lenient).
constexpr double minDirectionCosine = 0.5;
// Shorter than this share of the model is too short (smaller: more lenient).
constexpr double minLengthShare = 0.6;
// Points a stroke is resampled to before it is compared.
constexpr int strokePoints = 32;

// From memory. Points of a letter's cloud ($P's n).
constexpr int cloudPoints = 48;
// $P normalises size away; ו, ז, ן and י differ mostly in size, so how far
// the sides of the two bounding boxes differ, as logarithms of their ratio,
// is added at this weight (smaller: sizes count less). Sides shorter than
// minSide (em) count as minSide, so a thin line's width does not count.
constexpr double sizeWeight = 0.04;
constexpr double minSide = 0.15;
// $P ignores strokes; a different number of them (ב and כ, ס and ם) adds
// this much per stroke, up to two (smaller: strokes count less).
constexpr double strokeCountWeight = 0.015;
// $P ignores where strokes start and end; the mean distance of each stroke
// end to the nearest of the other letter's (in the unit box) adds at this
// weight (smaller: ends count less).
constexpr double endsWeight = 0.6;
// $P ignores whether a stroke's end is joined to the rest of the letter or
// stands free: ה's left leg stands off the roof, ח's meets it. Each end's
// distance to the nearest other stroke (in the unit box, counted up to
// maxEndGap) is compared with that of the other letter's nearest end, at
// this weight (smaller: joins count less).
constexpr double endGapWeight = 0.5;
constexpr double maxEndGap = 0.3;
// The asked letter, ranked first, must be at most this far (mean distance per
// point in the unit box, plus the size term; larger: more lenient).
constexpr double maxCloudDistance = 0.16;

// Attempts that cannot come from a writing area.
constexpr double maxCoordinate = 100 * em;
constexpr qsizetype maxAttemptPoints = 20000;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    if (len2 <= 0)
        return distance(p, a);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    return distance(p, a + t * ab);
}

double distanceToLine(QPointF p, const Stroke &line)
{
    double best = std::numeric_limits<double>::max();
    for (qsizetype i = 1; i < line.size(); ++i)
        best = std::min(best, distanceToSegment(p, line.at(i - 1), line.at(i)));
    return line.size() == 1 ? distance(p, line.first()) : best;
}

Stroke reversed(Stroke s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

struct Fit
{
    bool fits = false;
    double meanDistance = 0;
    double pairDistance = 0;
};

// How well a drawn stroke (already resampled) fits a model stroke in place.
Fit fit(const Stroke &drawn, const Stroke &model)
{
    const Stroke m = resample(model, strokePoints);
    Fit f;
    double direction = 0;
    int pieces = 0;
    for (int i = 0; i < strokePoints; ++i) {
        f.meanDistance += distanceToLine(drawn.at(i), model);
        f.pairDistance += distance(drawn.at(i), m.at(i));
        // Pieces a few points long, so jitter does not turn them.
        if (i + 4 < strokePoints) {
            const QPointF d = drawn.at(i + 4) - drawn.at(i), e = m.at(i + 4) - m.at(i);
            const double n = std::hypot(d.x(), d.y()) * std::hypot(e.x(), e.y());
            direction += n > 0 ? QPointF::dotProduct(d, e) / n : 0;
            ++pieces;
        }
    }
    f.meanDistance /= strokePoints;
    f.pairDistance /= strokePoints;
    direction /= std::max(1, pieces);
    const double endTolerance =
        std::clamp(endShareOfLength * length(model), minEndDistance, maxEndDistance) * leniency;
    f.fits = f.meanDistance <= maxMeanDistance * leniency && f.pairDistance <= maxPairDistance * leniency
             && distance(drawn.first(), model.first()) <= endTolerance
             && distance(drawn.last(), model.last()) <= endTolerance && direction >= minDirectionCosine
             && length(drawn) >= minLengthShare * length(model);
    return f;
}

// $P: the cloud of a whole letter, resampled along its strokes as one path,
// scaled into the unit box (keeping its proportions) around its centroid.
Recogniser::Cloud cloud(const Strokes &strokes)
{
    double total = 0;
    for (const Stroke &s : strokes)
        total += length(s);
    std::vector<QPointF> points;
    points.reserve(cloudPoints);
    // Each stroke gets points by its share of the length, one at least.
    for (const Stroke &s : strokes) {
        const int n = std::max(2, int(std::lround(cloudPoints * length(s) / std::max(total, 1e-9))));
        for (const QPointF &p : resample(s, n))
            points.push_back(p);
    }
    // Back to exactly n points, spread over the whole letter.
    std::vector<QPointF> even(cloudPoints);
    for (int i = 0; i < cloudPoints; ++i)
        even[size_t(i)] = points[size_t(std::lround(double(i) * (points.size() - 1) / (cloudPoints - 1)))];
    double minX = even[0].x(), maxX = minX, minY = even[0].y(), maxY = minY;
    QPointF centroid;
    for (const QPointF &p : even) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        centroid += p;
    }
    centroid /= double(even.size());
    const double scale = std::max({maxX - minX, maxY - minY, 1e-9});
    for (QPointF &p : even)
        p = (p - centroid) / scale;
    std::vector<QPointF> ends;
    std::vector<double> gaps;
    for (qsizetype k = 0; k < strokes.size(); ++k) {
        const Stroke &s = strokes.at(k);
        if (s.isEmpty())
            continue;
        for (const QPointF &end : {s.first(), s.last()}) {
            ends.push_back((end - centroid) / scale);
            double gap = maxEndGap;
            for (qsizetype j = 0; j < strokes.size(); ++j)
                if (j != k)
                    gap = std::min(gap, distanceToLine(end, strokes.at(j)) / scale);
            gaps.push_back(gap);
        }
    }
    return {even, ends, gaps, (maxX - minX) / em, (maxY - minY) / em, int(strokes.size())};
}

// $P's greedy cloud match from one start, weighting early matches more; gives
// up once it cannot beat the best so far.
double cloudDistance(const std::vector<QPointF> &a, const std::vector<QPointF> &b, int start, double best)
{
    const int n = int(a.size());
    bool matched[cloudPoints] = {};
    double sum = 0;
    int i = start;
    int weightIndex = 0;
    do {
        int index = -1;
        double nearest = std::numeric_limits<double>::max();
        for (int j = 0; j < n; ++j) {
            if (matched[j])
                continue;
            const double dx = a[size_t(i)].x() - b[size_t(j)].x(), dy = a[size_t(i)].y() - b[size_t(j)].y();
            const double d = dx * dx + dy * dy;
            if (d < nearest) {
                nearest = d;
                index = j;
            }
        }
        matched[index] = true;
        sum += (1 - double(weightIndex++) / n) * std::sqrt(nearest);
        if (sum >= best)
            return sum;
        i = (i + 1) % n;
    } while (i != start);
    return sum;
}

double greedyCloudMatch(const Recogniser::Cloud &a, const Recogniser::Cloud &b)
{
    const int n = cloudPoints;
    const int step = std::max(1, int(std::floor(std::pow(n, 1 - 0.5))));
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < n; i += step) {
        best = std::min(best, cloudDistance(a.points, b.points, i, best));
        best = std::min(best, cloudDistance(b.points, a.points, i, best));
    }
    // The weights sum to about n/2: per point, so the figure does not depend on n.
    return best / (n / 2.0);
}

// How far two letters' sizes lie apart, as ratios: a learner writes larger or
// smaller, but ו stays short beside ן.
// How far the ends of one letter's strokes lie from the nearest ends of the
// other's, both ways: ה's left leg ends below the roof, ח's at it.
double endsDistance(const Recogniser::Cloud &a, const Recogniser::Cloud &b)
{
    auto oneWay = [](const std::vector<QPointF> &x, const std::vector<QPointF> &y) {
        double sum = 0;
        for (const QPointF &p : x) {
            double nearest = std::numeric_limits<double>::max();
            for (const QPointF &q : y)
                nearest = std::min(nearest, std::hypot(p.x() - q.x(), p.y() - q.y()));
            sum += nearest;
        }
        return x.empty() ? 0.0 : sum / double(x.size());
    };
    return (oneWay(a.ends, b.ends) + oneWay(b.ends, a.ends)) / 2;
}

// How differently the ends stand off the other strokes: each end against
// the other letter's end nearest to it, both ways.
double gapsDistance(const Recogniser::Cloud &a, const Recogniser::Cloud &b)
{
    auto oneWay = [](const Recogniser::Cloud &x, const Recogniser::Cloud &y) {
        double sum = 0;
        for (size_t i = 0; i < x.ends.size(); ++i) {
            double nearest = std::numeric_limits<double>::max();
            size_t at = 0;
            for (size_t j = 0; j < y.ends.size(); ++j) {
                const double d = std::hypot(x.ends[i].x() - y.ends[j].x(), x.ends[i].y() - y.ends[j].y());
                if (d < nearest) {
                    nearest = d;
                    at = j;
                }
            }
            if (!y.ends.empty())
                sum += std::abs(x.gaps[i] - y.gaps[at]);
        }
        return x.ends.empty() ? 0.0 : sum / double(x.ends.size());
    };
    return (oneWay(a, b) + oneWay(b, a)) / 2;
}

double sizeDifference(const Recogniser::Cloud &a, const Recogniser::Cloud &b)
{
    auto ratio = [](double x, double y) {
        return std::abs(std::log(std::max(x, minSide) / std::max(y, minSide)));
    };
    return ratio(a.width, b.width) + ratio(a.height, b.height);
}

} // namespace

QString reason(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::WrongDirection:
        return QStringLiteral("falsche Richtung");
    case Fault::TooShort:
        return QStringLiteral("zu kurz");
    case Fault::WrongPlace:
        return QStringLiteral("an der falschen Stelle");
    }
    return {};
}

double length(const Stroke &stroke)
{
    double sum = 0;
    for (qsizetype i = 1; i < stroke.size(); ++i)
        sum += distance(stroke.at(i - 1), stroke.at(i));
    return sum;
}

Stroke resample(const Stroke &stroke, int count)
{
    if (stroke.isEmpty() || count < 2)
        return stroke.mid(0, std::max(0, count));
    const double total = length(stroke);
    Stroke out;
    out.reserve(count);
    out.append(stroke.first());
    if (total <= 0) {
        while (out.size() < count)
            out.append(stroke.first());
        return out;
    }
    const double step = total / (count - 1);
    double carried = 0;
    QPointF previous = stroke.first();
    for (qsizetype i = 1; i < stroke.size() && out.size() < count; ++i) {
        const QPointF here = stroke.at(i);
        double d = distance(previous, here);
        while (carried + d >= step && d > 0 && out.size() < count) {
            const QPointF q = previous + ((step - carried) / d) * (here - previous);
            out.append(q);
            previous = q;
            d = distance(previous, here);
            carried = 0;
        }
        carried += d;
        previous = here;
    }
    // Rounding may leave the last point out.
    while (out.size() < count)
        out.append(stroke.last());
    out.last() = stroke.last();
    return out;
}

StrokeVerdict judgeStroke(const Stroke &drawn, const Strokes &model, int index)
{
    if (index < 0 || index >= model.size() || drawn.size() < 2)
        return {false, Fault::WrongPlace};
    const Stroke d = resample(drawn, strokePoints);
    const Stroke &target = model.at(index);
    const Fit forward = fit(d, target);
    if (forward.fits) {
        // A stroke that a later stroke fits better was meant as that one.
        for (qsizetype j = index + 1; j < model.size(); ++j) {
            const Fit later = fit(d, model.at(j));
            if (later.fits && later.pairDistance < forward.pairDistance)
                return {false, Fault::WrongPlace};
        }
        return {true, Fault::None};
    }
    if (fit(reversed(d), target).fits)
        return {false, Fault::WrongDirection};
    // On the stroke's line from its start, but not far enough.
    double onLine = 0;
    for (const QPointF &p : d)
        onLine += distanceToLine(p, target);
    onLine /= d.size();
    const double endTolerance =
        std::clamp(endShareOfLength * length(target), minEndDistance, maxEndDistance) * leniency;
    if (onLine <= maxMeanDistance * leniency && length(drawn) < minLengthShare * length(target)
        && (distance(d.first(), target.first()) <= endTolerance || distance(d.last(), target.first()) <= endTolerance))
        return {false, Fault::TooShort};
    return {false, Fault::WrongPlace};
}

TraceVerdict judgeTrace(const Strokes &drawn, const Strokes &model)
{
    TraceVerdict v;
    for (qsizetype i = 0; i < drawn.size(); ++i)
        v.strokes.append(i < model.size() ? judgeStroke(drawn.at(i), model, int(i)) : StrokeVerdict{});
    v.missing = int(std::max<qsizetype>(0, model.size() - drawn.size()));
    v.right = v.missing == 0 && drawn.size() == model.size()
              && std::all_of(v.strokes.cbegin(), v.strokes.cend(), [](const StrokeVerdict &s) { return s.right; });
    return v;
}

Recogniser::Recogniser(const QHash<QString, Strokes> &letters)
{
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        if (!it.value().isEmpty())
            m_templates.append({it.key(), cloud(it.value())});
}

QList<Candidate> Recogniser::rank(const Strokes &attempt) const
{
    QList<Candidate> ranking;
    if (attempt.isEmpty() || unusable(attempt))
        return ranking;
    const Cloud a = cloud(attempt);
    for (const auto &[letter, t] : m_templates) {
        const int strokes = std::min(2, std::abs(a.strokes - t.strokes));
        ranking.append({letter, greedyCloudMatch(a, t) + sizeWeight * sizeDifference(a, t)
                                    + strokeCountWeight * strokes + endsWeight * endsDistance(a, t)
                                    + endGapWeight * gapsDistance(a, t)});
    }
    std::sort(ranking.begin(), ranking.end(), [](const Candidate &x, const Candidate &y) {
        return x.distance != y.distance ? x.distance < y.distance : x.letter < y.letter;
    });
    return ranking;
}

const Recogniser &courseRecogniser()
{
    static const Recogniser recogniser(StrokeData::course());
    return recogniser;
}

MemoryVerdict judgeFromMemory(const Strokes &attempt, const QString &letter, const Recogniser &recogniser)
{
    MemoryVerdict v;
    v.ranking = recogniser.rank(attempt);
    if (v.ranking.isEmpty())
        return v;
    v.recognised = v.ranking.first().letter;
    v.right = v.recognised == letter && v.ranking.first().distance <= maxCloudDistance * leniency;
    return v;
}

std::optional<QString> unusable(const Strokes &attempt)
{
    if (attempt.isEmpty())
        return QStringLiteral("the attempt has no strokes");
    qsizetype points = 0;
    for (qsizetype i = 0; i < attempt.size(); ++i) {
        const Stroke &s = attempt.at(i);
        if (s.size() < 2)
            return QStringLiteral("stroke %1 has %2 point(s); a stroke needs two at least").arg(i + 1).arg(s.size());
        points += s.size();
        if (points > maxAttemptPoints)
            return QStringLiteral("the attempt has more than %1 points").arg(maxAttemptPoints);
        for (const QPointF &p : s) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return QStringLiteral("stroke %1 has a coordinate that is not a number").arg(i + 1);
            if (std::abs(p.x()) > maxCoordinate || std::abs(p.y()) > maxCoordinate)
                return QStringLiteral("stroke %1 has a coordinate far outside any writing area").arg(i + 1);
        }
        if (length(s) <= 0)
            return QStringLiteral("stroke %1 does not move").arg(i + 1);
    }
    return std::nullopt;
}

} // namespace WritingJudge
