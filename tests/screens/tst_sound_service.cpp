// The sound service's setting "Ton": on by default, kept in the learner's
// record, and while off no clip is asked for; every letter's clip is one the
// player takes, and anything else is refused rather than played as noise; a
// word or an example syllable plays its clip, any other text nothing.
#include "support/fixture.h"

#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "audio/clip_player.h"
#include "widgets/sound_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// A WAV file: the format chunk's fields, then `extra` chunks, then the data.
QByteArray wav(quint16 encoding, quint16 channels, quint32 rate, quint16 bits, const QByteArray &data,
               const QByteArray &extra = {})
{
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    const QByteArray fmt = u16(encoding) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8)
                           + u16(channels * bits / 8) + u16(bits);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + u32(16) + fmt + extra + QByteArray("data")
                            + u32(quint32(data.size())) + data;
    return "RIFF" + u32(quint32(body.size())) + body;
}
} // namespace

class TestSoundService : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void tonIsKeptInTheRecord()
    {
        LearnerRecord record(dir.filePath("record.db"));
        {
            SoundService sound;
            sound.setRecord(&record);
            QVERIFY(sound.on());
            sound.setOn(false);
            QVERIFY(!sound.on());
            // Off: nothing is asked for, nor anything that is no letter.
            sound.play(QStringLiteral("א"));
            sound.play(QStringLiteral("x"));
            QCOMPARE(sound.playCount(), 0);
        }
        SoundService again;
        again.setRecord(&record);
        QTRY_VERIFY(!again.on());
        again.setOn(true);
        QCOMPARE(Tasks::runBlocking(record.setting(RecordSettings::sound)), true);
        // Anything else stored reads as the default, on.
        Tasks::runBlocking(record.setSetting(QString(RecordSettings::sound.key), QStringLiteral("vielleicht")));
        QCOMPARE(Tasks::runBlocking(record.setting(RecordSettings::sound)), true);
        Tasks::runBlocking(record.setSetting(QString(RecordSettings::sound.key), QStringLiteral("0")));
        QCOMPARE(Tasks::runBlocking(record.setting(RecordSettings::sound)), false);
    }

    void everyLetterHasAClip()
    {
        for (const QChar c : Hebrew::letters) {
            const QString letter(c);
            QFile file(Fixture::assetFolder() + u'/' + Pronunciation::clipPath(letter));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const auto pcm = ClipPlayer::pcmOfWav(file.readAll());
            QVERIFY2(pcm, qPrintable(letter));
            // A spoken name: more than a click, less than a sentence.
            const double seconds = double(pcm->size()) / 2 / Pronunciation::sampleRate;
            QVERIFY2(seconds > 0.2 && seconds < 3, qPrintable(letter));
        }
    }

    void clipFormats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("samples"); // -1: refused
        const QByteArray four(8, 'x');
        const int rate = Pronunciation::sampleRate;
        QTest::newRow("ours") << wav(1, 1, rate, 16, four) << 4;
        // A chunk before the data (espeak-ng writes none, other tools do).
        QTest::newRow("list chunk first") << wav(1, 1, rate, 16, four, QByteArray("LIST\4\0\0\0abc\0", 12)) << 4;
        QTest::newRow("stereo") << wav(1, 2, rate, 16, four) << -1;
        QTest::newRow("other rate") << wav(1, 1, 44100, 16, four) << -1;
        QTest::newRow("8 bit") << wav(1, 1, rate, 8, four) << -1;
        QTest::newRow("float") << wav(3, 1, rate, 16, four) << -1;
        QTest::newRow("no samples") << wav(1, 1, rate, 16, {}) << -1;
        QTest::newRow("cut short") << wav(1, 1, rate, 16, four).chopped(3) << -1;
        QTest::newRow("not a wav") << QByteArray("ID3\x04 an mp3 file") << -1;
    }

    void clipFormats()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, samples);
        const auto pcm = ClipPlayer::pcmOfWav(file);
        QCOMPARE(pcm ? int(pcm->size() / 2) : -1, samples);
    }

    // A word of the list and a vowel sign's example syllable play their own
    // clip, read when first wanted; any other text plays nothing.
    void playWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plays");
        QTest::newRow("word") << QStringLiteral("דָּג") << true;
        QTest::newRow("two words") << QStringLiteral("בֹּקֶר טוֹב") << true;
        QTest::newRow("syllable") << QStringLiteral("בּוּ") << true;
        QTest::newRow("the Dagesch's three syllables") << QStringLiteral("בָּ כָּ פָּ") << true;
        QTest::newRow("plain spelling of a word") << QStringLiteral("דג") << false;
        QTest::newRow("not in the list") << QStringLiteral("דָּגִים") << false;
        QTest::newRow("a letter") << QStringLiteral("א") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void playWord()
    {
        QFETCH(QString, text);
        QFETCH(bool, plays);
        LearnerRecord record(dir.filePath(QTest::currentDataTag() + QStringLiteral(".db")));
        SoundService sound;
        sound.setRecord(&record);
        // A letter first: once it has played, "Ton" is known.
        sound.play(QStringLiteral("ב"));
        QTRY_COMPARE(sound.playCount(), 1);
        sound.playWord(text);
        QCOMPARE(sound.playCount(), plays ? 2 : 1);
        QCOMPARE(sound.lastWord(), plays ? text : QString());
        QCOMPARE(sound.lastLetter(), plays ? QString() : QStringLiteral("ב"));
        QCOMPARE(sound.lastSource(), plays ? SoundService::wordClipUrl(text) : SoundService::clipUrl(QStringLiteral("ב")));
        if (plays) {
            QVERIFY(sound.lastSource().toString().contains(QStringLiteral("/sounds/words/")));
            sound.setOn(false);
            sound.playWord(text);
            QCOMPARE(sound.playCount(), 2);
        }
    }

    // Asked for before "Ton" is read from the record, the word plays once it is.
    void aWordAskedForEarlyPlaysOnceTonIsKnown()
    {
        LearnerRecord record(dir.filePath("early.db"));
        SoundService sound;
        sound.setRecord(&record);
        sound.playWord(QStringLiteral("גַּג"));
        QTRY_COMPARE(sound.playCount(), 1);
        QCOMPARE(sound.lastWord(), QStringLiteral("גַּג"));
    }

    void namesAndClips()
    {
        QCOMPARE(SoundService::buttonName(QStringLiteral("ש")), QStringLiteral("Aussprache von Schin anhören"));
        QVERIFY(SoundService::clipUrl(QStringLiteral("ש")).toString().endsWith(QStringLiteral("sounds/05e9.wav")));
        QVERIFY(SoundService::clipUrl(QStringLiteral("ab")).isEmpty());
        QCOMPARE(SoundService::wordButtonName(QStringLiteral("dag")), QStringLiteral("Wort „dag“ anhören"));
        QCOMPARE(SoundService::syllableButtonName(QStringLiteral("ba")), QStringLiteral("Silbe „ba“ anhören"));
    }
};

QTEST_GUILESS_MAIN(TestSoundService)
#include "tst_sound_service.moc"
