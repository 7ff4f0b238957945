#include "documents.h"

#include "paint_kit.h"
#include "pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace gen {

namespace {

// Layout is in units of 1/96 inch: the sizes below are then the familiar CSS pixels.
constexpr int kDpi = 96;

const QColor kInk(43, 37, 34);
const QColor kSlateInk(40, 55, 49);
const QColor kSoftRule(200, 188, 164);
const QColor kRed(176, 40, 36);
const QColor kBlue(26, 92, 168);

// Opens the target through QSaveFile and hands a ready PDF painter to draw;
// the file appears only once everything has been drawn.
void withPdf(const QString &path, QPageLayout::Orientation orientation, const QString &title,
             const std::function<void(QPdfWriter &, QPainter &, QSizeF)> &draw)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Korvalin Lernkurs"));
        QPainter p(&writer);
        if (!p.isActive())
            throw std::runtime_error("cannot start PDF " + path.toStdString());
        p.setRenderHint(QPainter::Antialiasing);
        const QSizeF page = writer.pageLayout().fullRectPixels(kDpi).size();
        draw(writer, p, page);
        p.end();
    }
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// Wraps every Hebrew run of a text in an Ezra span; escapes the rest.
QString html(const QString &text, qreal hebrewPt = 0)
{
    QString out, run;
    bool hebrew = false;
    auto flush = [&]() {
        if (run.isEmpty())
            return;
        if (hebrew) {
            out += QStringLiteral("<span style=\"font-family:'%1';%2\">%3</span>")
                       .arg(ezraFamily(),
                            hebrewPt > 0 ? QStringLiteral(" font-size:%1pt;").arg(hebrewPt) : QString(),
                            run.toHtmlEscaped());
        } else {
            out += run.toHtmlEscaped();
        }
        run.clear();
    };
    for (const QChar c : text) {
        const bool h = c.unicode() >= 0x0590 && c.unicode() <= 0x05FF;
        // Blanks between Hebrew letters stay with them.
        const bool keep = c.isSpace() && hebrew;
        if (!keep && h != hebrew) {
            flush();
            hebrew = h;
        }
        run += c;
    }
    flush();
    return out;
}

QString hebrewSpan(const QString &letters, qreal pt, const QColor &colour = kInk)
{
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2pt; color:%3\">%4</span>")
        .arg(ezraFamily())
        .arg(pt)
        .arg(colour.name(), letters.toHtmlEscaped());
}

// A transparent chalk picture laid on a piece of board, so it shows on paper.
QImage onBoard(const QImage &picture, QSize size, std::uint32_t seed, qreal fill = 0.9)
{
    QImage board = chalkboard(size, seed, 0.5f).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF s = QSizeF(picture.size()).scaled(QSizeF(size) * fill, Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), s), picture);
    p.end();
    return board;
}

QImage roundedTile(const QImage &icon, const QColor &background, int size)
{
    QImage tile = transparentLayer(QSize(size, size));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (background.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(background);
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.2, size * 0.2);
    }
    const qreal inset = size * 0.16;
    p.drawImage(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), icon);
    p.end();
    return tile;
}

QImage readPicture(const QString &assetDir, const QString &rel)
{
    QImage img(QDir(assetDir).filePath(rel));
    if (img.isNull())
        throw std::runtime_error("guide needs the picture " + rel.toStdString() + ", drawn first");
    return img;
}

