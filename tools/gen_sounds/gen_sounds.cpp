// korvalin-sounds --espeak <espeak-ng> --tsv content/pronunciation.tsv --out <asset dir>/sounds
// korvalin-sounds --espeak <espeak-ng> --words content/words.tsv --syllables content/vowel_signs.tsv
//                 --out <asset dir>/sounds
// Speaks every letter's name, or every word and every vowel sign's example
// syllable, from its phonemes with espeak-ng's Hebrew voice and writes it as
// the program's clip: silence cut to a short lead-in, 16 kHz mono WAV. Each
// text is read back (espeak-ng -x) as it is spoken; a phoneme the voice does
// not know would be dropped silently, so any difference stops the build. The
// same input gives the same bytes, however many espeak-ng run at once.
#include "game/content_table.h"
#include "globals/hebrew.h"
#include "globals/pronunciation.h"
#include "tool_args.h"
#include "wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
// Silence before the first sound. The program's player
// (src/audio/clip_player.h) loses nothing at the start, so the lead-in is
// short: it is part of the delay the learner hears after a press.
constexpr int kLeadInMs = 50;
// What follows the last loud sample: the fading end.
constexpr int kTailMs = 40;
// Silence after that. The letters' clips keep 300 ms, made for a sound output
// that stopped with the clip and dropped what was still buffered. The player
// now keeps its stream open, playing silence after every clip, for 10 s after
// the last press, so the words' clips carry none: the sound test hears a
// word's end whole (tests/sound/sound-e2e), and 400 clips stay under 10 MB.
constexpr int kLetterTrailingMs = 300;
constexpr int kWordTrailingMs = 0;
// Louder than this counts as sound (about -50 dBFS).
constexpr int kThreshold = 100;
// espeak-ng processes at once: each is short, and most of its time is
// starting up, so a few overlap well even on two cores.
constexpr int kDefaultJobs = 3;
constexpr int kMaxJobs = 4;

// One clip to make: what it says, where it comes from, and its file under --out.
struct Item
{
    QString text;     // a letter, a word or a syllable
    QString phonemes;
    QString where;    // "file:line"
    QString file;
};

std::string str(const QString &s) { return s.toStdString(); }

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(str(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))) + " failed: "
                                 + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

// The item spoken, checked and trimmed, in one espeak-ng run: the phonemes it
// read on standard output, the sound into `scratch`.
QByteArray speak(const QString &espeak, const Item &item, const QString &scratch, int trailingMs)
{
    const QString input = QStringLiteral("[[") + item.phonemes + QStringLiteral("]]");
    const QString readBack = QString::fromUtf8(run(espeak, {"-v", "he", "-x", "-w", scratch, input})).trimmed();
    if (readBack != item.phonemes)
        throw std::runtime_error(str(item.where) + ": espeak-ng reads \"" + str(item.phonemes) + "\" for "
                                 + str(item.text) + " as \"" + str(readBack) + "\"");
    const auto spoken = wav::read(scratch);
    if (!spoken)
        throw std::runtime_error(str(item.where) + ": espeak-ng gave no readable WAV for " + str(item.text));
    const int rate = Pronunciation::sampleRate;
    const wav::Clip clip = wav::trimmed(wav::resampled(*spoken, rate), kThreshold, rate * kLeadInMs / 1000,
                                        rate * kTailMs / 1000, rate * trailingMs / 1000);
    if (clip.samples.isEmpty())
        throw std::runtime_error(str(item.where) + ": espeak-ng spoke nothing for " + str(item.text));
    return wav::encode(clip);
}

