// Checks the asset tree the build generates: every picture and document the
// course opens exists, opens, and has the size and kind the screens expect.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Folders of this clone and build, from the build.
extern const char KORVALIN_ASSET_DIR[];
#ifdef KORVALIN_HAS_GEN
// The path of the generator executable and the folder of its fonts, both UTF-8 bytes that callers
// pass through QString::fromUtf8. The build defines KORVALIN_HAS_GEN when these two are available;
// the tests that start the generator are compiled under the same macro.
extern const char KORVALIN_GEN[];
extern const char KORVALIN_FONTS_DIR[];
#endif

namespace {

// The names must keep the form number, dash, name, three-letter extension. The tests take
// everything after the first dash and chop four characters, so "500-End-Kaf.jpg" becomes
// "End-Kaf", the key used for the ink boxes and the word searched for in the documents.
const QStringList kCards = {
    "1-Aleph.jpg",   "2-Beth.jpg",    "3-Gimel.jpg",   "4-Dalet.jpg",   "5-He.jpg",         "6-Waw.jpg",
    "7-Sajin.jpg",   "8-Chet.jpg",    "9-Thet.jpg",    "10-Jod.jpg",    "20-Kaf.jpg",       "30-Lamed.jpg",
    "40-Mem.jpg",    "50-Nun.jpg",    "60-Samech.jpg", "70-Ajin.jpg",   "80-Peh.jpg",       "90-Zade.jpg",
    "100-Koph.jpg",  "200-Resch.jpg", "300-Schin.jpg", "400-Taw.jpg",   "500-End-Kaf.jpg",  "600-End-Mem.jpg",
    "700-End-Nun.jpg", "800-End-Peh.jpg", "900-End-Zade.jpg",
};

// Spread of luminance over a coarse grid: near zero means a blank picture.
double luminanceSpread(const QImage &img)
{
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = 0; y < img.height(); y += 8) {
        for (int x = 0; x < img.width(); x += 8) {
            const QRgb p = img.pixel(x, y);
            // Weighting by alpha makes a fully clear pixel count as black whatever colour it
            // stores, so a clear picture with leftover colour values still has no spread. An
            // opaque white pixel gives 255, a white one with alpha 128 gives 128.
            const double l = qAlpha(p) * (0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p)) / 255.0;
            sum += l;
            sum2 += l * l;
            ++n;
        }
    }
    const double mean = sum / n;
    // The standard deviation as the root of the mean square minus the squared mean: half the
    // samples at 0 and half at 100 give 5000 - 2500 = 2500, so 50. On a flat picture rounding can
    // push the difference just below zero, and without the max the root would be NaN. The picture
    // must not be null, or n is 0.
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

#ifdef KORVALIN_HAS_GEN
// Runs the generator; leaks at its exit are fontconfig's, not a fault here.
void startGenerator(QProcess &gen, const QStringList &args)
{
    // setProcessEnvironment replaces the whole environment of the child, so the changes are made
    // on a copy of this process's own; otherwise PATH and library paths would be lost.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Sanitizer options are separated by colons. Appending keeps what the caller has set, and the
    // last entry wins over an earlier detect_leaks.
    env.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gen.setProcessEnvironment(env);
    // Returns without waiting. The caller must call waitForFinished before it reads the exit code
    // or the output, and must set a channel mode before calling this.
    gen.start(QString::fromUtf8(KORVALIN_GEN), args);
}
#endif

