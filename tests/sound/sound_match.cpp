// korvalin-sound-match RECORDING.wav CLIP_DIR CLIP_NAME
// Compares a recording of the sound output with every clip in CLIP_DIR: the
// normalised cross-correlation at each clip's best lag. Passes (exit 0) when
// CLIP_NAME matches above 0.9, every other clip at least 0.3 below it, and
// the recording holds CLIP_NAME whole from its first sound: its onset (the
// first 50 ms of sound) lies inside the recording and matches on its own.
//
// korvalin-sound-match --whole RECORDING.wav CLIP.wav
// Passes when the clip matches the recording above 0.9 and, at that lag, its
// first and its last 50 ms of sound each match on their own above 0.9: the
// recording holds it whole, to its end.
//
// korvalin-sound-match --onsets RECORDING.wav CLIP.wav PRESSES LAUNCHED STOPPED
// Finds every start of CLIP in the recording (its first 50 ms of sound
// matching above 0.9) and pairs them with the presses: PRESSES is a file of
// press times, LAUNCHED and STOPPED when the recorder was started and told to
// stop (all seconds since the epoch). The recording's first sample is dated
// its length before STOPPED: no later than the truth, since nothing is
// recorded after STOPPED, so a delay read from it is never too short. Passes
// when every press is followed by exactly one start before the next press,
// within 0.25 s, and no start comes without a press.
#include "wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace {
using Samples = std::vector<double>;

// A WAV file's samples, and its rate through `rate`.
std::optional<Samples> readWav(const QString &path, int &rate)
{
    const auto clip = wav::read(path);
    if (!clip)
        return std::nullopt;
    rate = clip->rate;
    return Samples(clip->samples.begin(), clip->samples.end());
}

void fft(std::vector<std::complex<double>> &a, bool inverse)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / double(len) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    if (inverse)
        for (auto &x : a)
            x /= double(n);
}

struct Match
{
    double score = 0;
    long lag = 0; // where the clip's sample 0 lies in the recording; negative: before it began
};

// Normalised correlation of the clip with the recording at the lag where it
// is highest; the clip's energy counts whole, so a clip that only partly
// overlaps the recording scores lower.
Match bestMatch(const Samples &rec, const Samples &clip)
{
    const size_t n = rec.size() + clip.size();
    size_t size = 1;
    while (size < n)
        size <<= 1;
    std::vector<std::complex<double>> a(size), b(size);
    std::copy(rec.begin(), rec.end(), a.begin());
    for (size_t i = 0; i < clip.size(); ++i)
        b[i] = clip[clip.size() - 1 - i];
    fft(a, false);
    fft(b, false);
    for (size_t i = 0; i < size; ++i)
        a[i] *= b[i];
    fft(a, true);
    std::vector<double> recPrefix(rec.size() + 1, 0), clipPrefix(clip.size() + 1, 0);
    for (size_t i = 0; i < rec.size(); ++i)
        recPrefix[i + 1] = recPrefix[i] + rec[i] * rec[i];
    for (size_t i = 0; i < clip.size(); ++i)
        clipPrefix[i + 1] = clipPrefix[i] + clip[i] * clip[i];
    const double clipEnergy = clipPrefix.back();
    Match best;
    // Full convolution index k = lag + clip.size() - 1.
    for (long lag = -long(clip.size()) + 1; lag < long(rec.size()); ++lag) {
        const long from = std::max(0L, -lag), to = std::min(long(clip.size()), long(rec.size()) - lag);
        if (to <= from)
            continue;
        const double inRec = recPrefix[lag + to] - recPrefix[lag + from];
        if (inRec <= 0)
            continue;
        // Against the whole clip: a part of it outside the recording counts as missed.
        const double score = a[size_t(lag + long(clip.size()) - 1)].real() / std::sqrt(clipEnergy * inRec);
        if (score > best.score)
            best = {score, lag};
    }
    return best;
}

// The same correlation for a slice of the clip at one lag.
double scoreAt(const Samples &rec, const Samples &clip, long lag, long from, long to)
{
    double dot = 0, er = 0, ec = 0;
    for (long i = from; i < to; ++i) {
        const long j = lag + i;
        const double r = j >= 0 && j < long(rec.size()) ? rec[size_t(j)] : 0;
        dot += r * clip[size_t(i)];
        er += r * r;
        ec += clip[size_t(i)] * clip[size_t(i)];
    }
    return er > 0 && ec > 0 ? dot / std::sqrt(er * ec) : 0;
}
// The start of a clip's sound: its first loud sample, and the 50 ms from there.
struct Onset
{
    long first = 0;
    Samples slice;
};

Onset onsetOf(const Samples &clip, int rate)
{
    const auto loud = std::find_if(clip.begin(), clip.end(), [](double s) { return std::abs(s) > 100; });
    Onset o;
    o.first = long(loud - clip.begin());
    const long end = std::min(long(clip.size()), o.first + rate / 20);
    o.slice.assign(clip.begin() + o.first, clip.begin() + end);
    return o;
}

