// korvalin-sounds --espeak <espeak-ng> --tsv content/pronunciation.tsv --out <asset dir>/sounds
// Speaks every letter's name from its phonemes with espeak-ng's Hebrew voice
// and writes it as the program's clip: silence cut to a short lead-in, 16 kHz
// mono WAV. Each line is first read back (espeak-ng -x); a phoneme the voice
// does not know would be dropped silently, so any difference stops the build.
// The same input gives the same bytes.
#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "tool_args.h"
#include "wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {
// Silence before the first sound and after the last. The program's player
// (src/audio/clip_player.h) loses nothing at the start, so the lead-in is
// short: it is part of the delay the learner hears after a press. A sound
// output that stops early would drop what is still in its buffer (0.15 s or
// more on a busy machine): the trailing silence keeps the name's end.
constexpr int kLeadInMs = 50;
constexpr int kTrailingMs = 300;
// What follows the last loud sample: the name's fading end.
constexpr int kTailMs = 40;
// Louder than this counts as sound (about -50 dBFS).
constexpr int kThreshold = 100;

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString()
                                 + " failed: " + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

// letter -> phonemes, every one of the 27 letters exactly once.
QMap<QString, QString> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QMap<QString, QString> table;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString where = path + QLatin1Char(':') + QString::number(lineNumber);
        if (fields.size() != 2 || fields[1].trimmed().isEmpty())
            throw std::runtime_error(where.toStdString() + ": expected <letter> TAB <phonemes>");
        const QString letter = fields[0].trimmed();
        if (letter.size() != 1 || !Hebrew::letters.contains(letter) || table.contains(letter))
            throw std::runtime_error(where.toStdString() + ": not one of the 27 letters, or a second time");
        table.insert(letter, fields[1].trimmed());
    }
    if (table.size() != Hebrew::letters.size())
        throw std::runtime_error(path.toStdString() + ": every one of the 27 letters needs a line");
    return table;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Speaks every letter's name with espeak-ng and writes its clip."));
    const QCommandLineOption espeakOption(QStringLiteral("espeak"), QStringLiteral("the espeak-ng program"),
                                          QStringLiteral("espeak-ng"));
    const QCommandLineOption tsvOption(QStringLiteral("tsv"), QStringLiteral("the phonemes of the letters' names"),
                                       QStringLiteral("pronunciation.tsv"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("the folder of the clips"),
                                       QStringLiteral("dir"));
    parser.addOptions({espeakOption, tsvOption, outOption});
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QString espeak = parser.value(espeakOption), tsv = parser.value(tsvOption), out = parser.value(outOption);
    if (espeak.isEmpty() || tsv.isEmpty() || out.isEmpty())
        return ToolArgs::wrong(app.arguments(), QStringLiteral("needs --espeak, --tsv and --out"));
    if (!parser.positionalArguments().isEmpty())
        return ToolArgs::wrong(app.arguments(),
                               QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    try {
        const QMap<QString, QString> table = readTable(tsv);
        QDir().mkpath(out);
        for (const QChar c : Hebrew::letters) {
            const QString letter(c);
            const QString phonemes = table.value(letter);
            const QString input = QStringLiteral("[[") + phonemes + QStringLiteral("]]");
            const QString readBack = QString::fromUtf8(run(espeak, {"-v", "he", "-q", "-x", input})).trimmed();
            if (readBack != phonemes)
                throw std::runtime_error("espeak-ng reads \"" + phonemes.toStdString() + "\" for " + letter.toStdString()
                                         + " as \"" + readBack.toStdString() + "\"");
            const auto spoken = wav::parse(run(espeak, {"-v", "he", "--stdout", input}));
            if (!spoken)
                throw std::runtime_error("espeak-ng gave no readable WAV for " + letter.toStdString());
            const int rate = Pronunciation::sampleRate;
            const wav::Clip clip = wav::trimmed(wav::resampled(*spoken, rate), kThreshold, rate * kLeadInMs / 1000,
                                                rate * kTailMs / 1000, rate * kTrailingMs / 1000);
            if (clip.samples.isEmpty())
                throw std::runtime_error("espeak-ng spoke nothing for " + letter.toStdString());
            const QString path = QDir(out).filePath(QFileInfo(Pronunciation::clipPath(letter)).fileName());
            QSaveFile file(path);
            const QByteArray bytes = wav::encode(clip);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                throw std::runtime_error("cannot write " + path.toStdString());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "korvalin-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