// Every item's clip, `jobs` espeak-ng at once, in the items' order. The first
// item (in that order) that fails stops the build with its message.
QList<QByteArray> speakAll(const QString &espeak, const QList<Item> &items, int jobs, int trailingMs)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no temporary folder for espeak-ng's output");
    QList<QByteArray> clips(items.size());
    std::vector<std::exception_ptr> errors(size_t(items.size()));
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> failed = false;
    auto work = [&](int worker) {
        const QString file = scratch.filePath(QStringLiteral("%1.wav").arg(worker));
        for (qsizetype i; !failed && (i = next++) < items.size();) {
            try {
                clips[i] = speak(espeak, items[i], file, trailingMs);
            } catch (...) {
                errors[size_t(i)] = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int w = 1; w < jobs; ++w)
        workers.emplace_back(work, w);
    work(0);
    for (auto &t : workers)
        t.join();
    for (const auto &e : errors)
        if (e)
            std::rethrow_exception(e);
    return clips;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + str(path));
    return QString::fromUtf8(file.readAll());
}

// The 27 letters' names, from <letter> TAB <phonemes> lines.
QList<Item> letterItems(const QString &path)
{
    QMap<QString, QString> table;
    int lineNumber = 0;
    for (const QString &raw : readText(path).split(u'\n')) {
        const QString line = raw.trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString where = path + QLatin1Char(':') + QString::number(lineNumber);
        if (fields.size() != 2 || fields[1].trimmed().isEmpty())
            throw std::runtime_error(str(where) + ": expected <letter> TAB <phonemes>");
        const QString letter = fields[0].trimmed();
        if (letter.size() != 1 || !Hebrew::letters.contains(letter) || table.contains(letter))
            throw std::runtime_error(str(where) + ": not one of the 27 letters, or a second time");
        table.insert(letter, fields[1].trimmed());
    }
    if (table.size() != Hebrew::letters.size())
        throw std::runtime_error(str(path) + ": every one of the 27 letters needs a line");
    QList<Item> items;
    for (const QChar c : Hebrew::letters) {
        const QString letter(c);
        items.append({letter, table.value(letter), path, QFileInfo(Pronunciation::clipPath(letter)).fileName()});
    }
    return items;
}

// The words and the example syllables, each pointed spelling once: one that
// comes twice must be spoken alike, and no two may share a clip's name.
QList<Item> wordItems(const QString &wordsPath, const QString &syllablesPath)
{
    struct Table
    {
        QString path;
        int columns, pointed, phonemes;
    };
    const QString prefix = QStringLiteral("sounds/");
    QList<Item> items;
    QHash<QString, qsizetype> byText, byFile;
    for (const Table &t : {Table{wordsPath, 7, 1, 5}, Table{syllablesPath, 5, 1, 4}}) {
        QString error;
        const auto rows = ContentTable::rows(readText(t.path), t.columns, &error);
        if (!rows)
            throw std::runtime_error(str(t.path) + ": " + str(error));
        for (const ContentTable::Row &row : *rows) {
            const QString where = t.path + QLatin1Char(':') + QString::number(row.line);
            const QString text = row.fields[t.pointed].trimmed(), phonemes = row.fields[t.phonemes].trimmed();
            if (text.isEmpty() || phonemes.isEmpty())
                throw std::runtime_error(str(where) + ": the pointed text or its phonemes are empty");
            const QString file = Pronunciation::wordClipPath(text).mid(prefix.size());
            if (const auto seen = byText.constFind(text); seen != byText.cend()) {
                if (items[*seen].phonemes != phonemes)
                    throw std::runtime_error(str(where) + ": " + str(text) + " is spoken \"" + str(phonemes)
                                             + "\" here and \"" + str(items[*seen].phonemes) + "\" at "
                                             + str(items[*seen].where));
                continue;
            }
            if (byFile.contains(file))
                throw std::runtime_error(str(where) + ": " + str(text) + " and " + str(items[byFile[file]].text)
                                         + " would share the clip " + str(file));
            byText.insert(text, items.size());
            byFile.insert(file, items.size());
            items.append({text, phonemes, where, file});
        }
    }
    return items;
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + str(path));
}