// Every place where the recording holds the onset (normalised correlation
// above 0.9), as the recording's sample where the clip's sound begins; one
// per stretch of 0.1 s, its best.
std::vector<long> findOnsets(const Samples &rec, const Samples &slice, int rate)
{
    const long n = long(slice.size());
    double sliceEnergy = 0;
    for (double x : slice)
        sliceEnergy += x * x;
    std::vector<double> prefix(rec.size() + 1, 0);
    for (size_t i = 0; i < rec.size(); ++i)
        prefix[i + 1] = prefix[i] + rec[i] * rec[i];
    size_t size = 1;
    while (size < rec.size() + slice.size())
        size <<= 1;
    std::vector<std::complex<double>> a(size), b(size);
    std::copy(rec.begin(), rec.end(), a.begin());
    for (long i = 0; i < n; ++i)
        b[size_t(i)] = slice[size_t(n - 1 - i)];
    fft(a, false);
    fft(b, false);
    for (size_t i = 0; i < size; ++i)
        a[i] *= b[i];
    fft(a, true);
    std::vector<std::pair<long, double>> peaks;
    for (long at = 0; at + n <= long(rec.size()); ++at) {
        const double inRec = prefix[size_t(at + n)] - prefix[size_t(at)];
        if (inRec <= 0 || sliceEnergy <= 0)
            continue;
        const double score = a[size_t(at + n - 1)].real() / std::sqrt(sliceEnergy * inRec);
        if (score <= 0.9)
            continue;
        if (!peaks.empty() && at - peaks.back().first < rate / 10) {
            if (score > peaks.back().second)
                peaks.back() = {at, score};
        } else {
            peaks.push_back({at, score});
        }
    }
    std::vector<long> out;
    for (const auto &p : peaks)
        out.push_back(p.first);
    return out;
}

