#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <optional>

class QAudioSink;
class ClipStream;

// Plays the spoken names: 16-bit mono PCM at Pronunciation::sampleRate,
// through one QAudioSink of our own rather than Qt 6.4's SoundEffect. That
// one, once in its Error status (the sound server went away for a moment),
// turns every later play() into a silent no-op; and it opens a new stream
// for every press, which on PulseAudio fell silent for good after four or
// five presses (so did a sink of ours used that way). Here one stream stays
// open while the learner presses: it plays silence between the clips, and a
// press hands it the new clip at once, so the name starts again after no
// more than the stream's short buffer. It is closed only after a while of
// silence; a sink that failed, or whose device is no longer the default, is
// made anew for the next clip, so the sound comes back with the server.
class ClipPlayer : public QObject
{
    Q_OBJECT

public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;

    // The samples of a WAV file in the format above; nothing for any other.
    static std::optional<QByteArray> pcmOfWav(const QByteArray &wav);

    // Plays `pcm` from its start, cutting short a clip still playing. False
    // when no sound output could be opened: then nothing plays.
    bool play(const QByteArray &pcm);
    void stop();
    // From play() until the whole clip is handed to the sound server.
    bool playing() const { return m_playing; }

signals:
    void playingChanged();

private:
    QAudioSink *sink();
    void dropSink();
    void setPlaying(bool playing);

    QAudioSink *m_sink = nullptr;
    QByteArray m_deviceId;
    bool m_failed = false; // the sink could not play: make a new one next time
    ClipStream *m_stream = nullptr;
    QTimer m_idle;         // closes the stream after a while of silence
    bool m_playing = false;
};