// The words' folder holds only this build's clips: one left from a word no
// longer in the list must not be installed.
int removeOthers(const QString &folder, const QSet<QString> &keep)
{
    int removed = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.wav")}, QDir::Files))
        if (!keep.contains(name)) {
            if (!QFile::remove(dir.filePath(name)))
                throw std::runtime_error("cannot remove " + str(dir.filePath(name)));
            ++removed;
        }
    return removed;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Speaks every letter's name (--tsv), or every word and example syllable (--words and "
                       "--syllables), with espeak-ng and writes its clip."));
    const QCommandLineOption espeakOption(QStringLiteral("espeak"), QStringLiteral("the espeak-ng program"),
                                          QStringLiteral("espeak-ng"));
    const QCommandLineOption tsvOption(QStringLiteral("tsv"), QStringLiteral("the phonemes of the letters' names"),
                                       QStringLiteral("pronunciation.tsv"));
    const QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("the word list"),
                                         QStringLiteral("words.tsv"));
    const QCommandLineOption syllablesOption(QStringLiteral("syllables"),
                                             QStringLiteral("the vowel signs with their example syllables"),
                                             QStringLiteral("vowel_signs.tsv"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("the folder of the clips (the words' go into words/)"),
                                       QStringLiteral("dir"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("espeak-ng processes at once, 1 to %1 (default %2)")
                                            .arg(kMaxJobs)
                                            .arg(kDefaultJobs),
                                        QStringLiteral("n"), QString::number(kDefaultJobs));
    parser.addOptions({espeakOption, tsvOption, wordsOption, syllablesOption, outOption, jobsOption});
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QString espeak = parser.value(espeakOption), tsv = parser.value(tsvOption), out = parser.value(outOption);
    const QString words = parser.value(wordsOption), syllables = parser.value(syllablesOption);
    const bool wordMode = !words.isEmpty() || !syllables.isEmpty();
    if (espeak.isEmpty() || out.isEmpty() || (wordMode ? words.isEmpty() || syllables.isEmpty() : tsv.isEmpty()))
        return ToolArgs::wrong(app.arguments(), QStringLiteral("needs --espeak, --out and either --tsv or both "
                                                               "--words and --syllables"));
    if (wordMode && !tsv.isEmpty())
        return ToolArgs::wrong(app.arguments(), QStringLiteral("--tsv goes without --words and --syllables"));
    const auto jobs = ToolArgs::count(parser.value(jobsOption));
    if (!jobs || *jobs > kMaxJobs)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("--jobs must be 1 to %1").arg(kMaxJobs));
    if (!parser.positionalArguments().isEmpty())
        return ToolArgs::wrong(app.arguments(),
                               QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    try {
        QElapsedTimer clock;
        clock.start();
        const QList<Item> items = wordMode ? wordItems(words, syllables) : letterItems(tsv);
        const QList<QByteArray> clips = speakAll(espeak, items, *jobs,
                                                 wordMode ? kWordTrailingMs : kLetterTrailingMs);
        const QDir dir(out);
        QSet<QString> written;
        qint64 bytes = 0;
        for (qsizetype i = 0; i < items.size(); ++i) {
            write(dir.filePath(items[i].file), clips[i]);
            written.insert(QFileInfo(items[i].file).fileName());
            bytes += clips[i].size();
        }
        int removed = 0;
        if (wordMode)
            removed = removeOthers(dir.filePath(QStringLiteral("words")), written);
        const double seconds = double(bytes - 44 * items.size()) / 2 / Pronunciation::sampleRate;
        std::printf("korvalin-sounds: %lld %s, %.2f MB (%.1f s of sound)%s, in %.1f s with %d espeak-ng at once\n",
                    qlonglong(items.size()), wordMode ? "word and syllable clips" : "letter clips",
                    double(bytes) / 1e6, seconds,
                    removed ? qPrintable(QStringLiteral("; %1 old clip(s) removed").arg(removed)) : "",
                    double(clock.elapsed()) / 1000, *jobs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "korvalin-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
