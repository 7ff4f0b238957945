// The sound service's setting "Ton": on by default, kept in the learner's
// record, and while off no clip is asked for.
#include "widgets/sound_service.h"

#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QTemporaryDir>
#include <QTest>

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

    void namesAndClips()
    {
        QCOMPARE(SoundService::buttonName(QStringLiteral("ש")), QStringLiteral("Aussprache von Schin anhören"));
        QVERIFY(SoundService::clipUrl(QStringLiteral("ש")).toString().endsWith(QStringLiteral("sounds/05e9.wav")));
        QVERIFY(SoundService::clipUrl(QStringLiteral("ab")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSoundService)
#include "tst_sound_service.moc"
