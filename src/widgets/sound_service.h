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

// The letters' spoken names, for every page: whether sound is on ("Ton", kept
// in the learner's record) and playing a letter's clip. The sound server is
// first contacted when the first clip is wanted; each letter's clip is read
// once and kept. Every press plays the name from its start, also during
// playback and after the sound server went away and came back (clip_player.h).
class SoundService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON

    // "Ton". True until the record says otherwise.
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    // The letter asked for last, and how many clips were started (tests).
    Q_PROPERTY(QString lastLetter READ lastLetter NOTIFY played)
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

signals:
    void onChanged();
    void played();
    void playingChanged();

private:
    LearnerRecord &record() const;
    void readSetting();
    void settingRead(bool on);
    // The letter's samples; empty when its clip cannot be read.
    QByteArray clipOf(const QString &letter);

    QPointer<LearnerRecord> m_record;
    bool m_on = true;
    bool m_known = false;   // "Ton" has been read from the record
    QString m_waiting;      // asked for before that
    quint64 m_reading = 0;
    QHash<QString, QByteArray> m_clips;
    ClipPlayer *m_player = nullptr;
    QString m_lastLetter;
    QUrl m_lastSource;
    int m_playCount = 0;
};
