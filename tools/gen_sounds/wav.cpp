/*
 * Turns RIFF WAVE bytes into mono 16-bit samples and back, and reshapes those samples in between.
 * The clip generator reads a spoken file, changes its rate, cuts its silence and then encodes it.
 * Each step returns a new clip and leaves its input alone. Resampling comes before trimming there
 * because the trim lengths are counted in samples at the target rate.
 */
#include "wav.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace wav {

namespace {
// Neither reader checks bounds: parse compares the offsets with the size of the data first.
quint32 u32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
} // namespace

std::optional<Clip> parse(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    // These stay 0 until a format chunk is read, which is how a data chunk that comes first gets
    // refused.
    int channels = 0, rate = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size() || u16(bytes, body) != 1)
                return std::nullopt;
            channels = u16(bytes, body + 2);
            rate = int(u32(bytes, body + 4));
            bits = u16(bytes, body + 14);
        } else if (id == "data") {
            if (channels < 1 || rate < 1 || bits != 16)
                return std::nullopt;
            // A streamed file leaves the size at 0 or 0xFFFFFFFF: it runs to the end.
            const qsizetype end = size == 0 || body + qsizetype(size) > bytes.size() ? bytes.size()
                                                                                       : body + qsizetype(size);
            // A frame cut off at the end is dropped: 10 bytes of stereo give 2 frames, and the
            // last 2 bytes are ignored.
            const qsizetype frames = (end - body) / (2 * channels);
            Clip clip{rate, {}};
            clip.samples.reserve(frames);
            for (qsizetype f = 0; f < frames; ++f) {
                qint64 sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += qint16(u16(bytes, body + (f * channels + c) * 2));
                clip.samples.append(qint16(sum / channels));
            }
            return clip;
        }
        // Chunk bodies are padded to an even length, so one of 5 bytes moves on by 6.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<Clip> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

QByteArray encode(const Clip &clip)
{
    const quint32 data = quint32(clip.samples.size() * 2);
    QByteArray b;
    b.reserve(44 + data);
    b.append("RIFF");
    // This size leaves out the 8 bytes of "RIFF" and the field itself: 44 + data - 8.
    put32(b, 36 + data);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, quint32(clip.rate));
    put32(b, quint32(clip.rate * 2));
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, data);
    for (qint16 s : clip.samples)
        put16(b, quint16(s));
    return b;
}

Clip trimmed(const Clip &clip, int threshold, int leadIn, int tail, int trailing)
{
    const auto loud = [threshold](qint16 s) { return std::abs(int(s)) > threshold; };
    const auto first = std::find_if(clip.samples.begin(), clip.samples.end(), loud);
    if (first == clip.samples.end())
        return {clip.rate, {}};
    // The base of a reverse iterator lies one past the element found. With the last loud sample at
    // index 99 this is 100, so adding the tail gives an exclusive end.
    const auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(), loud).base();
    Clip out{clip.rate, QList<qint16>(leadIn, 0)};
    const qsizetype end = std::min<qsizetype>(clip.samples.size(), (last - clip.samples.begin()) + tail);
    for (qsizetype i = first - clip.samples.begin(); i < end; ++i)
        out.samples.append(clip.samples.at(i));
    // A short fade at the very end, so the cut does not click.
    const qsizetype fade = std::min<qsizetype>(out.samples.size() - leadIn, clip.rate / 100);
    // Runs backwards from the last sample, which becomes 0. At 16 kHz the fade is 160 samples,
    // scaled 0/160, 1/160 and so on up to 159/160. It must precede the trailing silence, or it
    // would fade only zeros.
    for (qsizetype i = 0; i < fade; ++i) {
        qint16 &s = out.samples[out.samples.size() - 1 - i];
        s = qint16(std::lround(s * double(i) / double(fade)));
    }
    out.samples.append(QList<qint16>(trailing, 0));
    return out;
}

Clip resampled(const Clip &clip, int rate)
{
    if (clip.rate == rate || clip.samples.isEmpty())
        return {rate, clip.samples};
    // Output sample n lies at input position n * p / q = k + r / q: the filter
    // depends only on the phase r, so its weights are computed once per phase
    // (q is 320 from espeak-ng's 22 050 Hz), not once per sample.
    const int g = std::gcd(clip.rate, rate);
    // From 22 050 to 16 000 Hz, g is 50, p is 441 and q is 320.
    const qint64 p = clip.rate / g, q = rate / g;
    // Cut off below the lower Nyquist frequency; Hann window of 2 * taps points.
    const double cutoff = 0.95 * std::min(1.0, double(rate) / clip.rate);
    constexpr int taps = 24;
    const double reach = taps / cutoff;
    const int half = int(std::ceil(reach));
    const int width = 2 * half + 2; // offsets -half .. half + 1 from k
    std::vector<double> weights(size_t(q) * size_t(width));
    for (qint64 r = 0; r < q; ++r) {
        const double frac = double(r) / double(q);
        for (int j = 0; j < width; ++j) {
            const double d = (j - half) - frac; // input sample minus position
            double w = 0;
            if (std::abs(d) <= reach) {
                const double x = d * cutoff;
                const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                // The window falls to 0 at a distance of reach, and the factor cutoff keeps the
                // overall gain close to 1.
                w = cutoff * sinc * (0.5 + 0.5 * std::cos(std::numbers::pi * x / taps));
            }
            weights[size_t(r) * size_t(width) + size_t(j)] = w;
        }
    }
    const qsizetype last = clip.samples.size() - 1;
    // The last output sample never lies past the last input sample: 22 050 samples give 22049 *
    // 320 / 441 + 1 = 16 000.
    const qsizetype outCount = qsizetype(last * q / p) + 1;
    Clip out{rate, {}};
    out.samples.reserve(outCount);
    for (qsizetype n = 0; n < outCount; ++n) {
        // For n = 1, 441 / 320 gives k = 1 and r = 121.
        const qsizetype k = qsizetype(n * p / q);
        const qint64 r = n * p % q;
        const double *w = weights.data() + size_t(r) * size_t(width);
        // Input beyond either end counts as silence; the weights are not rescaled there.
        const qsizetype from = std::max<qsizetype>(0, k - half), to = std::min<qsizetype>(last, k + half + 1);
        double acc = 0;
        for (qsizetype i = from; i <= to; ++i)
            acc += clip.samples.at(i) * w[i - k + half];
        // The filter can overshoot near full scale, and without the clamp such a value would wrap
        // round.
        out.samples.append(qint16(std::clamp<long>(std::lround(acc), -32768, 32767)));
    }
    return out;
}

} // namespace wav
