/*
 * Decides whether a press is heard and plays its clip. The setting is read asynchronously from the
 * learner's record; until it is known, play() and playWord() leave their request in m_waiting for
 * settingRead() to take up. m_reading numbers the reads, and an answer with an outdated number is
 * dropped. Once sound is known to be on, both methods go through playClip(), which gets the
 * samples from clipOf() and creates the player on first use.
 */
#include "sound_service.h"

#include "assets.h"
#include "audio/clip_player.h"
#include "game/vowel_signs.h"
#include "game/word_list.h"
#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <algorithm>

SoundService::SoundService(QObject *parent) : QObject(parent)
{
    // "Ton" is read once the event loop turns, unless a test's record came first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // setOn() raises m_reading too, so a choice made before the event loop turns is not
            // read over.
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

// m_record is a QPointer: when the record it names is deleted it turns null, and learnerRecord()
// is used again.
LearnerRecord &SoundService::record() const { return m_record ? *m_record : learnerRecord(); }

void SoundService::readSetting()
{
    // If read 1 is under way when setRecord() starts read 2, the answer to 1 finds m_reading at 2
    // and is ignored.
    const quint64 reading = ++m_reading;
    Tasks::start(
        record().setting(RecordSettings::sound), this,
        [this, reading](bool on) {
            if (reading == m_reading)
                settingRead(on);
        },
        // The record reports its own problems; sound stays as it is.
        [this, reading](const QString &) {
            // Passing the current value changes nothing but still marks the setting as known, so a
            // waiting press is not held back by a failed read.
            if (reading == m_reading)
                settingRead(m_on);
        });
}

void SoundService::settingRead(bool on)
{
    // Must come before the replay below, or play() would only put the request back in m_waiting.
    m_known = true;
    if (on != m_on) {
        m_on = on;
        emit onChanged();
    }
    if (!m_waiting.isEmpty()) {
        const QString waiting = std::exchange(m_waiting, QString());
        // Both methods check m_on again, so a waiting request is dropped when the record says off.
        m_waitingWord ? playWord(waiting) : play(waiting);
    }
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
    // The new value is already in effect and announced when the write is handed over.
    record().inBackground(record().setSetting(RecordSettings::sound, on));
}

QString SoundService::buttonName(const QString &letter)
{
    return QStringLiteral("Aussprache von %1 anhören").arg(Hebrew::letterName(letter));
}

QUrl SoundService::clipUrl(const QString &letter)
{
    const QString path = Pronunciation::clipPath(letter);
    // An empty path would otherwise resolve to the asset folder itself.
    return path.isEmpty() ? QUrl() : Assets::url(path);
}

QString SoundService::wordButtonName(const QString &transcription)
{
    return QStringLiteral("Wort „%1“ anhören").arg(transcription);
}

QString SoundService::syllableButtonName(const QString &transcription)
{
    return QStringLiteral("Silbe „%1“ anhören").arg(transcription);
}

QUrl SoundService::wordClipUrl(const QString &pointed)
{
    const QString path = Pronunciation::wordClipPath(pointed);
    return path.isEmpty() ? QUrl() : Assets::url(path);
}

void SoundService::play(const QString &letter)
{
    // A letter with a vowel point is more than one UTF-16 unit and is turned away too.
    if (letter.size() != 1 || !Hebrew::letters.contains(letter))
        return;
    if (!m_known) {
        // There is room for one request, so a later press replaces an earlier one.
        m_waiting = letter;
        m_waitingWord = false;
        return;
    }
    if (m_on)
        playClip(Pronunciation::clipPath(letter), letter, {});
}

void SoundService::playWord(const QString &pointed)
{
    // Only the course's own texts: their clips are the ones the build made.
    const auto &words = WordList::course();
    const auto &signs = VowelSigns::course();
    if (pointed.isEmpty()
        || (std::none_of(words.cbegin(), words.cend(), [&](const Word &w) { return w.pointed == pointed; })
            && std::none_of(signs.cbegin(), signs.cend(), [&](const VowelSign &s) { return s.example == pointed; })))
        return;
    if (!m_known) {
        m_waiting = pointed;
        m_waitingWord = true;
        return;
    }
    if (m_on)
        playClip(Pronunciation::wordClipPath(pointed), {}, pointed);
}

void SoundService::playClip(const QString &path, const QString &letter, const QString &word)
{
    const QByteArray pcm = clipOf(path);
    // Without samples the last letter, word, source and count stay as they were.
    if (pcm.isEmpty())
        return;
    if (!m_player) {
        m_player = new ClipPlayer(this);
        connect(m_player, &ClipPlayer::playingChanged, this, &SoundService::playingChanged);
    }
    // Without a sound output the press is silent; the next one tries again.
    m_player->play(pcm);
    // All of these are set before played(), their notify signal, so bindings read matching values.
    m_lastLetter = letter;
    m_lastWord = word;
    m_lastSource = Assets::url(path);
    ++m_playCount;
    emit played();
}

bool SoundService::playing() const { return m_player && m_player->playing(); }

QByteArray SoundService::clipOf(const QString &path)
{
    // Failures are kept as empty arrays too, so an unreadable clip is not tried again.
    auto known = m_clips.constFind(path);
    if (known != m_clips.cend())
        return *known;
    QByteArray pcm;
    try {
        // readAsset() gets the path with "assets/", which Assets::url() is given without. Data
        // that is no usable WAV also ends up empty.
        pcm = ClipPlayer::pcmOfWav(Platform::readAsset(QStringLiteral("assets/") + path)).value_or(QByteArray());
    } catch (const KorvalinError &) {
        // A clip missing from the installation: that letter or word stays silent.
    }
    m_clips.insert(path, pcm);
    return pcm;
}