int onsetsMain(const QString &recording, const QString &clipPath, const QString &pressesPath, double launched,
               double stopped)
{
    int recRate = 0, clipRate = 0;
    const auto rec = readWav(recording, recRate);
    const auto clip = readWav(clipPath, clipRate);
    if (!rec || rec->empty() || !clip || clipRate != recRate) {
        std::printf("FAIL: the recording or the clip is unreadable, empty or at another rate\n");
        return 1;
    }
    std::vector<double> presses;
    QFile f(pressesPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::printf("FAIL: no press times in %s\n", qPrintable(pressesPath));
        return 1;
    }
    QTextStream in(&f);
    for (QString line; in.readLineInto(&line);)
        if (!line.trimmed().isEmpty())
            presses.push_back(line.toDouble());
    std::sort(presses.begin(), presses.end());
    const double start = stopped - double(rec->size()) / recRate;
    std::printf("the recording's first sample is dated %.3f s after the recorder was started\n", start - launched);
    const Onset onset = onsetOf(*clip, recRate);
    std::vector<double> starts;
    for (long at : findOnsets(*rec, onset.slice, recRate))
        starts.push_back(start + double(at) / recRate);
    std::printf("%zu presses, %zu starts of the clip in %.1f s of recording\n", presses.size(), starts.size(),
                double(rec->size()) / recRate);
    bool ok = !presses.empty();
    size_t next = 0;
    // A start a little before its press is the clocks' disagreement, not a sound without a press.
    const double slack = 0.05;
    while (next < starts.size() && starts[next] < presses.front() - slack) {
        std::printf("FAIL: a start at %+.3f s before the first press\n", starts[next] - presses.front());
        ok = false;
        ++next;
    }
    double worst = 0;
    for (size_t i = 0; i < presses.size(); ++i) {
        const double until = i + 1 < presses.size() ? presses[i + 1] - slack : 1e300;
        std::vector<double> mine;
        for (; next < starts.size() && starts[next] < until; ++next)
            mine.push_back(starts[next] - presses[i]);
        QString delays;
        for (double d : mine)
            delays += QString::asprintf(" %.3f s", d);
        std::printf("press %2zu at %+7.3f s: %zu start(s)%s\n", i + 1, presses[i] - presses.front(), mine.size(),
                    mine.empty() ? "" : qPrintable(QStringLiteral(", after") + delays));
        if (mine.size() != 1) {
            std::printf("FAIL: press %zu is followed by %zu starts, not one\n", i + 1, mine.size());
            ok = false;
        } else {
            worst = std::max(worst, mine.front());
            if (mine.front() > 0.25) {
                std::printf("FAIL: press %zu sounds %.3f s late, not within 0.25 s\n", i + 1, mine.front());
                ok = false;
            }
        }
    }
    std::printf("latest start after its press: %.3f s\n", worst);
    std::printf(ok ? "PASS\n" : "FAIL\n");
    return ok ? 0 : 1;
}
int wholeMain(const QString &recording, const QString &clipPath)
{
    int recRate = 0, clipRate = 0;
    const auto rec = readWav(recording, recRate);
    const auto clip = readWav(clipPath, clipRate);
    if (!rec || rec->empty() || !clip || clip->empty() || clipRate != recRate) {
        std::printf("FAIL: the recording or the clip is unreadable, empty or at another rate\n");
        return 1;
    }
    const Match m = bestMatch(*rec, *clip);
    const auto loud = [](double s) { return std::abs(s) > 100; };
    const long first = long(std::find_if(clip->begin(), clip->end(), loud) - clip->begin());
    const long last = long(clip->rend() - std::find_if(clip->rbegin(), clip->rend(), loud)); // one past
    const long slice = recRate / 20;
    const double start = scoreAt(*rec, *clip, m.lag, first, std::min(last, first + slice));
    const double end = scoreAt(*rec, *clip, m.lag, std::max(first, last - slice), last);
    std::printf("the clip matches at %.3f, %+.3f s into the recording; its first 50 ms of sound at %.3f, "
                "its last at %.3f\n", m.score, double(m.lag) / recRate, start, end);
    bool ok = m.score > 0.9;
    if (!ok)
        std::printf("FAIL: the clip matches at %.3f, not above 0.9\n", m.score);
    if (m.lag + first < 0 || start <= 0.9) {
        std::printf("FAIL: the recording lacks the start of the sound\n");
        ok = false;
    }
    if (m.lag + last > long(rec->size()) || end <= 0.9) {
        std::printf("FAIL: the recording lacks the end of the sound\n");
        ok = false;
    }
    std::printf(ok ? "PASS\n" : "FAIL\n");
    return ok ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 7 && qstrcmp(argv[1], "--onsets") == 0)
        return onsetsMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]).toDouble(),
                          QString::fromLocal8Bit(argv[6]).toDouble());
    if (argc == 4 && qstrcmp(argv[1], "--whole") == 0)
        return wholeMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvalin-sound-match RECORDING.wav CLIP_DIR CLIP_NAME\n"
                             "       korvalin-sound-match --whole RECORDING.wav CLIP.wav\n"
                             "       korvalin-sound-match --onsets RECORDING.wav CLIP.wav PRESSES LAUNCHED STOPPED\n");
        return 2;
    }
    int recRate = 0;
    const auto rec = readWav(QString::fromLocal8Bit(argv[1]), recRate);
    if (!rec || rec->empty()) {
        std::printf("FAIL: the recording %s holds no sound\n", argv[1]);
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    const QString expected = QString::fromLocal8Bit(argv[3]);
    double expectedScore = -1, othersBest = -1;
    QString othersBestName;
    Match expectedMatch;
    Samples expectedClip;
    for (const QString &name : dir.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name)) {
        int rate = 0;
        const auto clip = readWav(dir.filePath(name), rate);
        if (!clip || rate != recRate) {
            std::printf("FAIL: %s is unreadable or not at the recording's rate %d\n", qPrintable(name), recRate);
            return 1;
        }
        const Match m = bestMatch(*rec, *clip);
        std::printf("%s  %.3f at %+.3f s\n", qPrintable(name), m.score, double(m.lag) / recRate);
        if (name == expected) {
            expectedScore = m.score;
            expectedMatch = m;
            expectedClip = *clip;
        } else if (m.score > othersBest) {
            othersBest = m.score;
            othersBestName = name;
        }
    }
    bool ok = true;
    if (expectedScore <= 0.9) {
        std::printf("FAIL: %s matches the recording at %.3f, not above 0.9\n", qPrintable(expected), expectedScore);
        ok = false;
    }
    if (othersBest > expectedScore - 0.3) {
        std::printf("FAIL: %s matches at %.3f, less than 0.3 below %s\n", qPrintable(othersBestName), othersBest,
                    qPrintable(expected));
        ok = false;
    }
    if (!expectedClip.empty()) {
        const auto loud = std::find_if(expectedClip.begin(), expectedClip.end(), [](double s) { return std::abs(s) > 100; });
        const long first = long(loud - expectedClip.begin());
        const long onsetEnd = std::min(long(expectedClip.size()), first + recRate / 20);
        const double onset = scoreAt(*rec, expectedClip, expectedMatch.lag, first, onsetEnd);
        std::printf("first sound of %s at %+.3f s in the recording; its first 50 ms match at %.3f\n",
                    qPrintable(expected), double(expectedMatch.lag + first) / recRate, onset);
        if (expectedMatch.lag + first < 0 || onset <= 0.9) {
            std::printf("FAIL: the recording lacks the start of %s's sound\n", qPrintable(expected));
            ok = false;
        }
    }
    std::printf(ok ? "PASS\n" : "FAIL\n");
    return ok ? 0 : 1;
}