void footer(QPainter &p, QSizeF page, qreal margin, const QString &left, int pageNo, int pageCount)
{
    const qreal y = page.height() - margin * 0.62;
    p.setPen(QPen(kSoftRule, 0.8));
    p.drawLine(QPointF(margin, y - 14), QPointF(page.width() - margin, y - 14));
    QFont f = crayonFont(11);
    requireGlyphs(f, left);
    p.setFont(f);
    p.setPen(QColor(110, 100, 90));
    p.drawText(QRectF(margin, y - 10, page.width() - 2 * margin, 18), Qt::AlignLeft | Qt::AlignVCenter, left);
    p.drawText(QRectF(margin, y - 10, page.width() - 2 * margin, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Seite %1 von %2").arg(pageNo).arg(pageCount));
}

// ---------------------------------------------------------------- guide

QImage levelDisc(const Level &level)
{
    // Solid on paper; the app shows the same hue translucent over slate.
    QColor c = QColor::fromRgba(level.argb);
    c.setAlpha(255);
    QImage img = transparentLayer(QSize(96, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 55, 49), 4));
    p.setBrush(c);
    p.drawEllipse(QRectF(4, 4, 88, 88));
    const QString n = QString::number(level.number);
    p.setPen(Qt::NoPen);
    p.setBrush(level.number == 4 ? QColor(Qt::white) : kInk);
    p.drawPath(textPathCentred(n, crayonFont(56), QRectF(0, 0, 96, 96)));
    p.end();
    return img;
}

QString octaveRange(const LetterData &data, const Octave &o)
{
    QStringList letters;
    for (int id : o.letterIds)
        if (const Letter *l = data.byId(id))
            letters << l->hebrbuchstabe;
    return letters.join(QLatin1Char(' '));
}

QString guideHtml(const LetterData &data)
{
    const QString crayon = crayonFamily();
    const int octaves = int(data.octaves.size());
    const int questions = 2 * data.octaveRowCount();
    int perOctave = octaves ? data.octaveRowCount() / octaves : 0;

    QString h;
    h += QStringLiteral(
             "<html><head><style>"
             "body { font-family:'%1'; font-size:11.5pt; color:%2; }"
             "h1 { font-size:22pt; color:%3; font-weight:normal; margin-top:22px; margin-bottom:8px; }"
             "h2 { font-size:15pt; color:%4; font-weight:normal; margin-top:16px; margin-bottom:4px; }"
             "p { margin-top:3px; margin-bottom:7px; line-height:125%; }"
             "td { padding:5px; vertical-align:middle; }"
             "th { padding:5px; background-color:#283731; color:#ffffff; font-weight:normal; text-align:left; }"
             ".note { color:#6b5f55; font-size:10.5pt; }"
             ".key { background-color:#efe6d2; }"
             "</style></head><body>")
             .arg(crayon, kInk.name(), kSlateInk.name(), octaveInk(1).name());

    // --- Overview of the course
    h += QStringLiteral("<h1>So ist der Kurs aufgebaut</h1>");
    h += QStringLiteral(
        "<p>Der Korvalin Lernkurs begleitet Dich durch die 27 hebräischen Zeichen: die 22 Buchstaben und die "
        "fünf Endformen %1. Zu jedem Zeichen gehören sieben Merkmale: der lateinische Buchstabe, der Zahlenwert, "
        "die Schreibweise, die Bedeutung, der Name sowie eine rote und eine blaue Symbolik.</p>")
             .arg(hebrewSpan(QStringLiteral("ך ם ן ף ץ"), 12));
    h += QStringLiteral("<h2>Die Startseite</h2>");
    h += QStringLiteral(
        "<p>Auf der Startseite stellen sich alle 27 Zeichen mit ihrer Karte vor: groß der Buchstabe, darunter "
        "sein Name und seine Schreibweise, oben links sein Zahlenwert und oben rechts sein Laut. Die Farbe der "
        "Karte zeigt die Oktave.</p>"
        "<p align=\"center\"><img src=\"cards\" width=\"600\"></p>"
        "<p>Wische durch die Reihe und tippe eine Karte an, um sie groß zu sehen; ein weiterer Tipp schließt sie "
        "wieder. Mit <b>„Weiter zu den Training-Level“</b> geht es zur Übersicht der vier Level. Von dort öffnest "
        "Du auch diese Anleitung und die Gesamtübersicht aller Buchstaben.</p>");

    h += QStringLiteral("<h2>Die vier Level</h2><table cellspacing=\"0\" width=\"100%\">");
    for (const Level &level : courseLevels()) {
        h += QStringLiteral("<tr><td width=\"40\"><img src=\"disc%1\" width=\"26\" height=\"26\"></td>"
                            "<td width=\"80\">%2</td><td>%3</td></tr>")
                 .arg(level.number)
                 .arg(level.label.toHtmlEscaped(), level.summary.toHtmlEscaped());
    }
    h += QStringLiteral("</table>");
    h += QStringLiteral(
        "<p>Level 1 bis 3 sind Trainings: Du ordnest ein Merkmal einem anderen zu. Level 4 ist ein Puzzle, in "
        "dem Du zu einem Buchstaben alle Merkmale zusammensetzt. Die Level bauen aufeinander auf; Du kannst aber "
        "jederzeit jedes Level und jede Einheit wählen und so oft wiederholen, wie Du magst. Punkte werden nicht "
        "gespeichert: Jede Einheit beginnt frisch.</p>");

    // --- Units
    h += QStringLiteral("<h1 style=\"page-break-before:always\">Die Trainingseinheiten</h1>");
    h += QStringLiteral(
        "<p>Jede Einheit zeigt Dir ein Merkmal als Aufgabe, manchmal mit weiteren Merkmalen als Hilfe, und bietet "
        "Dir die Werte eines anderen Merkmals zur Auswahl an.</p>");
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\" style=\"border-collapse:collapse\">"
                        "<tr><th width=\"42\">Nr.</th><th>Titel der Einheit</th><th>Du siehst</th><th>Du wählst</th></tr>");
    bool shade = false;
    for (const Level &level : courseLevels()) {
        for (int i = 0; i < level.units.size(); ++i) {
            const TrainingUnit &u = level.units[i];
            QStringList seen;
            for (const QString &k : u.taskAspects)
                seen << aspectLabel(k);
            const QString bg = shade ? QStringLiteral(" bgcolor=\"#f6efe0\"") : QString();
            shade = !shade;
            h += QStringLiteral("<tr%1><td>%2.%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                     .arg(bg)
                     .arg(level.number)
                     .arg(i + 1)
                     .arg(u.title.toHtmlEscaped(), seen.join(QStringLiteral(", ")).toHtmlEscaped(),
                          aspectLabel(u.answerAspect).toHtmlEscaped());
        }
    }
    h += QStringLiteral("</table>");

    h += QStringLiteral("<h2>Eine Frage beantworten</h2>");
    h += QStringLiteral(
        "<p>Oben steht der Titel der Einheit, darunter die Aufgabe und, je nach Einheit, weitere Merkmale als "
        "Hilfe. Darunter findest Du die Antworten zur Auswahl. Tippe die Antwort an, die Du für richtig hältst:</p>"
        "<ul><li>Ist sie richtig, leuchtet sie <span style=\"color:#43a047\">grün</span>.</li>"
        "<li>Ist sie falsch, wird sie <span style=\"color:#e53935\">rot</span>, und die richtige Antwort blinkt "
        "grün, damit Du sie Dir merken kannst.</li>"
        "<li>Jede Frage hat genau einen Versuch. Danach wird <b>„Weiter“</b> frei und bringt Dich zur nächsten "
        "Frage.</li></ul>");

    // --- One letter with all its aspects, straight from the data.
    if (const Letter *a = data.byLetter(courseLetters().left(1))) {
        h += QStringLiteral("<h2>Die Merkmale am Beispiel %1</h2>").arg(hebrewSpan(a->hebrbuchstabe, 15));
        h += QStringLiteral("<p>So sieht ein Buchstabe mit allen seinen Merkmalen aus. Die Gesamtübersicht "
                            "zeigt diese Angaben für alle 27 Zeichen.</p>");
        h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
        const QList<QPair<QString, QString>> rows = {
            {aspectLabel(QStringLiteral("hebr_buchstabe")), hebrewSpan(a->hebrbuchstabe, 13)},
            {aspectLabel(QStringLiteral("lat_buchstabe")), html(a->latbuchstabe)},
            {aspectLabel(QStringLiteral("zahl")), html(a->zahl)},
            {aspectLabel(QStringLiteral("schreibweise")), hebrewSpan(a->schreibweise, 13)},
            {aspectLabel(QStringLiteral("bedeutung")), html(a->bedeutung)},
            {aspectLabel(QStringLiteral("name")), html(a->displayName(data.letters))},
            {aspectLabel(QStringLiteral("symbolik_rot")),
             QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kRed.name(), html(a->symbolikrot))},
            {aspectLabel(QStringLiteral("symbolik_blau")),
             QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kBlue.name(), html(a->symbolikblau))},
        };
        // Two pairs per row keep the example short.
        for (int i = 0; i + 1 < rows.size(); i += 2) {
            h += QStringLiteral("<tr%1><td width=\"120\">%2</td><td width=\"200\">%3</td>"
                                "<td width=\"120\">%4</td><td>%5</td></tr>")
                     .arg((i / 2) % 2 ? QStringLiteral(" bgcolor=\"#f6efe0\"") : QString(),
                          rows[i].first.toHtmlEscaped(), rows[i].second, rows[i + 1].first.toHtmlEscaped(),
                          rows[i + 1].second);
        }
        h += QStringLiteral("</table>");
    }

    // --- A unit, octave by octave
    h += QStringLiteral("<h1 style=\"page-break-before:always\">So läuft eine Einheit ab</h1>");
    h += QStringLiteral(
             "<p>Die Buchstaben sind in %1 Oktaven zu je %2 Buchstaben gegliedert. Jede neue Oktave beginnt mit dem "
             "letzten Buchstaben der vorigen, so bleiben die Oktaven miteinander verbunden:</p>")
             .arg(octaves)
             .arg(perOctave);
    h += QStringLiteral("<table cellspacing=\"0\">");
    for (const Octave &o : data.octaves) {
        h += QStringLiteral("<tr><td style=\"color:%1\">%2. Oktave</td><td>%3</td></tr>")
                 .arg(octaveInk(o.number).name())
                 .arg(o.number)
                 .arg(hebrewSpan(octaveRange(data, o), 15));
    }
    h += QStringLiteral("</table>");
    h += QStringLiteral("<p align=\"center\"><img src=\"octaves\" width=\"520\"></p>");
    h += QStringLiteral(
             "<p>Eine Einheit fragt die Oktaven der Reihe nach ab. Jede Oktave kommt zweimal dran, in zwei "
             "Durchgängen, und jedes Mal in einer neuen, zufälligen Reihenfolge. So entstehen %1 × 2 × %2 = "
             "<b>%3 Fragen</b>. Die Antworten einer Oktave stehen in beiden Durchgängen an denselben Plätzen.</p>")
             .arg(octaves)
             .arg(perOctave)
             .arg(questions);
    h += QStringLiteral(
             "<p>Unten rechts siehst Du immer, wo Du gerade stehst: <b>O: 1 / %1</b> ist die Oktave, "
             "<b>D: 1 / 2</b> der Durchgang und <b>G: 1 / %2</b> die Frage insgesamt.</p>")
             .arg(octaves)
             .arg(questions);
    // --- Result
    h += QStringLiteral("<h1 style=\"page-break-before:always\">Die Auswertung</h1>");
    h += QStringLiteral(
             "<p>Nach der letzten Frage zeigt Dir die Einheit, wie viele Antworten richtig waren, zum Beispiel "
             "„Richtige Antworten: 46 von %1“, und dazu ein Bild:</p>")
             .arg(questions);
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
    const struct {
        const char *id;
        const char *range;
        const char *text;
    } grades[] = {
        {"fb48", "48 richtig", "Alles richtig: ein großes Fest!"},
        {"fb45", "45 bis 47 richtig", "Fast perfekt: eine Rosette für Dich."},
        {"fb40", "40 bis 44 richtig", "Gut gemacht: Du bist auf dem richtigen Weg."},
        {"fb0", "unter 40 richtig", "Weiter üben: Mit jeder Runde wächst Dein Wissen."},
    };
    for (const auto &g : grades) {
        h += QStringLiteral("<tr><td width=\"124\"><img src=\"%1\" width=\"112\" height=\"84\"></td>"
                            "<td width=\"140\"><b>%2</b></td><td>%3</td></tr>")
                 .arg(QLatin1String(g.id), QString::fromUtf8(g.range), QString::fromUtf8(g.text).toHtmlEscaped());
    }
    h += QStringLiteral("</table>");
    h += QStringLiteral(
        "<p>Mit <b>„Zurück zur Übersicht“</b> kehrst Du zur Liste der Einheiten zurück. Eine neue Runde mischt "
        "alle Fragen wieder neu.</p>");

    // --- Puzzle
    h += QStringLiteral("<h1>Das Puzzle (Level 4)</h1>");
    h += QStringLiteral(
        "<p>Im Puzzle setzt Du einen Buchstaben aus allen seinen Merkmalen zusammen. Wähle zuerst in der "
        "Übersicht einen der 27 Buchstaben aus. Dann gehst Du die Merkmale der Reihe nach durch: "
        "Lat. Buchstabe, Zahl, Schreibweise, Bedeutung, Name, Symbolik rot und Symbolik blau. "
        "Die fünf Endformen haben keine eigene Bedeutung und keinen eigenen Namen; bei ihnen sind es fünf "
        "Merkmale.</p>");
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
    h += QStringLiteral("<tr><td width=\"64\"><img src=\"arrows\" width=\"48\" height=\"48\"></td><td>"
                        "In einer Reihe siehst Du die Werte aller Buchstaben für das aktuelle Merkmal als "
                        "kleine Schilder (Chips). Die Reihe lässt sich wischen oder mit den beiden Pfeilen "
                        "weiterschieben.</td></tr>");
    h += QStringLiteral("<tr><td></td><td>Ziehe den richtigen Chip in den Rahmen. Ohne Ziehen geht es auch: Tippe "
                        "den Chip einfach an, dann wird er in den Rahmen gelegt. Ein richtiger Wert wird grün, und "
                        "<b>„Nächster Aspekt“</b> führt Dich zum nächsten Merkmal.</td></tr>");
    h += QStringLiteral("<tr><td><img src=\"trash\" width=\"48\" height=\"48\"></td><td>"
                        "Ein falscher Wert bleibt rot im Rahmen liegen. Ziehe ihn in den Papierkorb (oder wähle "
                        "ihn aus und drücke die Entf-Taste), dann ist der Platz wieder frei für einen neuen "
                        "Versuch.</td></tr>");
    h += QStringLiteral("<tr><td><img src=\"check\" width=\"48\" height=\"48\"></td><td>"
                        "Sind alle Merkmale richtig zugeordnet, gratuliert Dir das Puzzle mit "
                        "<span style=\"color:#449e00\">„Bravo“</span>. Mit <b>„Zurück zur Auswahl“</b> wählst Du den "
                        "nächsten Buchstaben.</td></tr>");
    h += QStringLiteral("</table>");

    // --- Keyboard
    h += QStringLiteral("<h1 style=\"page-break-before:always\">Bedienung mit der Tastatur</h1>");
    h += QStringLiteral("<p>Alles lässt sich auch ohne Maus bedienen:</p>");
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\" style=\"border-collapse:collapse\">"
                        "<tr><th width=\"190\">Taste</th><th>Wirkung</th></tr>");
    const struct {
        const char *key;
        const char *what;
    } keys[] = {
        {"1 bis 9", "wählt in einer Trainingseinheit die Antwort mit dieser Nummer"},
        {"Pfeiltasten, Tab", "bewegen die Markierung (den Fokus) zum nächsten Element"},
        {"Eingabe, Leertaste", "wählt das markierte Element oder drückt „Weiter“"},
        {"Esc", "verlässt die aktuelle Seite"},
        {"Puzzle: Chip antippen", "legt den Chip in den Rahmen"},
        {"Puzzle: Entf", "schickt einen roten Chip aus dem Rahmen in den Papierkorb"},
    };
    shade = false;
    for (const auto &k : keys) {
        h += QStringLiteral("<tr%1><td>%2</td><td>%3</td></tr>")
                 .arg(shade ? QStringLiteral(" bgcolor=\"#f6efe0\"") : QString(),
                      QString::fromUtf8(k.key).toHtmlEscaped(), QString::fromUtf8(k.what).toHtmlEscaped());
        shade = !shade;
    }
    h += QStringLiteral("</table>");

    // --- Tips
    h += QStringLiteral("<h2>Tipps zum Lernen</h2>");
    h += QStringLiteral(
        "<ul><li>Lass die Karten auf der Startseite in Ruhe auf Dich wirken, bevor Du mit Level 1 beginnst. "
        "Die Farbe einer Karte zeigt ihre Oktave; die verbindenden Buchstaben tragen beide Farben.</li>"
        "<li>Übe lieber öfter kurz als selten lang. Eine Einheit dauert nur wenige Minuten.</li>"
        "<li>Die <b>Gesamtübersicht</b> (das zweite Dokument) zeigt alle 27 Zeichen mit allen Merkmalen "
        "auf zwei Seiten, gut zum Ausdrucken und Nachschlagen.</li></ul>");
    h += QStringLiteral("<p class=\"note\">Viel Freude beim Lernen!</p>");
    h += QStringLiteral("</body></html>");
    return h;
}

