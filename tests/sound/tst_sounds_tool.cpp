// korvalin-sounds speaking words and syllables, as a process on small tables:
// the clips it writes and names by spelling, the same bytes however many
// espeak-ng run at once, and the tables it refuses with the line at fault.
#include "globals/pronunciation.h"
#include "wav.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Folders of this clone and build, from the build.
extern const char KORVALIN_SOUNDS_TOOL[];
extern const char KORVALIN_ESPEAK[];

namespace {
const QString tool = QString::fromUtf8(KORVALIN_SOUNDS_TOOL);
const QString espeak = QString::fromUtf8(KORVALIN_ESPEAK);

// words.tsv's columns: lesson, pointed, plain, German, transcription, phonemes, signs.
QString wordRow(const QString &pointed, const QString &phonemes)
{
    return QStringLiteral("1\t%1\tx\tdas Wort\tx\t%2\tKamatz\n").arg(pointed, phonemes);
}
// vowel_signs.tsv's: name, example, sound, transcription, phonemes.
QString syllableRow(const QString &example, const QString &phonemes)
{
    return QStringLiteral("Kamatz\t%1\ta\tba\t%2\n").arg(example, phonemes);
}

struct Run
{
    int exitCode = -1;
    QString output; // standard output and error
};

Run runTool(const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, arguments);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

void write(const QString &path, const QString &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# a comment line\n" + text.toUtf8());
}
} // namespace

class TestSoundsTool : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Runs the tool on these tables into `out`; the tables go beside it.
    Run speak(const QString &words, const QString &syllables, const QString &out, int jobs = 3)
    {
        write(dir.filePath("words.tsv"), words);
        write(dir.filePath("syllables.tsv"), syllables);
        return runTool({"--espeak", espeak, "--words", dir.filePath("words.tsv"), "--syllables",
                        dir.filePath("syllables.tsv"), "--out", out, "--jobs", QString::number(jobs)});
    }

    // The file of a spelling's clip under `out` (a sounds folder).
    static QString clipFile(const QString &out, const QString &pointed)
    {
        return QDir(out).filePath(Pronunciation::wordClipPath(pointed).mid(QStringLiteral("sounds/").size()));
    }

private slots:
    // Each spelling its clip, a syllable that is also a word once, nothing
    // else left in the folder; again with one espeak-ng and with four, byte
    // for byte the same.
    void speaksEveryWordAndSyllable()
    {
        const QString words = wordRow(QStringLiteral("דָּג"), QStringLiteral("d'ag"))
                              + wordRow(QStringLiteral("בָּ"), QStringLiteral("b'a"));
        const QString syllables = syllableRow(QStringLiteral("בָּ"), QStringLiteral("b'a"))
                                  + syllableRow(QStringLiteral("גַּ"), QStringLiteral("g'a"));
        const QString one = dir.filePath("one"), four = dir.filePath("four");
        QVERIFY(QDir().mkpath(one + "/words"));
        write(one + "/words/0123456789abcdef.wav", QStringLiteral("a clip of a word no longer listed"));
        const Run first = speak(words, syllables, one, 1);
        QVERIFY2(first.exitCode == 0, qPrintable(first.output));
        QVERIFY2(first.output.contains(QStringLiteral("3 word and syllable clips")), qPrintable(first.output));
        QVERIFY2(first.output.contains(QStringLiteral("1 old clip(s) removed")), qPrintable(first.output));
        QCOMPARE(QDir(one + "/words").entryList(QDir::Files).size(), 3);
        for (const QString &text : {QStringLiteral("דָּג"), QStringLiteral("בָּ"), QStringLiteral("גַּ")}) {
            const auto clip = wav::read(clipFile(one, text));
            QVERIFY2(clip && clip->rate == Pronunciation::sampleRate && clip->samples.size() > 1600, qPrintable(text));
        }
        const Run second = speak(words, syllables, four, 4);
        QVERIFY2(second.exitCode == 0, qPrintable(second.output));
        for (const QString &name : QDir(one + "/words").entryList(QDir::Files)) {
            QFile a(one + "/words/" + name), b(four + "/words/" + name);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("syllables");
        QTest::addColumn<QString>("message");
        const QString good = wordRow(QStringLiteral("דָּג"), QStringLiteral("d'ag"));
        const QString syllable = syllableRow(QStringLiteral("בָּ"), QStringLiteral("b'a"));
        // The voice drops a phoneme it lacks, and puts the stress where it wants it.
        QTest::newRow("a phoneme the voice lacks")
            << good + wordRow(QStringLiteral("גַּג"), QStringLiteral("g'aY")) << syllable
            << QStringLiteral("words.tsv:3: espeak-ng reads \"g'aY\" for גַּג as \"g'a\"");
        QTest::newRow("a stress the voice moves")
            << good << syllableRow(QStringLiteral("גַּ"), QStringLiteral("ga'"))
            << QStringLiteral("syllables.tsv:2: espeak-ng reads \"ga'\"");
        QTest::newRow("a spelling spoken two ways")
            << good + wordRow(QStringLiteral("בָּ"), QStringLiteral("b'a")) << syllableRow(QStringLiteral("בָּ"), QStringLiteral("b'o"))
            << QStringLiteral("syllables.tsv:2: בָּ is spoken \"b'o\" here and \"b'a\"");
        QTest::newRow("a column missing")
            << good + QStringLiteral("1\tגַּג\tגג\tdas Dach\tgag\n") << syllable
            << QStringLiteral("words.tsv: line 3: 5 columns instead of 7");
        QTest::newRow("no phonemes")
            << good + wordRow(QStringLiteral("גַּג"), QString()) << syllable
            << QStringLiteral("words.tsv:3: the pointed text or its phonemes are empty");
    }

    // Any fault stops the build with the line at fault, and no clip is written.
    void refuses()
    {
        QFETCH(QString, words);
        QFETCH(QString, syllables);
        QFETCH(QString, message);
        const QString out = dir.filePath(QTest::currentDataTag());
        const Run run = speak(words, syllables, out);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(message), qPrintable(run.output));
        QVERIFY(!QDir(out + "/words").exists() || QDir(out + "/words").isEmpty());
    }

    void refusesItsCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("words without syllables") << QStringList{"--espeak", espeak, "--words", "w.tsv", "--out", "o"};
        QTest::newRow("letters and words at once")
            << QStringList{"--espeak", espeak, "--tsv", "p.tsv", "--words", "w.tsv", "--syllables", "s.tsv", "--out", "o"};
        QTest::newRow("five espeak-ng at once")
            << QStringList{"--espeak", espeak, "--tsv", "p.tsv", "--out", "o", "--jobs", "5"};
    }
    void refusesItsCommandLine()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(runTool(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestSoundsTool)
#include "tst_sounds_tool.moc"
