/*
 * Plays PCM clips through one audio sink that reads from a ClipStream. play() obtains a usable
 * sink, puts the clip into the stream and starts the sink only if it is stopped; the stream then
 * delivers the clip followed by silence. Reading the clip's last byte turns the playing flag off,
 * and an idle timer later stops the sink. A failure is kept in m_failed, which makes the next
 * sink() call replace the sink.
 */
#include "clip_player.h"

#include "globals/pronunciation.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <cstring>

namespace {
QAudioFormat clipFormat()
{
    QAudioFormat format;
    format.setSampleRate(Pronunciation::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The stream's buffer: what plays before a new clip once it is handed over.
constexpr int bufferMs = 80;
// Silence after which the stream is closed, so that an idle program keeps
// no sound device awake.
constexpr int idleMs = 10000;
} // namespace

// The sink's source: the current clip, then silence for as long as it is read.
class ClipStream : public QIODevice
{
    Q_OBJECT

public:
    // Unbuffered: QIODevice would otherwise read ahead 16 KB (half a second)
    // and play that before a new clip.
    explicit ClipStream(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    void setClip(const QByteArray &pcm)
    {
        m_clip = pcm;
        m_at = 0;
    }
    bool isSequential() const override { return true; }
    // A constant, whatever is left of the clip, because readData can fill any request with
    // silence.
    qint64 bytesAvailable() const override { return 1 << 20; }

signals:
    void clipHandedOver();

protected:
    qint64 readData(char *data, qint64 len) override
    {
        // With 100 bytes of the clip left and 400 requested, 100 are copied, 300 are zeroed and
        // 400 returned. Later reads find nothing left and give pure silence, so clipHandedOver is
        // emitted once per clip.
        const qint64 fromClip = qMin(len, qint64(m_clip.size()) - m_at);
        if (fromClip > 0) {
            std::memcpy(data, m_clip.constData() + m_at, size_t(fromClip));
            m_at += fromClip;
            if (m_at == m_clip.size())
                emit clipHandedOver();
        }
        const qint64 done = qMax<qint64>(fromClip, 0);
        std::memset(data + done, 0, size_t(len - done));
        return len;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_clip;
    qint64 m_at = 0;
};

ClipPlayer::ClipPlayer(QObject *parent) : QObject(parent), m_stream(new ClipStream(this))
{
    connect(m_stream, &ClipStream::clipHandedOver, this, [this] { setPlaying(false); });
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_sink)
            m_sink->stop();
    });
}

ClipPlayer::~ClipPlayer()
{
    // The sink reads from m_stream, and both are children deleted by the QObject destructor, so
    // reading ends before either goes.
    if (m_sink)
        m_sink->stop();
}

std::optional<QByteArray> ClipPlayer::pcmOfWav(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool formatFits = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        // Compared with the bytes that remain, so a chunk claiming more than the file holds is
        // refused before anything is read from it.
        if (qsizetype(size) > wav.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16)
                return std::nullopt;
            const char *f = wav.constData() + body;
            formatFits = qFromLittleEndian<quint16>(f) == 1 // integer PCM
                         && qFromLittleEndian<quint16>(f + 2) == 1
                         && qFromLittleEndian<quint32>(f + 4) == quint32(Pronunciation::sampleRate)
                         && qFromLittleEndian<quint16>(f + 14) == 16;
        } else if (id == "data") {
            // The format chunk must have come first and fitted, and 16-bit samples need an even,
            // nonzero byte count.
            if (!formatFits || size % 2 != 0 || size == 0)
                return std::nullopt;
            return wav.mid(body, size);
        }
        // Chunks are padded to even length: a size of 5 advances by 6 beyond the chunk's header.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

QAudioSink *ClipPlayer::sink()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (m_sink && (m_failed || device.id() != m_deviceId))
        dropSink();
    if (!m_sink && !device.isNull()) {
        m_sink = new QAudioSink(device, clipFormat(), this);
        m_sink->setBufferSize(clipFormat().bytesForDuration(bufferMs * 1000));
        m_deviceId = device.id();
        m_failed = false;
        // Comparing with m_sink ignores a sink already replaced. A stop without an error, as from
        // the idle timer, leaves the sink usable for a restart.
        connect(m_sink, &QAudioSink::stateChanged, this, [this, s = m_sink](QAudio::State state) {
            // The server went away meanwhile.
            if (s == m_sink && state == QAudio::StoppedState && s->error() != QAudio::NoError) {
                m_failed = true;
                setPlaying(false);
            }
        });
    }
    return m_sink;
}

void ClipPlayer::dropSink()
{
    QAudioSink *old = std::exchange(m_sink, nullptr);
    // Disconnected before stop(), so that the old sink's last state change does not reach this
    // player.
    old->disconnect(this);
    old->stop();
    // Its destructor turns the event loop: not inside a press.
    old->deleteLater();
}

bool ClipPlayer::play(const QByteArray &pcm)
{
    QAudioSink *out = sink();
    if (!out) {
        setPlaying(false);
        return false;
    }
    // Set before start(), so that the sink's first read already gets the clip. A sink still
    // running picks it up at its next read.
    m_stream->setClip(pcm);
    if (out->state() == QAudio::StoppedState) {
        out->start(m_stream);
        if (out->error() != QAudio::NoError || out->state() == QAudio::StoppedState) {
            m_failed = true;
            setPlaying(false);
            return false;
        }
    }
    // Restarts the countdown at each successful play, counted from here and not from the clip's
    // end.
    m_idle.start();
    setPlaying(true);
    return true;
}

void ClipPlayer::stop()
{
    // An empty clip leaves the stream open and silent. It never emits clipHandedOver, so the flag
    // is cleared directly.
    m_stream->setClip({});
    setPlaying(false);
}

void ClipPlayer::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

#include "clip_player.moc"
