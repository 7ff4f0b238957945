#include "sound_service.h"

#include "assets.h"
#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "platform/console.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QQmlComponent>
#include <QQmlEngine>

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
    if (!on && m_playing)
        QMetaObject::invokeMethod(m_playing, "stop");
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
    QObject *effect = effectFor(letter);
    if (!effect)
        return;
    if (m_playing && m_playing != effect)
        QMetaObject::invokeMethod(m_playing, "stop");
    m_playing = effect;
    emit playingChanged();
    // A clip not loaded yet plays as soon as it is.
    QMetaObject::invokeMethod(effect, "play");
    m_lastLetter = letter;
    m_lastSource = effect->property("source").toUrl();
    ++m_playCount;
    emit played();
}

bool SoundService::playing() const { return m_playing && m_playing->property("playing").toBool(); }

QObject *SoundService::effectFor(const QString &letter)
{
    if (QObject *effect = m_effects.value(letter))
        return effect;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || m_unavailable)
        return nullptr;
    // Made here rather than in a page: the audio module loads on this first use.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Korvalin/widgets/SoundClip.qml")));
    QObject *effect = component.createWithInitialProperties({{QStringLiteral("source"), clipUrl(letter)}});
    if (!effect) {
        m_unavailable = true;
        Console::line(QStringLiteral("No sound output: ") + component.errorString().trimmed());
        return nullptr;
    }
    effect->setParent(this);
    connect(effect, SIGNAL(playingChanged()), this, SIGNAL(playingChanged()));
    m_effects.insert(letter, effect);
    return effect;
}