// The box of a card's near-black ink: only the letter itself is printed in
// that colour; accents, shadow and guide line are lighter. Rows and columns
// with a stray dark pixel of the JPEG's ringing do not count.
QRect letterInk(const QImage &card)
{
    // Dark pixels per row and per column, all starting at 0.
    QList<int> rows(card.height()), columns(card.width());
    for (int y = 0; y < card.height(); ++y) {
        // Reads the line as 32-bit pixels, so the card must already be in a format such as RGB32;
        // a JPEG loaded as is may not be.
        const auto *line = reinterpret_cast<const QRgb *>(card.constScanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            // The brightest channel decides, so a pixel counts when red, green and blue are all
            // below 75. A strong blue such as (0, 0, 200) has a low grey value but is not taken
            // for ink.
            if (std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) < 75) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    // Finds the first and last index with at least three dark pixels. Gaps between them do not
    // matter: counts 0, 1, 5, 0, 4, 2 give 2 and 4. With no such index both stay -1.
    auto span = [](const QList<int> &counts) {
        int first = -1, last = -1;
        for (int i = 0; i < counts.size(); ++i) {
            if (counts[i] >= 3) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair(first, last);
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    // Both corners belong to the box, so bottom() and right() are the last inked row and column. A
    // card without ink, or a null image, yields a null QRect, which the caller reports as a
    // missing letter.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs a poppler tool (poppler-utils, from scripts/setup-deps) to the end.
QByteArray poppler(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    // A tool that is not installed, runs longer than two minutes, crashes or reports an error
    // gives an empty result, the same as a tool that printed nothing. Callers therefore test the
    // output and name the tool in their message. The exit code means something only after a normal
    // exit, hence the order of the checks.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// A missing file and an empty one look alike here, so callers must check the bytes before
// comparing or parsing them.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, with initTestCase first. A slot ending in _data fills
// a table, and the slot of the same name without the ending runs once for each row. A failed
// QVERIFY or QCOMPARE returns from the slot at once, so later lines may rely on what earlier ones
// checked.
class TestAssets : public QObject
{
    Q_OBJECT

private:
    // Root of the generated tree. Set once in initTestCase; the tests read from it and write their
    // own output to temporary folders.
    QDir m_assets;

private slots:
    void initTestCase()
    {
        // The environment variable takes precedence over the folder compiled in, so the same
        // binary can check another tree. If the folder does not exist, the failure here keeps the
        // other tests from running.
        const QString fromEnv = qEnvironmentVariable("KORVALIN_ASSET_DIR");
        m_assets = QDir(fromEnv.isEmpty() ? QString::fromUtf8(KORVALIN_ASSET_DIR) : fromEnv);
        QVERIFY2(m_assets.exists(), qPrintable(m_assets.absolutePath()));
    }

    void picture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");

        QTest::newRow("background") << "pics/background/blackboard1.jpg" << QSize(2048, 1280) << false;
        for (const QString &card : kCards)
            QTest::newRow(qPrintable(card)) << "pics/korvalin_karten/" + card << QSize(1024, 1024) << false;
        for (const char *f : {"Feedback48.png", "Feedback45-47.png", "Feedback40-44.png", "Feedback0-40.png"})
            QTest::newRow(f) << QStringLiteral("pics/feedback/oktavenquiz/") + QLatin1String(f) << QSize(800, 600)
                             << true;
        for (const char *f : {"puzzle/arrowleft.png", "puzzle/arrowright.png", "puzzle/trashcan.png", "check_green.png",
                              "smiley-green.png"})
            QTest::newRow(f) << QStringLiteral("pics/") + QLatin1String(f) << QSize(256, 256) << true;
        // Not part of the list above because QLatin1String reads each byte as one character and
        // would turn the two UTF-8 bytes of ß into two wrong ones.
        QTest::newRow("smiley-weiß") << QStringLiteral("pics/smiley-weiß.png") << QSize(256, 256) << true;
        QTest::newRow("octaves") << "pics/Oktavenuebersicht.jpg" << QSize(1600, 900) << false;
    }

    void picture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);

        const QString file = m_assets.filePath(path);
        QImage img(file);
        QVERIFY2(!img.isNull(), qPrintable(file));
        // Must come before the corner checks, which compute their coordinates from the expected
        // size and would otherwise read outside a smaller picture.
        QCOMPARE(img.size(), size);
        // The board is calm on purpose, but a flat fill would have no spread at all.
        QVERIFY2(luminanceSpread(img) > 1.5, "picture is blank");
        if (transparent) {
            QVERIFY(img.hasAlphaChannel());
            // Corners clear, something solid inside: it sits on the board or a panel.
            for (const QPoint c : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                   QPoint(size.width() - 1, size.height() - 1)})
                QCOMPARE(qAlpha(img.pixel(c)), 0);
            // Samples every fourth pixel both ways: a 256 by 256 picture gives 4096 samples, of
            // which more than 50 must be nearly solid, a little over one percent.
            int opaque = 0;
            for (int y = 0; y < img.height(); y += 4)
                for (int x = 0; x < img.width(); x += 4)
                    opaque += qAlpha(img.pixel(x, y)) > 200;
            QVERIFY2(opaque > 50, "nothing drawn");
        }
    }

    void cardsDiffer()
    {
        // Each card shows its own letter: no two may be the same picture.
        QSet<QByteArray> seen;
        for (const QString &card : kCards) {
            const QByteArray bytes = readAll(m_assets.filePath("pics/korvalin_karten/" + card));
            QVERIFY2(!bytes.isEmpty(), qPrintable(card));
            // The digest stands for the file's bytes, so the set stays small. It compares files,
            // not pixels: the same drawing saved with different bytes would pass.
            const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(hash), qPrintable(card + " repeats another card"));
            seen.insert(hash);
        }
    }

    void cardLettersShareOneBaseline()
    {
        // Set like a printed chart: one size, one baseline. A letter scaled to
        // fill a box would make Jod a fat Waw and lift the descenders.
        QHash<QString, QRect> ink;
        // The letter's field: inside the frame, above the name ribbon.
        const QRect field(72, 72, 880, 612);
        // The first pass measures all cards; the judging waits for the second, because the common
        // baseline and top are known only once every box is in.
        for (const QString &card : kCards) {
            const QImage img = QImage(m_assets.filePath("pics/korvalin_karten/" + card)).convertToFormat(QImage::Format_RGB32);
            const QRect box = letterInk(img);
            QVERIFY2(!box.isNull(), qPrintable(card + ": no letter"));
            // The whole box must lie in the field, x from 72 to 951 and y from 72 to 683. Frame or
            // ribbon pixels dark enough to count as ink would stretch the box and fail here too.
            QVERIFY2(field.contains(box), qPrintable(card + ": letter outside its field"));
            ink.insert(card.section('-', 1).chopped(4), box);
        }
        // Letters that reach below the line. They are kept out of the baseline estimate and get a
        // check of their own. As y grows downwards, a lower edge has a larger bottom().
        const QStringList descenders = {"Koph", "End-Kaf", "End-Nun", "End-Peh", "End-Zade"};
        QList<int> bottoms, tops;
        for (auto it = ink.cbegin(); it != ink.cend(); ++it) {
            if (!descenders.contains(it.key()))
                bottoms << it->bottom();
            if (it.key() != "Lamed" && it.key() != "Jod")
                tops << it->top();
        }
        std::sort(bottoms.begin(), bottoms.end());
        std::sort(tops.begin(), tops.end());
        // The median, so that one badly placed letter fails its own check instead of shifting the
        // measure for all. With 27 cards there are 22 bottoms and 25 tops, giving indexes 11 and
        // 12 of the sorted lists.
        const int baseline = bottoms[bottoms.size() / 2], top = tops[tops.size() / 2];
        // The tolerances below are fractions of this height, so they hold if the letters are set
        // larger. With top 300 and baseline 600 it is 300: a descender must end below 675, another
        // letter less than 15 pixels from 600, Jod must start less than 30 pixels from 300 and
        // Lamed above 240.
        const int height = baseline - top;
        for (auto it = ink.cbegin(); it != ink.cend(); ++it) {
            if (descenders.contains(it.key()))
                QVERIFY2(it->bottom() > baseline + height / 4, qPrintable(it.key() + " does not reach below the line"));
            else if (it.key() != "Jod")
                QVERIFY2(std::abs(it->bottom() - baseline) < height / 20, qPrintable(it.key() + " is off the baseline"));
        }
        QVERIFY2(ink["Jod"].height() < ink["Waw"].height() * 0.6,
                 qPrintable(QStringLiteral("Jod %1 px high, Waw %2").arg(ink["Jod"].height()).arg(ink["Waw"].height())));
        QVERIFY2(std::abs(ink["Jod"].top() - top) < height / 10, "Jod does not hang high");
        QVERIFY2(ink["Lamed"].top() < top - height / 5, "Lamed does not rise above the others");
    }

    void document_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        QTest::addColumn<bool>("landscape");
        // The guide: a cover and at least one page per part (structure, units,
        // a unit's course, result, puzzle and keys), without running away.
        QTest::newRow("guide") << "Korvalin-Lernsoftware-Anleitung.pdf" << 5 << 9 << false;
        // The table is laid out as two landscape pages by design.
        QTest::newRow("table") << "Korvalin-Lernsoftware-Uebersichtstabelle.pdf" << 2 << 2 << true;
        // Four letters a page.
        QTest::newRow("writing sheet") << "Korvalin-Lernsoftware-Schreibblatt.pdf" << 7 << 7 << false;
    }

    void document()
    {
        QFETCH(QString, file);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        QFETCH(bool, landscape);

        const QByteArray pdf = readAll(m_assets.filePath(file));
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(file));
        // Trimming allows a line break after the end marker; a file cut short while being written
        // lacks the marker itself.
        QVERIFY2(pdf.trimmed().endsWith("%%EOF"), "document is cut off");

        // The lookahead leaves out the /Pages nodes of the page tree. The search runs on the raw
        // file, so it relies on page objects being stored uncompressed. Latin-1 maps each byte to
        // one character, so binary streams do no harm.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        const int pages = int(QString::fromLatin1(pdf).count(page));
        QVERIFY2(pages >= minPages && pages <= maxPages, qPrintable(QString::number(pages) + " pages"));
        // A second way to the page count: the first /Pages node states its own total, which must
        // equal the page objects found. [^>]* keeps the match from running past the end of that
        // dictionary, so /Count has to follow /Type in it.
        static const QRegularExpression count(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"));
        const auto m = count.match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1).toInt(), pages);

        // A4 in points, in the expected orientation.
        static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
        const auto b = box.match(QString::fromLatin1(pdf));
        QVERIFY(b.hasMatch());
        const double w = b.captured(1).toDouble(), h = b.captured(2).toDouble();
        // A4 is 210 by 297 mm, or 595.28 by 841.89 points at 72 to the inch. Comparing the shorter
        // and longer side first keeps the size check apart from the orientation, which the next
        // comparison settles. The first MediaBox in the file is the one measured.
        QCOMPARE(qRound(std::min(w, h)), 595);
        QCOMPARE(qRound(std::max(w, h)), 842);
        QCOMPARE(w > h, landscape);

        // Hebrew must come out in Ezra and the German text in the course hand,
        // both embedded so the print looks like the screen.
        QVERIFY2(pdf.contains("EzraSIL"), "Ezra is not embedded");
        QVERIFY2(pdf.contains("ComicNeue"), "CoolCrayon is not embedded");
        // FontFile2 holds an embedded TrueType program, FontFile3 one in compact or OpenType form.
        // A font name alone could be a mere reference to a font on the reader's machine.
        QVERIFY(pdf.contains("/FontFile2") || pdf.contains("/FontFile3"));
    }

    void documentsAreText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        QStringList names, letters;
        for (const QString &card : kCards)
            names << card.section('-', 1).chopped(4);
        // Each Hebrew letter is a single UTF-16 unit, so stepping by QChar yields whole letters:
        // the 22 basic ones, then the five final forms.
        for (const QChar c : QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ"))
            letters << QString(c);
        QTest::newRow("guide") << "Korvalin-Lernsoftware-Anleitung.pdf"
                               << (QStringList{"Korvalin Lernkurs", "Die Merkmale richtig lesen",
                                               "Die Zahlenwerte der Endformen", "Der lateinische Buchstabe",
                                               "Die Namen der Endformen", "Was der Kurs nicht abfragt"}
                                   + names + letters);
        QTest::newRow("table") << "Korvalin-Lernsoftware-Uebersichtstabelle.pdf"
                               << (QStringList{"Die 27 hebräischen Zeichen", "Symbolik Rot", "Symbolik Blau"} + names + letters);
        QTest::newRow("writing sheet") << "Korvalin-Lernsoftware-Schreibblatt.pdf"
                                       << (QStringList{"Schreibblatt", "Nachspuren"} + letters);
    }

    void documentsAreText()
    {
        // Titles, letters and texts must be searchable and copyable, not pictures of text.
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        // The closing "-" sends the text to standard output instead of a file beside the PDF.
        const QString text = QString::fromUtf8(poppler("pdftotext", {m_assets.filePath(file), "-"}));
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) found no text or is missing");
        // An exact search, so a phrase that the layout breaks over two lines is not found. Keep
        // the expected texts to pieces that stand on one line.
        for (const QString &t : texts)
            QVERIFY2(text.contains(t), qPrintable(file + " has no text \"" + t + "\""));
        const QString fonts = QString::fromUtf8(poppler("pdffonts", {m_assets.filePath(file)}));
        for (const QString &font : {QStringLiteral("ComicNeue"), QStringLiteral("EzraSIL")}) {
            // A template: %1 takes the font's name below. The \S* before it admits the six-letter
            // tag of a subset, as in ABCDEF+ComicNeue-Regular.
            static const QRegularExpression embedded(QStringLiteral("^\\S*%1\\S*\\s.*\\byes\\b"));
            // pdffonts prints one row per font. The multiline option lets ^ match at each row.
            QVERIFY2(QRegularExpression(embedded.pattern().arg(font), QRegularExpression::MultilineOption).match(fonts).hasMatch(),
                     qPrintable(font + " is not embedded in " + file));
        }
    }

    // The guide never ends on a page with only the tail of a paragraph.
    void guideEndsOnAWholeSection()
    {
        const QString file = m_assets.filePath(QStringLiteral("Korvalin-Lernsoftware-Anleitung.pdf"));
        const QString info = QString::fromUtf8(poppler("pdfinfo", {file}));
        static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
        const auto m = pagesLine.match(info);
        QVERIFY2(m.hasMatch(), "pdfinfo (poppler-utils) is missing");
        // Kept as text because it goes straight back as both first and last page, so that
        // pdftotext extracts the final page alone.
        const QString last = m.captured(1);
        const QString text = QString::fromUtf8(poppler("pdftotext", {"-f", last, "-l", last, file, "-"}));
        QStringList lines;
        // Blank lines, the running title and the page number stand on a page however little it
        // holds, so they must not count as content.
        for (const QString &line : text.split(u'\n'))
            if (!line.trimmed().isEmpty() && !line.contains(QStringLiteral("Korvalin Lernkurs")) && !line.startsWith(QStringLiteral("Seite ")))
                lines.append(line);
        QVERIFY2(lines.size() >= 5, qPrintable(QStringLiteral("the last page holds only: ") + lines.join(u'|')));
    }

    void tableInkClearsRowLines()
    {
        // Ascenders and descenders stay inside their rows: no ink on or next to
        // a rule. Rules are found as pale lines across most of the page.
        QTemporaryDir out;
        const QString prefix = QDir(out.path()).filePath("table");
        // The result is not checked here: pdftoppm writes one PNG per page next to the prefix, and
        // if it fails the page count at the end is 0 instead of 2.
        poppler("pdftoppm", {"-r", "300", "-png", m_assets.filePath("Korvalin-Lernsoftware-Uebersichtstabelle.pdf"), prefix});
        int pagesChecked = 0;
        for (const QString &png : QDir(out.path()).entryList({"table*.png"})) {
            const QImage page = QImage(QDir(out.path()).filePath(png)).convertToFormat(QImage::Format_RGB32);
            auto lum = [&](int x, int y) { return qGray(page.pixel(x, y)); };
            // Leaves out a tenth of the width at each side. A landscape A4 page at 300 dpi is
            // about 3508 pixels wide, so columns 350 to 3156 are looked at.
            const int x0 = page.width() / 10, x1 = page.width() * 9 / 10;
            QList<int> rules;
            for (int y = 0; y < page.height(); ++y) {
                int pale = 0;
                for (int x = x0; x < x1; ++x)
                    pale += lum(x, y) < 232 && lum(x, y) > 150;
                // More than 70 percent of the row must be pale grey, 151 to 231: of 2807 columns,
                // at least 1965. Text and white paper fall outside that range. The row right below
                // a recorded one counts as the same rule: after 100, row 101 is skipped.
                if (pale > (x1 - x0) * 0.7 && (rules.isEmpty() || rules.last() < y - 1))
                    rules << y;
            }
            // Without a minimum, a page on which no rules were recognised would pass, as the loop
            // below would have nothing to check.
            QVERIFY2(rules.size() >= 14, qPrintable(png + QStringLiteral(": %1 rules found").arg(rules.size())));
            // The recorded row is the upper edge of a rule, so the band reaches further down, 6
            // rows, than up, 4. The rule's own grey is above 150 and passes; a pixel of 110 or
            // darker is ink.
            for (const int y : rules) {
                for (int dy = -4; dy <= 6; ++dy)
                    for (int x = x0; x < x1; ++x)
                        QVERIFY2(lum(x, y + dy) > 110, qPrintable(png + QStringLiteral(": ink on the rule at %1,%2").arg(x).arg(y)));
            }
            ++pagesChecked;
        }
        QCOMPARE(pagesChecked, 2);
    }

