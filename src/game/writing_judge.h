#pragma once

#include "stroke_data.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Judges a letter the learner wrote, against the course's strokes: stroke by
// stroke while tracing, and the whole letter with a point-cloud recogniser
// ($P: Vatavu, Anthony and Wobbrock 2012) when it was written from memory.
// Pure functions over points in the stroke data's coordinates (font units).
namespace WritingJudge {

// Every distance threshold below is multiplied by this; larger is more lenient.
inline constexpr double leniency = 1.0;

enum class Fault { None, WrongDirection, TooShort, WrongPlace };

// The learner's reason, in German; empty for None.
QString reason(Fault fault);

struct StrokeVerdict
{
    bool right = false;
    Fault fault = Fault::WrongPlace;
};

// One traced stroke against stroke `index` of the letter's strokes.
StrokeVerdict judgeStroke(const Stroke &drawn, const Strokes &model, int index);

struct TraceVerdict
{
    bool right = false;
    QList<StrokeVerdict> strokes; // one per drawn stroke
    int missing = 0;              // strokes of the letter not drawn
};

// A whole traced letter: each drawn stroke against the stroke in its place.
TraceVerdict judgeTrace(const Strokes &drawn, const Strokes &model);

struct Candidate
{
    QString letter;
    double distance = 0; // smaller is closer
};

struct MemoryVerdict
{
    bool right = false;
    QString recognised;         // the letter ranked first
    QList<Candidate> ranking;   // all 27, closest first
};

// $P's templates of the letters, prepared once.
class Recogniser
{
public:
    explicit Recogniser(const QHash<QString, Strokes> &letters);

    // The letters ranked by how close the attempt is to each.
    QList<Candidate> rank(const Strokes &attempt) const;

    struct Cloud
    {
        std::vector<QPointF> points;
        std::vector<QPointF> ends; // where the strokes start and end, scaled alike
        std::vector<double> gaps;  // each end's distance to the nearest other stroke, scaled alike
        double width = 0, height = 0; // of the bounding box before scaling, in em
        int strokes = 0;
    };

private:
    QList<QPair<QString, Cloud>> m_templates;
};

// The recogniser of the course's letters.
const Recogniser &courseRecogniser();

// Right when the asked letter ranks first and is close enough.
MemoryVerdict judgeFromMemory(const Strokes &attempt, const QString &letter,
                              const Recogniser &recogniser = courseRecogniser());

// Why an attempt cannot be judged at all (no strokes, a stroke of one point,
// a coordinate that is not finite or far outside any writing area, too many
// points), in English for the command line; nothing when it can be.
std::optional<QString> unusable(const Strokes &attempt);

// The geometry the checks are made of, for the tests.
Stroke resample(const Stroke &stroke, int count);
double length(const Stroke &stroke);

} // namespace WritingJudge
