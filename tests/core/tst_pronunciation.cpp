// The spoken clips as the build made them: one per letter, in the format the
// program plays, of a name's length, each its own; one per word and example
// syllable, and no other in their folder.
#include "game/vowel_signs.h"
#include "support/fixture.h"
#include "game/word_list.h"
#include "globals/hebrew.h"
#include "globals/pronunciation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

class TestPronunciation : public QObject
{
    Q_OBJECT

private slots:
    void everyLetterHasItsClip()
    {
        const QDir assets(Fixture::assetFolder());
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

    // Every word and example syllable has its clip: the format, a short
    // lead-in, a fair loudness, a word's length, and no silence after the
    // sound beyond its fading end (the player plays silence after a clip).
    void everyWordAndSyllableHasItsClip()
    {
        QStringList texts;
        for (const Word &w : WordList::course())
            texts.append(w.pointed);
        for (const VowelSign &s : VowelSigns::course())
            texts.append(s.example);
        texts.removeDuplicates();
        QVERIFY(texts.size() >= 200);
        const QDir assets(Fixture::assetFolder());
        QSet<QString> names;
        qint64 total = 0;
        double sound = 0;
        const double rate = Pronunciation::sampleRate;
        for (const QString &text : std::as_const(texts)) {
            const QString path = Pronunciation::wordClipPath(text);
            names.insert(QFileInfo(path).fileName());
            QFile file(assets.filePath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(text + u' ' + path));
            const QByteArray b = file.readAll();
            total += b.size();
            QVERIFY2(b.size() > 44 && b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ", qPrintable(text));
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 22), quint16(1));
            QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 24), quint32(Pronunciation::sampleRate));
            const quint32 data = qFromLittleEndian<quint32>(b.constData() + 40);
            QCOMPARE(qsizetype(data) + 44, b.size());
            const int count = int(data / 2);
            int first = -1, last = -1, peak = 0;
            for (int i = 0; i < count; ++i) {
                const int s = std::abs(int(qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i)));
                if (s > 100) {
                    last = i;
                    if (first < 0)
                        first = i;
                }
                peak = std::max(peak, s);
            }
            const QString what = text + QStringLiteral(": lead-in %1 s, %2 s after the sound, %3 s in all, peak %4")
                                            .arg(first / rate).arg((count - 1 - last) / rate).arg(count / rate).arg(peak);
            QVERIFY2(first / rate >= 0.03 && first / rate <= 0.08, qPrintable(what));
            QVERIFY2((count - 1 - last) / rate <= 0.05, qPrintable(what));
            QVERIFY2(count / rate >= 0.15 && count / rate <= 4, qPrintable(what));
            QVERIFY2(peak > 8000, qPrintable(what));
            sound += count / rate;
        }
        // Nothing else in the folder, which is installed whole.
        const QStringList present = QDir(assets.filePath(QStringLiteral("sounds/words"))).entryList(QDir::Files);
        QCOMPARE(QSet<QString>(present.cbegin(), present.cend()), names);
        qInfo("%lld word and syllable clips, %.2f MB, %.1f s of sound", qlonglong(texts.size()), total / 1e6, sound);
        QVERIFY2(total <= 10 * 1000 * 1000, qPrintable(QStringLiteral("%1 bytes").arg(total)));
    }

    void clipPathNamesTheCodePoint()
    {
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("א")), QStringLiteral("sounds/05d0.wav"));
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("ץ")), QStringLiteral("sounds/05e5.wav"));
        QCOMPARE(Pronunciation::clipPath(QString()), QString());
        QCOMPARE(Pronunciation::clipPath(QStringLiteral("אב")), QString());
    }

    // A word's clip is named by its spelling alone, however its marks were
    // ordered, and every spelling by its own name.
    void wordClipPathNamesTheSpelling()
    {
        const QString dag = QStringLiteral("דָּג"); // Dalet, Kamatz, Dagesch, Gimel: NFC
        const QString path = Pronunciation::wordClipPath(dag);
        QVERIFY2(QRegularExpression(QStringLiteral("^sounds/words/[0-9a-f]{16}\\.wav$")).match(path).hasMatch(),
                 qPrintable(path));
        const QString marksSwapped = QString(dag).replace(QStringLiteral("\u05B8\u05BC"), QStringLiteral("\u05BC\u05B8"));
        QVERIFY(marksSwapped != dag);
        QCOMPARE(Pronunciation::wordClipPath(marksSwapped), path);
        QVERIFY(Pronunciation::wordClipPath(QStringLiteral("דַּג")) != path);
        QCOMPARE(Pronunciation::wordClipPath(QString()), QString());
    }
};

QTEST_GUILESS_MAIN(TestPronunciation)
#include "tst_pronunciation.moc"
