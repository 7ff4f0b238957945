#include "sound_service.h"

#include "assets.h"
#include "audio/clip_player.h"
#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

SoundService::SoundService(QObject *parent) : QObject(parent)
{
    // "Ton" is read once the event loop turns, unless a test's record came first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reading == 0)
                readSetting();
        },
        Qt::QueuedConnection);
}

void SoundService::setRecord(LearnerRecord *record)
{
    m_record = record;
    readSetting();
}

LearnerRecord &SoundService::record() const { return m_record ? *m_record : learnerRecord(); }

void SoundService::readSetting()
{
    const quint64 reading = ++m_reading;
    Tasks::start(
        record().setting(RecordSettings::sound), this,
        [this, reading](bool on) {
            if (reading == m_reading)
                settingRead(on);
        },
        // The record reports its own problems; sound stays as it is.
        [this, reading](const QString &) {
            if (reading == m_reading)
                settingRead(m_on);
        });
}

void SoundService::settingRead(bool on)
{
    m_known = true;
    if (on != m_on) {
        m_on = on;
        emit onChanged();
    }
    if (!m_waiting.isEmpty())
        play(std::exchange(m_waiting, QString()));
}

void SoundService::setOn(bool on)
{
    m_known = true;
    ++m_reading; // what the learner chose wins over a read still under way
    if (on == m_on)
        return;
    m_on = on;
    if (!on && m_player)
        m_player->stop();
    emit onChanged();
    record().inBackground(record().setSetting(RecordSettings::sound, on));
}

QString SoundService::buttonName(const QString &letter)
{
    return QStringLiteral("Aussprache von %1 anhören").arg(Hebrew::letterName(letter));
}

QUrl SoundService::clipUrl(const QString &letter)
{
    const QString path = Pronunciation::clipPath(letter);
    return path.isEmpty() ? QUrl() : Assets::url(path);
}

void SoundService::play(const QString &letter)
{
    if (letter.size() != 1 || !Hebrew::letters.contains(letter))
        return;
    if (!m_known) {
        m_waiting = letter;
        return;
    }
    if (!m_on)
        return;
    const QByteArray pcm = clipOf(letter);
    if (pcm.isEmpty())
        return;
    if (!m_player) {
        m_player = new ClipPlayer(this);
        connect(m_player, &ClipPlayer::playingChanged, this, &SoundService::playingChanged);
    }
    // Without a sound output the press is silent; the next one tries again.
    m_player->play(pcm);
    m_lastLetter = letter;
    m_lastSource = clipUrl(letter);
    ++m_playCount;
    emit played();
}

bool SoundService::playing() const { return m_player && m_player->playing(); }

QByteArray SoundService::clipOf(const QString &letter)
{
    auto known = m_clips.constFind(letter);
    if (known != m_clips.cend())
        return *known;
    QByteArray pcm;
    try {
        pcm = ClipPlayer::pcmOfWav(Platform::readAsset(QStringLiteral("assets/") + Pronunciation::clipPath(letter)))
                  .value_or(QByteArray());
    } catch (const KorvalinError &) {
        // A clip missing from the installation: that letter stays silent.
    }
    m_clips.insert(letter, pcm);
    return pcm;
}
