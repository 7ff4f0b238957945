// The letters' spoken names as the build made them: one clip per letter,
// in the format the program plays, of a name's length, each its own.
#include "globals/hebrew.h"
#include "globals/pronunciation.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

class TestPronunciation : public QObject
{
    Q_OBJECT

private slots:
    void everyLetterHasItsClip()
    {
        const QDir assets(QStringLiteral(KORVALIN_ASSET_DIR));
        QHash<QByteArray, QString> seen; // sound -> letter
        qint64 total = 0;
        for (const QChar c : Hebrew::letters) {
            const QString letter(c);
            const QString path = Pronunciation::clipPath(letter);
            QFile file(assets.filePath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray b = file.readAll();
            total += b.size();
            // The canonical header: PCM, mono, 16 kHz, 16 bit, then the data.
            QVERIFY2(b.size() > 44 && b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ", qPrintable(path));
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 20), quint16(1));
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 22), quint16(1));
            QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 24), quint32(Pronunciation::sampleRate));
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 34), quint16(16));
            QCOMPARE(b.mid(36, 4), QByteArray("data"));
            const quint32 data = qFromLittleEndian<quint32>(b.constData() + 40);
            QCOMPARE(qsizetype(data) + 44, b.size());
            const double seconds = data / 2.0 / Pronunciation::sampleRate;
            QVERIFY2(seconds >= 0.3 && seconds <= 1.5, qPrintable(path + QStringLiteral(": %1 s").arg(seconds)));
            // A short silence before (it is part of the delay after a press),
            // a longer one after (what a sound output drops on stopping), the
            // name at a fair loudness between.
            int first = -1, last = -1, peak = 0;
            for (quint32 i = 0; i < data / 2; ++i) {
                const int s = std::abs(int(qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i)));
                if (s > 100) {
                    last = int(i);
                    if (first < 0)
                        first = int(i);
                }
                peak = std::max(peak, s);
            }
            const double leadIn = double(first) / Pronunciation::sampleRate;
            const double trailing = double(data / 2 - 1 - last) / Pronunciation::sampleRate;
            QVERIFY2(leadIn >= 0.03 && leadIn <= 0.08, qPrintable(path + QStringLiteral(": lead-in %1 s").arg(leadIn)));
            QVERIFY2(trailing >= 0.3, qPrintable(path + QStringLiteral(": %1 s of silence at the end").arg(trailing)));
            QVERIFY2(peak > 8000, qPrintable(path + QStringLiteral(": peak %1").arg(peak)));
            const QByteArray sound = b.mid(44);
            QVERIFY2(!seen.contains(sound), qPrintable(letter + QStringLiteral(" sounds like ") + seen.value(sound)));
            seen.insert(sound, letter);
        }
        QVERIFY2(total < 1000 * 1000, qPrintable(QStringLiteral("%1 bytes").arg(total)));
    }

    void clipPathNamesTheCodePoint()
    {
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("א")), QStringLiteral("sounds/05d0.wav"));
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("ץ")), QStringLiteral("sounds/05e5.wav"));
        QCOMPARE(Pronunciation::clipPath(QString()), QString());
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("אב")), QString());
    }
};

QTEST_GUILESS_MAIN(TestPronunciation)
#include "tst_pronunciation.moc"
