#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Mono 16-bit PCM, as far as the clips need it.
namespace wav {

struct Clip
{
    int rate = 0;
    QList<qint16> samples;
};

// A RIFF WAVE file of 16-bit PCM; a streamed file (as espeak-ng writes one to
// a pipe, or a recorder stopped by a signal, with its sizes unset) reads to
// its end. Several channels are mixed down. Absent for anything else, and for
// a file whose format chunk is cut short or comes after the samples.
std::optional<Clip> parse(const QByteArray &bytes);
// The same, from a file; absent also when it cannot be read.
std::optional<Clip> read(const QString &path);
// The canonical 44-byte header and the samples.
QByteArray encode(const Clip &clip);

// The sound from its first to its last sample louder than `threshold`, with
// `leadIn` samples of silence before it, `tail` samples of what follows, and
// `trailing` samples of silence after that.
Clip trimmed(const Clip &clip, int threshold, int leadIn, int tail, int trailing);
// To another rate through a windowed-sinc low-pass; the same input gives the
// same output on every machine (plain double arithmetic, fixed order).
Clip resampled(const Clip &clip, int rate);

} // namespace wav
