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
    QString db, fonts, out, digest, icon;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString key = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (key == QLatin1String("--db"))
            db = value;
        else if (key == QLatin1String("--fonts"))
            fonts = value;
        else if (key == QLatin1String("--out"))
            out = value;
        else if (key == QLatin1String("--digest"))
            digest = value;
        else if (key == QLatin1String("--icon"))
            icon = value;
    }
    if (!db.isEmpty() && !digest.isEmpty() && argc == 5) {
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
    if (db.isEmpty() == icon.isEmpty() || fonts.isEmpty() || out.isEmpty() || argc != 7) {
        std::fprintf(stderr, "usage: korvalin-gen --db <KorvalinTrainerDB.db> --fonts <fonts dir> --out <asset dir>\n"
                             "       korvalin-gen --icon <application id> --fonts <fonts dir> --out <icon dir>\n"
                             "       korvalin-gen --db <KorvalinTrainerDB.db> --digest <file>\n");
        return 2;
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
        std::printf("korvalin-gen: %d pictures and 2 documents in %s\n", int(pics.size()),
                    qPrintable(QDir::toNativeSeparators(out)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "korvalin-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
