#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ClipPlayer;
class LearnerRecord;

// What the course speaks, for every page: whether sound is on ("Ton", kept in
// the learner's record), and playing a letter's name, a word of the list or a
// vowel sign's example syllable. The sound server is first contacted when the
// first clip is wanted; each clip is read when it is first wanted and kept. Every press plays the name from its start, also during
// playback and after the sound server went away and came back (clip_player.h).
class SoundService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON

    // "Ton". True until the record says otherwise.
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    // The letter or the word asked for last (the other one empty), and how
    // many clips were started (tests).
    Q_PROPERTY(QString lastLetter READ lastLetter NOTIFY played)
    Q_PROPERTY(QString lastWord READ lastWord NOTIFY played)
    Q_PROPERTY(QUrl lastSource READ lastSource NOTIFY played)
    Q_PROPERTY(int playCount READ playCount NOTIFY played)
    // A clip is being played.
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)

public:
    explicit SoundService(QObject *parent = nullptr);

    // Tests: a record of their own; reads "Ton" from it again.
    void setRecord(LearnerRecord *record);

    bool on() const { return m_on; }
    void setOn(bool on);
    QString lastLetter() const { return m_lastLetter; }
    QString lastWord() const { return m_lastWord; }
    QUrl lastSource() const { return m_lastSource; }
    int playCount() const { return m_playCount; }
    bool playing() const;
    static QString buttonText() { return QStringLiteral("Aussprache anhören"); }

    // Plays the letter's name, stopping one still playing; nothing while
    // sound is off or for anything that is not one of the 27 letters.
    Q_INVOKABLE void play(const QString &letter);
    // What a screen reader calls the button: "Aussprache von Aleph anhören".
    Q_INVOKABLE static QString buttonName(const QString &letter);
    Q_INVOKABLE static QUrl clipUrl(const QString &letter);

    // Plays a word of the list or a vowel sign's example syllable, by its
    // pointed spelling, like a letter; nothing for any other text.
    Q_INVOKABLE void playWord(const QString &pointed);
    // What a screen reader calls a word's button: "Wort „dag“ anhören", and
    // a syllable's: "Silbe „ba“ anhören".
    Q_INVOKABLE static QString wordButtonName(const QString &transcription);
    Q_INVOKABLE static QString syllableButtonName(const QString &transcription);
    // The clip's address for a spelling (whether or not it is one of ours).
    Q_INVOKABLE static QUrl wordClipUrl(const QString &pointed);

signals:
    void onChanged();
    void played();
    void playingChanged();

private:
    LearnerRecord &record() const;
    void readSetting();
    void settingRead(bool on);
    // Plays the clip at `path` (under the asset folder) for `letter` or `word`.
    void playClip(const QString &path, const QString &letter, const QString &word);
    // The clip's samples; empty when it cannot be read.
    QByteArray clipOf(const QString &path);

    QPointer<LearnerRecord> m_record;
    bool m_on = true;
    bool m_known = false;   // "Ton" has been read from the record
    QString m_waiting;      // asked for before that: a letter, or a word
    bool m_waitingWord = false;
    quint64 m_reading = 0;
    QHash<QString, QByteArray> m_clips; // by path
    ClipPlayer *m_player = nullptr;
    QString m_lastLetter;
    QString m_lastWord;
    QUrl m_lastSource;
    int m_playCount = 0;
};
