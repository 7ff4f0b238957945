// korvalin-sound-match RECORDING.wav CLIP_DIR CLIP_NAME
// Compares a recording of the sound output with every clip in CLIP_DIR: the
// normalised cross-correlation at each clip's best lag. Passes (exit 0) when
// CLIP_NAME matches above 0.9, every other clip at least 0.3 below it, and
// the recording holds CLIP_NAME whole from its first sound: its onset (the
// first 50 ms of sound) lies inside the recording and matches on its own.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace {
using Samples = std::vector<double>;

std::optional<Samples> readWav(const QString &path, int &rate)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    int channels = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            channels = qFromLittleEndian<quint16>(b.constData() + body + 2);
            rate = int(qFromLittleEndian<quint32>(b.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(b.constData() + body + 14);
        } else if (id == "data") {
            if (channels < 1 || bits != 16)
                return std::nullopt;
            // A recording stopped by a signal may leave its sizes unset.
            const qsizetype end = size == 0 || size == 0xFFFFFFFFu || body + qsizetype(size) > b.size()
                                      ? b.size() : body + qsizetype(size);
            Samples s;
            for (qsizetype p = body; p + 2 * channels <= end; p += 2 * channels)
                s.push_back(qFromLittleEndian<qint16>(b.constData() + p));
            return s;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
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
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvalin-sound-match RECORDING.wav CLIP_DIR CLIP_NAME\n");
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
