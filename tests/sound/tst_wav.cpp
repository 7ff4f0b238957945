// The WAV reader that makes the clips and reads the sound tests' recordings:
// the files it takes, and the damaged ones it refuses rather than reading
// past their end or taking noise for samples; and the resampler the clips
// go through.
#include "wav.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
// Writes the bytes low end first whatever the host's order, as RIFF wants them: 600 becomes 58 02
// 00 00.
QByteArray le32(quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    return QByteArray(c, 4);
}
QByteArray le16(quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    return QByteArray(c, 2);
}
// The size field counts the body without its pad byte: "abc" takes 12 bytes in the file, yet its
// size says 3. Passing `size` makes the field lie while the body stays as given.
QByteArray chunk(const QByteArray &id, const QByteArray &body, std::optional<quint32> size = {})
{
    return id + le32(size.value_or(quint32(body.size()))) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}
// Byte rate and block size follow from the other fields: mono, 16000 Hz and 16 bits give 32000 and
// 2. The result is 16 bytes, the plain format body.
QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    return le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) + le16(channels * bits / 8)
        + le16(bits);
}
QByteArray samples(std::initializer_list<qint16> values)
{
    QByteArray b;
    for (qint16 v : values)
        b += le16(quint16(v));
    return b;
}
// The RIFF size counts "WAVE" and the chunks, not its own 8 bytes. Rows that append a data chunk
// after this call leave it too small, so they pass only if the reader doesn't stop at that size.
QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

const QByteArray monoFmt = chunk("fmt ", fmt(1, 1, 16000, 16));
} // namespace

