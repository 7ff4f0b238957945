// korvalin-gen --db KorvalinTrainerDB.db --fonts assets/fonts --out <asset dir>
// Draws every picture and both course documents of the course from the letter
// database. Runs headless; each file is written atomically.
//
// korvalin-gen --icon <application id> --fonts assets/fonts --out <icon dir>
// Draws the application icon in every size and form the systems ask for.
//
// korvalin-gen --db KorvalinTrainerDB.db --digest <file>
// Writes a fingerprint of the letter data to the file, and touches the file
// only when the fingerprint changed: the build redraws on that, not on the
// database's date, which every opening by the program moves.
#include "documents.h"
#include "icon.h"
#include "letter_data.h"
#include "paint_kit.h"
#include "pictures.h"
#include "tool_args.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char **argv)
{
    // Parsed before the application exists: fontconfig must be isolated first.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the course's pictures and documents from the letter database (--db, --fonts, --out), the\n"
        "application icon (--icon, --fonts, --out), or writes the letter data's fingerprint (--db, --digest)."));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("the letter database"),
                                      QStringLiteral("KorvalinTrainerDB.db"));
    const QCommandLineOption fontsOption(QStringLiteral("fonts"), QStringLiteral("the course fonts' folder"),
                                         QStringLiteral("fonts dir"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("the asset or icon folder to write"),
                                       QStringLiteral("dir"));
    const QCommandLineOption digestOption(QStringLiteral("digest"), QStringLiteral("the fingerprint file"),
                                          QStringLiteral("file"));
    const QCommandLineOption iconOption(QStringLiteral("icon"), QStringLiteral("the application id"),
                                        QStringLiteral("application id"));
    parser.addOptions({dbOption, fontsOption, outOption, digestOption, iconOption});
    if (const auto done = ToolArgs::parse(parser, arguments))
        return *done;
    const QString db = parser.value(dbOption), fonts = parser.value(fontsOption), out = parser.value(outOption),
                  digest = parser.value(digestOption), icon = parser.value(iconOption);
    if (!parser.positionalArguments().isEmpty())
        return ToolArgs::wrong(arguments,
                               QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const bool writesDigest = !db.isEmpty() && !digest.isEmpty() && fonts.isEmpty() && out.isEmpty() && icon.isEmpty();
    const bool draws = db.isEmpty() != icon.isEmpty() && !fonts.isEmpty() && !out.isEmpty() && digest.isEmpty();
    if (!writesDigest && !draws)
        return ToolArgs::wrong(arguments, QStringLiteral("give --db with --digest, or --db or --icon with --fonts and --out"));

    if (writesDigest) {
        try {
            const QByteArray fingerprint = gen::letterDigest(gen::loadLetterData(db)) + '\n';
            QFile current(digest);
            if (current.open(QIODevice::ReadOnly) && current.readAll() == fingerprint)
                return 0;
            current.close();
            QDir().mkpath(QFileInfo(digest).absolutePath());
            QSaveFile file(digest);
            if (!file.open(QIODevice::WriteOnly) || file.write(fingerprint) != fingerprint.size() || !file.commit())
                throw std::runtime_error("cannot write " + digest.toStdString());
        } catch (const std::exception &e) {
            std::fprintf(stderr, "korvalin-gen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    QTemporaryDir fontCache;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no session; keep Qt from complaining about it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fontCache.path()));
    try {
        gen::isolateFontconfig(QDir(fonts).absolutePath(), fontCache.path());
        QGuiApplication app(argc, argv);
        gen::loadCourseFonts(fonts);
        if (!icon.isEmpty()) {
            const QStringList files = gen::writeAppIcons(icon, out);
            std::printf("korvalin-gen: %d icon files in %s\n", int(files.size()), qPrintable(QDir::toNativeSeparators(out)));
            return 0;
        }
        const gen::LetterData data = gen::loadLetterData(db);
        const QStringList pics = gen::writeAllPictures(data, out);
        gen::writeOverviewTable(data, QDir(out).filePath(QStringLiteral("Korvalin-Lernsoftware-Uebersichtstabelle.pdf")));
        gen::writeGuide(data, QDir(out).filePath(QStringLiteral("Korvalin-Lernsoftware-Anleitung.pdf")), out);
        gen::writeWritingSheet(data, QDir(fonts).filePath(QStringLiteral("Ezra.ttf")),
                               QDir(out).filePath(QStringLiteral("Korvalin-Lernsoftware-Schreibblatt.pdf")));
        std::printf("korvalin-gen: %d pictures and 3 documents in %s\n", int(pics.size()),
                    qPrintable(QDir::toNativeSeparators(out)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "korvalin-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