void paintCover(QPainter &p, QSizeF page, const LetterData &data)
{
    // The board band at the top: drawn at three times the page resolution so
    // the chalk title stays crisp in print.
    const qreal bandH = page.height() * 0.44;
    const QSize px(int(page.width() * 3), int(bandH * 3));
    QImage band = chalkboard(px, 31337u, 0.8f).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage chalk = transparentLayer(px);
    {
        QPainter c(&chalk);
        c.setRenderHint(QPainter::Antialiasing);
        const QString title = QStringLiteral("Korvalin Lernkurs");
        QPainterPath t = textPath(title, crayonFont(px.width() * 0.105), px.width() / 2.0, px.height() * 0.42);
        c.setPen(QPen(QColor(246, 245, 238), px.width() * 0.004, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.setBrush(QColor(246, 245, 238));
        c.drawPath(t);
        const QString sub = QStringLiteral("Anleitung zur Lern-App");
        QPainterPath s = textPath(sub, crayonFont(px.width() * 0.05), px.width() / 2.0, px.height() * 0.6);
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(255, 222, 122));
        c.drawPath(s);
        // A chalk line under the title.
        c.setPen(QPen(QColor(246, 245, 238, 200), px.width() * 0.003, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line;
        line.moveTo(px.width() * 0.22, px.height() * 0.49);
        line.cubicTo(px.width() * 0.4, px.height() * 0.475, px.width() * 0.6, px.height() * 0.5, px.width() * 0.78,
                     px.height() * 0.485);
        c.setBrush(Qt::NoBrush);
        c.drawPath(line);
    }
    chalkify(chalk, 777u, 0.4f, 2.0f);
    compose(band, chalk);
    p.drawImage(QRectF(0, 0, page.width(), bandH), band);

    const qreal margin = 64;
    QTextDocument intro;
    intro.setDocumentMargin(0);
    intro.setDefaultFont(crayonFont(15));
    intro.setTextWidth(page.width() - 2 * margin);
    intro.setHtml(QStringLiteral(
                      "<div style=\"color:%1\">"
                      "<p align=\"center\" style=\"font-size:13px\"><span style=\"color:%2\">1. Oktave</span> · "
                      "<span style=\"color:%3\">2. Oktave</span> · <span style=\"color:%4\">3. Oktave</span> · "
                      "<span style=\"color:%5\">Endformen</span></p>"
                      "<p align=\"center\" style=\"font-size:17px; line-height:135%; margin-top:22px\">Willkommen! "
                      "Diese Anleitung zeigt Dir, wie Du mit dem Korvalin Lernkurs die 27 hebräischen Zeichen mit "
                      "Laut, Zahlenwert, Schreibweise, Bedeutung, Name und ihrer rot-blauen Symbolik lernst: "
                      "Schritt für Schritt, Oktave für Oktave.</p>"
                      "<p align=\"center\" style=\"font-size:14px; color:#6b5f55; margin-top:14px\">Inhalt: So ist der Kurs aufgebaut · "
                      "Die Trainingseinheiten · So läuft eine Einheit ab · Die Auswertung · Das Puzzle · "
                      "Bedienung mit der Tastatur · Tipps zum Lernen</p></div>")
                      .arg(kInk.name(), octaveInk(1).name(), octaveInk(2).name(), octaveInk(3).name(),
                           octaveInk(0).name()));

    // The letters and the text below them sit in the middle of the free paper.
    const qreal rowH = 78;
    const qreal block = 3 * rowH + intro.size().height();
    const qreal top = bandH + std::max(30.0, (page.height() - 90 - bandH - block) / 2);

    // The 27 letters, coloured by their octave, the final forms after them;
    // read from right to left, as Hebrew is.
    const QString all = courseLetters();
    const qreal cell = (page.width() - 2 * margin) / 11.0;
    for (int i = 0; i < all.size(); ++i) {
        const Letter *l = data.byLetter(all.mid(i, 1));
        const int line = i < 11 ? 0 : (i < 22 ? 1 : 2);
        const int col = i < 22 ? i % 11 : (i - 22) + 3;
        const QPointF centre(page.width() - margin - cell * (col + 0.5), top + rowH / 2 + line * rowH);
        const int octave = l && !l->octaves.isEmpty() ? l->octaves.first() : 0;
        const QFont f = ezraFont(52);
        const QPainterPath path = textPathCentred(all.mid(i, 1), f, QRectF(centre - QPointF(cell / 2, 36), QSizeF(cell, 72)));
        p.setPen(Qt::NoPen);
        p.setBrush(octaveInk(octave));
        p.drawPath(path);
    }

    p.save();
    p.translate(margin, top + 3 * rowH);
    intro.drawContents(&p);
    p.restore();

    QFont small = crayonFont(11);
    p.setFont(small);
    p.setPen(QColor(110, 100, 90));
    p.drawText(QRectF(margin, page.height() - 60, page.width() - 2 * margin, 20), Qt::AlignCenter,
               QStringLiteral("Korvalin Lernkurs · Selbstlernkurs für die hebräischen Buchstaben"));
}

// ---------------------------------------------------------------- overview table

struct Column {
    QString title;
    qreal width;
    std::function<QString(const Letter &, const LetterData &)> value;
    bool hebrew = false;
    QColor colour = kInk;
};

} // namespace

void writeGuide(const LetterData &data, const QString &path, const QString &assetDir)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(crayonFont(15));
    doc.setUseDesignMetrics(true);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("octaves")),
                    readPicture(assetDir, QStringLiteral("pics/Oktavenuebersicht.jpg")));
    const struct {
        const char *id;
        const char *file;
    } feedback[] = {
        {"fb48", "pics/feedback/oktavenquiz/Feedback48.png"},
        {"fb45", "pics/feedback/oktavenquiz/Feedback45-47.png"},
        {"fb40", "pics/feedback/oktavenquiz/Feedback40-44.png"},
        {"fb0", "pics/feedback/oktavenquiz/Feedback0-40.png"},
    };
    for (const auto &f : feedback)
        doc.addResource(QTextDocument::ImageResource, QUrl(QLatin1String(f.id)),
                        onBoard(readPicture(assetDir, QString::fromUtf8(f.file)), QSize(544, 408), 4242u));
    const QColor slate(40, 55, 49);
    for (const Level &level : courseLevels())
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("disc%1").arg(level.number)), levelDisc(level));
    {
        // The first cards as the welcome screen shows them: a row on the board.
        const int n = 6, card = 190, gap = 14;
        QImage strip = chalkboard(QSize(n * (card + gap) + gap + 40, card + 60), 1234u, 0.5f);
        QPainter p(&strip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString letters = courseLetters();
        for (int i = 0; i < n; ++i) {
            const QString file = QStringLiteral("pics/korvalin_karten/") + cardFileName(letters.mid(i, 1));
            p.drawImage(QRectF(20 + gap + i * (card + gap), 30, card, card), readPicture(assetDir, file));
        }
        p.end();
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("cards")), strip);
    }
    {
        // Both scroll arrows side by side, on slate as in the app.
        QImage arrows = transparentLayer(QSize(192, 192));
        QPainter p(&arrows);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(slate);
        p.drawRoundedRect(QRectF(0, 0, 192, 192), 38, 38);
        p.drawImage(QRectF(20, 56, 76, 76), readPicture(assetDir, QStringLiteral("pics/puzzle/arrowleft.png")));
        p.drawImage(QRectF(96, 56, 76, 76), readPicture(assetDir, QStringLiteral("pics/puzzle/arrowright.png")));
        p.end();
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("arrows")), arrows);
    }
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("trash")),
                    roundedTile(readPicture(assetDir, QStringLiteral("pics/puzzle/trashcan.png")), slate, 192));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("check")),
                    roundedTile(readPicture(assetDir, QStringLiteral("pics/check_green.png")), QColor(), 192));

    const QString content = guideHtml(data);
    // Everything but the Hebrew runs (and image placeholders) is set in CoolCrayon.
    static const QRegularExpression notCrayon(QStringLiteral("[\\x{0590}-\\x{05FF}\\x{FFFC}\\x{2022}]"));
    requireGlyphs(crayonFont(12), QTextDocumentFragment::fromHtml(content).toPlainText().remove(notCrayon));
    doc.setHtml(content);

    withPdf(path, QPageLayout::Portrait, QStringLiteral("Korvalin Lernkurs – Anleitung"),
            [&](QPdfWriter &writer, QPainter &p, QSizeF page) {
                const qreal margin = 64, top = 60, bottom = 80;
                doc.setPageSize(QSizeF(page.width() - 2 * margin, page.height() - top - bottom));
                const int pages = doc.pageCount();
                const int total = pages + 1;
                paintCover(p, page, data);
                for (int i = 0; i < pages; ++i) {
                    writer.newPage();
                    const qreal h = doc.pageSize().height();
                    p.save();
                    p.translate(margin, top - i * h);
                    doc.drawContents(&p, QRectF(0, i * h, doc.pageSize().width(), h));
                    p.restore();
                    footer(p, page, margin, QStringLiteral("Korvalin Lernkurs · Anleitung"), i + 2, total);
                }
            });
}