#ifdef KORVALIN_HAS_GEN
    void generatorIsDeterministic()
    {
        // A second run draws the very same pictures, so a rebuild changes
        // nothing on screen and the built tree is not stale.
        QTemporaryDir out;
        QProcess gen;
        // Passes the generator's error messages on to the test log; without it a failed run would
        // show no more than its exit code.
        gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Uses the database in the asset tree, so that both runs start from the same data.
        startGenerator(gen, {"--db", m_assets.filePath("KorvalinTrainerDB.db"), "--fonts",
                             QString::fromUtf8(KORVALIN_FONTS_DIR), "--out", out.path()});
        QVERIFY(gen.waitForFinished(300000));
        QCOMPARE(gen.exitCode(), 0);
        for (const QString &rel : {QStringLiteral("pics/background/blackboard1.jpg"),
                                   QStringLiteral("pics/korvalin_karten/8-Chet.jpg"),
                                   QStringLiteral("pics/feedback/oktavenquiz/Feedback48.png"),
                                   QStringLiteral("pics/Oktavenuebersicht.jpg")}) {
            const QByteArray a = readAll(m_assets.filePath(rel));
            // Two unreadable files would compare as equal, so the built one must have content
            // first.
            QVERIFY2(!a.isEmpty(), qPrintable(rel));
            QVERIFY2(a == readAll(QDir(out.path()).filePath(rel)), qPrintable(rel + " differs between runs"));
        }
    }

    void generatorRefusesBrokenDatabase()
    {
        // A database without the letters must fail the build, not yield half an asset tree.
        QTemporaryDir work;
        const QString db = QDir(work.path()).filePath("empty.db");
        // Opening for writing and closing again creates a file of zero bytes.
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString out = QDir(work.path()).filePath("out");
        QProcess gen;
        startGenerator(gen, {"--db", db, "--fonts", QString::fromUtf8(KORVALIN_FONTS_DIR), "--out", out});
        QVERIFY(gen.waitForFinished(60000));
        QVERIFY(gen.exitCode() != 0);
        // The message must name the table or data it missed, so that an exit for some other
        // reason, such as a wrong option, does not pass as this refusal.
        QVERIFY(gen.readAllStandardError().contains("alephbet"));
        // The folder may have been made before the database was read, but nothing may be in it.
        // Without NoDotAndDotDot the entries "." and ".." would make any folder count as filled.
        QVERIFY(!QDir(out).exists() || QDir(out).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // A call the build never makes: one line on what is wrong, exit code 2,
    // nothing drawn.
    void generatorRefusesWrongCommandLine_data()
    {
        // @db, @fonts and @out stand for paths known only when a row runs; the test replaces them,
        // also inside a longer argument such as "@out/d".
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--db", "@db", "--fonts", "@fonts", "--out", "@out", "--colour", "red"}
                                        << "unknown option 'colour'";
        QTest::newRow("value missing") << QStringList{"--db", "@db", "--fonts", "@fonts", "--out"}
                                       << "missing value after '--out'";
        QTest::newRow("neither database nor icon") << QStringList{"--fonts", "@fonts", "--out", "@out"}
                                                   << "give --db with --digest";
        QTest::newRow("both database and icon") << QStringList{"--db", "@db", "--icon", "x.y", "--fonts", "@fonts", "--out", "@out"}
                                                << "give --db with --digest";
        QTest::newRow("digest while drawing") << QStringList{"--db", "@db", "--digest", "@out/d", "--fonts", "@fonts", "--out", "@out"}
                                              << "give --db with --digest";
        QTest::newRow("a stray argument") << QStringList{"--db", "@db", "--fonts", "@fonts", "--out", "@out", "pics"}
                                          << "unexpected argument 'pics'";
    }
    void generatorRefusesWrongCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir work;
        const QString out = QDir(work.path()).filePath("out");
        // By reference, so that the list itself changes. Option names such as --out carry no @ and
        // stay as they are.
        for (QString &a : arguments)
            a.replace("@db", m_assets.filePath("KorvalinTrainerDB.db")).replace("@fonts", QString::fromUtf8(KORVALIN_FONTS_DIR)).replace("@out", out);
        QProcess gen;
        startGenerator(gen, arguments);
        QVERIFY(gen.waitForFinished(60000));
        QCOMPARE(gen.exitCode(), 2);
        // Skipping empty parts drops the piece after the final line break, so a single message
        // gives a list of exactly one. That size is checked before first() is used, which needs a
        // non-empty list.
        const QStringList err = QString::fromLocal8Bit(gen.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 1);
        QVERIFY2(err.first().startsWith("korvalin-gen: " + message), qPrintable(err.first()));
        // Stricter than for the broken database: the test only names this folder and never makes
        // it, so its absence shows that the command line was refused before any output was
        // prepared.
        QVERIFY(!QDir(out).exists());
    }
#endif
};

// Runs the tests with a QCoreApplication, so no display is needed; QImage works without one. The
// class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