class TestWav : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<qint16>>("expected");
        const QByteArray three = samples({1, -2, 32767});
        QTest::newRow("mono") << riff(monoFmt + chunk("data", three)) << 16000 << QList<qint16>{1, -2, 32767};
        // Each pair becomes its mean: (100 + 300) / 2 = 200. The second pair sums to -65536, which
        // no longer fits 16 bits, so the sum needs a wider type.
        QTest::newRow("stereo, mixed down") << riff(chunk("fmt ", fmt(1, 2, 22050, 16)) + chunk("data", samples({100, 300, -32768, -32768})))
                                            << 22050 << QList<qint16>{200, -32768};
        // As espeak-ng writes to a pipe, or a recorder stopped by a signal.
        QTest::newRow("streamed, size 0") << riff(monoFmt) + "data" + le32(0) + three << 16000 << QList<qint16>{1, -2, 32767};
        QTest::newRow("streamed, size unset") << riff(monoFmt) + "data" + le32(0xFFFFFFFF) + three << 16000
                                              << QList<qint16>{1, -2, 32767};
        // Promises 600 bytes where 6 follow; the samples that are there still count.
        QTest::newRow("data longer than the file") << riff(monoFmt) + "data" + le32(600) + three << 16000
                                                   << QList<qint16>{1, -2, 32767};
        // The body is 3 bytes and its pad a fourth. A reader that skips just 3 would look for the
        // next chunk one byte early.
        QTest::newRow("odd chunk before, with its pad byte") << riff(chunk("LIST", "abc") + monoFmt + chunk("data", three))
                                                             << 16000 << QList<qint16>{1, -2, 32767};
        // An 18-byte format body: the next chunk has to be found by the stated size, not by
        // assuming 16.
        QTest::newRow("longer format chunk") << riff(chunk("fmt ", fmt(1, 1, 8000, 16) + le16(0)) + chunk("data", three))
                                             << 8000 << QList<qint16>{1, -2, 32767};
        // Three bytes hold one whole sample; the odd byte is dropped, not read as half of a second
        // one.
        QTest::newRow("half a sample at the end") << riff(monoFmt) + "data" + le32(3) + samples({5}) + "x" << 16000
                                                  << QList<qint16>{5};
        // An empty data chunk is a valid clip without samples, unlike a file that has no data
        // chunk, which refuses_data() lists.
        QTest::newRow("no samples") << riff(monoFmt + chunk("data", {})) << 16000 << QList<qint16>{};
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rate);
        QFETCH(QList<qint16>, expected);
        const auto clip = wav::parse(file);
        QVERIFY(clip);
        QCOMPARE(clip->rate, rate);
        QCOMPARE(clip->samples, expected);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray data = chunk("data", samples({1, 2, 3}));
        // A file the reader takes; the rows below each spoil it or rebuild it with a fault.
        const QByteArray whole = riff(monoFmt + data);
        QTest::newRow("empty") << QByteArray();
        // Ends two letters into "WAVE".
        QTest::newRow("cut inside the header") << whole.left(10);
        QTest::newRow("not RIFF") << QByteArray("RIFX") + whole.mid(4);
        QTest::newRow("not WAVE") << whole.left(8) + "AVI " + whole.mid(12);
        QTest::newRow("no format chunk") << riff(data);
        QTest::newRow("format after the samples") << riff(data + monoFmt);
        // Keeps the chunk's header, which still says 16, and 10 bytes of body, so the file ends in
        // the middle of the byte rate.
        QTest::newRow("format chunk cut short") << riff(monoFmt.left(8 + 10));
        // What follows would pass for the missing bits per sample.
        QTest::newRow("format chunk under 16 bytes")
            << riff(chunk("fmt ", fmt(1, 1, 16000, 16).left(14)) + chunk(QByteArray("\x10\x00zz", 4), {}) + data);
        QTest::newRow("floating point") << riff(chunk("fmt ", fmt(3, 1, 16000, 32)) + data);
        QTest::newRow("8 bits") << riff(chunk("fmt ", fmt(1, 1, 16000, 8)) + data);
        QTest::newRow("24 bits") << riff(chunk("fmt ", fmt(1, 1, 16000, 24)) + data);
        // Without channels a frame is 0 bytes long and there is nothing to divide a mixed-down sum
        // by.
        QTest::newRow("no channels") << riff(chunk("fmt ", fmt(1, 0, 16000, 16)) + data);
        QTest::newRow("rate 0") << riff(chunk("fmt ", fmt(1, 1, 0, 16)) + data);
        // 2147483648 is one more than a 32-bit int holds and would come out negative in one.
        QTest::newRow("rate beyond an int") << riff(chunk("fmt ", fmt(1, 1, 0x80000000u, 16)) + data);
        QTest::newRow("no data chunk") << riff(monoFmt + chunk("LIST", "info"));
        // Only the data chunk may claim more than the file has. Here 32-bit arithmetic on the
        // offset would wrap and step backwards, so the valid data chunk behind it must not rescue
        // the file.
        QTest::newRow("chunk size past the end") << riff(monoFmt + chunk("LIST", "info", 0xFFFFFFF0u) + data);
    }
    void refuses()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!wav::parse(file));
    }

    // What the tool writes, the tests read back unchanged; a file that is not
    // there is refused like a damaged one.
    void readsWhatItWrites()
    {
        // Both ends of the 16-bit range and the values around zero, where a slip in sign or byte
        // order shows.
        const wav::Clip clip{16000, {0, 1, -1, 32767, -32768, 1234}};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav::encode(clip));
        // Closing flushes the buffered bytes, so the read below sees the whole file.
        f.close();
        const auto back = wav::read(path);
        QVERIFY(back);
        QCOMPARE(back->rate, clip.rate);
        QCOMPARE(back->samples, clip.samples);
        QVERIFY(!wav::read(dir.filePath(QStringLiteral("missing.wav"))));
    }

    // A tone below the new rate's Nyquist frequency keeps its pitch and
    // loudness, one above it is filtered out; the length follows the rates.
    void resamples_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<bool>("kept");
        QTest::newRow("espeak-ng's rate, speech") << 22050 << 16000 << 1000.0 << true;
        // The input can carry 9500 Hz, as half its rate is 11025, but the output can't. Without
        // the filter it would fold down to 16000 - 9500 = 6500 Hz.
        QTest::newRow("espeak-ng's rate, above 8 kHz") << 22050 << 16000 << 9500.0 << false;
        QTest::newRow("up, from 8 kHz") << 8000 << 16000 << 440.0 << true;
    }
    void resamples()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, hertz);
        QFETCH(bool, kept);
        // The peak of 10000 stays far from the 16-bit limits, so a filter that overshoots a little
        // doesn't clip.
        const auto tone = [](int rate, double hertz, qsizetype n) {
            wav::Clip c{rate, {}};
            for (qsizetype i = 0; i < n; ++i)
                c.samples.append(qint16(std::lround(10000 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate))));
            return c;
        };
        const wav::Clip in = tone(from, hertz, from); // one second
        const wav::Clip out = wav::resampled(in, to);
        QCOMPARE(out.rate, to);
        // The last output sample may not lie beyond the last input one: 22049 * 16000 / 22050 is
        // 15999 rounded down, and the sample at 0 makes 16000. From 8000 Hz it is 15998 + 1 =
        // 15999.
        QCOMPARE(out.samples.size(), qsizetype((from - 1) * qint64(to) / from) + 1);
        // Away from the ends, where the filter lacks its neighbours.
        double worst = 0, loudest = 0;
        // The same tone computed directly at the new rate. Comparing sample by sample catches a
        // shift in time as well as a wrong pitch or loudness.
        const wav::Clip ideal = tone(to, hertz, out.samples.size());
        // Leaves out a tenth of a second at each end, 1600 samples at 16000 Hz.
        for (qsizetype i = to / 10; i < out.samples.size() - to / 10; ++i) {
            worst = std::max(worst, std::abs(double(out.samples[i] - ideal.samples[i])));
            loudest = std::max(loudest, std::abs(double(out.samples[i])));
        }
        // A kept tone is judged by its largest error against the ideal, a filtered one by what is
        // left of it: under 300 of 10000, about 30 dB down.
        if (kept)
            QVERIFY2(worst < 150, qPrintable(QString::number(worst))); // 1.5 % of the tone
        else
            QVERIFY2(loudest < 300, qPrintable(QString::number(loudest)));
    }
};

QTEST_GUILESS_MAIN(TestWav)
#include "tst_wav.moc"