void writeOverviewTable(const LetterData &data, const QString &path)
{
    auto octaveText = [](const Letter &l, const LetterData &) {
        QStringList parts;
        for (int o : l.octaves)
            parts << QString::number(o);
        return parts.isEmpty() ? QStringLiteral("–") : parts.join(QStringLiteral(" · "));
    };
    const QList<Column> columns = {
        {QStringLiteral("Nr."), 34, [](const Letter &l, const LetterData &) {
             return QString::number(courseLetters().indexOf(l.hebrbuchstabe) + 1);
         }},
        {QStringLiteral("Zeichen"), 74, [](const Letter &l, const LetterData &) { return l.hebrbuchstabe; }, true},
        {QStringLiteral("Name"), 92, [](const Letter &l, const LetterData &d) { return l.displayName(d.letters); }},
        {QStringLiteral("Lat."), 50, [](const Letter &l, const LetterData &) { return l.latbuchstabe; }},
        {QStringLiteral("Zahl"), 50, [](const Letter &l, const LetterData &) { return l.zahl; }},
        {QStringLiteral("Schreibweise"), 104, [](const Letter &l, const LetterData &) { return l.schreibweise; }, true},
        {QStringLiteral("Bedeutung"), 110, [](const Letter &l, const LetterData &) { return l.bedeutung; }},
        {QStringLiteral("Symbolik rot"), 214, [](const Letter &l, const LetterData &) { return l.symbolikrot; }, false, kRed},
        {QStringLiteral("Symbolik blau"), 214, [](const Letter &l, const LetterData &) { return l.symbolikblau; }, false, kBlue},
        {QStringLiteral("Oktave"), 66, octaveText},
    };

    QList<const Letter *> rows;
    for (const QChar c : courseLetters())
        rows << data.byLetter(QString(c));
    // Two pages: the first 14 letters, then the rest with the final forms.
    const QList<QList<const Letter *>> pages = {rows.mid(0, 14), rows.mid(14)};

    withPdf(path, QPageLayout::Landscape, QStringLiteral("Korvalin Lernkurs – Gesamtübersicht"),
            [&](QPdfWriter &writer, QPainter &p, QSizeF page) {
                const qreal margin = 40;
                qreal tableW = 0;
                for (const Column &c : columns)
                    tableW += c.width;
                const qreal left = (page.width() - tableW) / 2;
                for (int pi = 0; pi < pages.size(); ++pi) {
                    if (pi > 0)
                        writer.newPage();
                    // Title.
                    const QString title = QStringLiteral("Die 27 hebräischen Zeichen – Gesamtübersicht");
                    QPainterPath t = textPath(title, crayonFont(26), page.width() / 2, margin + 22);
                    p.setPen(Qt::NoPen);
                    p.setBrush(kSlateInk);
                    p.drawPath(t);
                    const QString sub = pi == 0 ? QStringLiteral("Zeichen 1 bis %1").arg(pages[0].size())
                                                : QStringLiteral("Zeichen %1 bis 27, mit den fünf Endformen")
                                                      .arg(pages[0].size() + 1);
                    QFont subFont = crayonFont(13);
                    requireGlyphs(subFont, sub);
                    p.setFont(subFont);
                    p.setPen(QColor(110, 100, 90));
                    p.drawText(QRectF(0, margin + 30, page.width(), 20), Qt::AlignCenter, sub);

                    const qreal headerTop = margin + 58, headerH = 30;
                    const qreal legendH = 22, footerH = 30;
                    const qreal avail = page.height() - headerTop - headerH - legendH - footerH - margin * 0.5;

                    // Body size: as large as fits, never below what prints legibly.
                    qreal bodyPx = 13.5;
                    QList<qreal> heights;
                    for (;;) {
                        heights.clear();
                        qreal sum = 0;
                        for (const Letter *l : pages[pi]) {
                            qreal h = 40;
                            for (const Column &c : columns) {
                                if (c.hebrew && c.title == QLatin1String("Zeichen"))
                                    continue;
                                const QString v = c.value(*l, data);
                                const QFont f = fontFor(v, c.hebrew ? bodyPx * 1.35 : bodyPx);
                                const QRectF b = QFontMetricsF(f).boundingRect(QRectF(0, 0, c.width - 12, 1000),
                                                                               Qt::TextWordWrap, v);
                                h = std::max(h, b.height() + 12);
                            }
                            heights << h;
                            sum += h;
                        }
                        if (sum <= avail || bodyPx < 10.5)
                            break;
                        bodyPx -= 0.5;
                    }

                    // Header.
                    qreal x = left;
                    p.setPen(Qt::NoPen);
                    p.setBrush(kSlateInk);
                    p.drawRoundedRect(QRectF(left, headerTop, tableW, headerH), 6, 6);
                    QFont hf = crayonFont(13.5);
                    p.setFont(hf);
                    p.setPen(Qt::white);
                    for (const Column &c : columns) {
                        requireGlyphs(hf, c.title);
                        p.drawText(QRectF(x + 6, headerTop, c.width - 12, headerH), Qt::AlignLeft | Qt::AlignVCenter,
                                   c.title);
                        x += c.width;
                    }

                    // Rows.
                    qreal y = headerTop + headerH;
                    for (int r = 0; r < pages[pi].size(); ++r) {
                        const Letter &l = *pages[pi][r];
                        const qreal h = heights[r];
                        const int octave = l.octaves.isEmpty() ? 0 : l.octaves.first();
                        if (r % 2 == 1) {
                            p.setPen(Qt::NoPen);
                            p.setBrush(QColor(248, 242, 228));
                            p.drawRect(QRectF(left, y, tableW, h));
                        }
                        // A thin octave-coloured mark at the row's start ties it to the card.
                        p.setPen(Qt::NoPen);
                        p.setBrush(octaveInk(octave));
                        p.drawRect(QRectF(left, y + 3, 4, h - 6));
                        x = left;
                        for (const Column &c : columns) {
                            const QString v = c.value(l, data);
                            const QRectF cell(x + 6, y, c.width - 12, h);
                            if (c.title == QLatin1String("Zeichen")) {
                                QPainterPath g = textPathCentred(v, ezraFont(34), cell.adjusted(0, 3, 0, -3));
                                p.setBrush(kInk);
                                p.drawPath(g);
                            } else {
                                const QFont f = fontFor(v, c.hebrew ? bodyPx * 1.35 : bodyPx);
                                requireGlyphs(f, v);
                                p.setFont(f);
                                p.setPen(c.title == QLatin1String("Oktave") ? octaveInk(octave) : c.colour);
                                // Hebrew runs lay themselves out right to left; the cell stays
                                // aligned like its neighbours.
                                p.drawText(cell, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextWordWrap, v);
                            }
                            x += c.width;
                        }
                        y += h;
                        p.setPen(QPen(kSoftRule, 0.7));
                        p.drawLine(QPointF(left, y), QPointF(left + tableW, y));
                    }

                    // Legend.
                    const QString legend = QStringLiteral(
                        "Oktave: „1 · 2“ heißt, der Buchstabe schließt die eine Oktave und beginnt die nächste. "
                        "Die Endformen (–) kommen im Puzzle vor, nicht in den Oktaven.");
                    QFont lf = crayonFont(11.5);
                    requireGlyphs(lf, legend);
                    p.setFont(lf);
                    p.setPen(QColor(110, 100, 90));
                    p.drawText(QRectF(left, y + 6, tableW, legendH), Qt::AlignLeft | Qt::AlignVCenter, legend);
                    footer(p, page, margin, QStringLiteral("Korvalin Lernkurs · Gesamtübersicht"), pi + 1,
                           int(pages.size()));
                }
            });
}

} // namespace gen
