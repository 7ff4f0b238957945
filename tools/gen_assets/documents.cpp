/*
 * Writes the course's three A4 PDFs (the guide, the two-page overview table and the writing sheet)
 * from the letter data. Each of the three public writers hands a drawing callback to withPdf,
 * which owns the file, the PDF writer and the painter and commits only after the callback returns.
 * The guide is composed as one HTML string, laid out by QTextDocument, corrected by two page-break
 * passes and then copied out page by page behind a painted cover; the other two are painted
 * directly in page coordinates. The guide embeds pictures from the asset folder, so those have to
 * be drawn before it. Failures leave as std::runtime_error.
 */
#include "documents.h"

#include "paint_kit.h"
#include "pictures.h"

#include "game/exam_composer.h"
#include "game/learner_progress.h"
#include "game/stroke_data.h"
#include "glyph_ink.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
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

// These colours serve both worlds: the painter takes them as they are, the guide's HTML takes them
// through name(). That keeps painted pages and laid-out text alike.
const QColor kInk(43, 37, 34);
// The same colour as #283731, which guideHtml's style sheet spells out for table headers (40, 55,
// 49 is 28, 37, 31 in hex). Change the two together.
const QColor kSlateInk(40, 55, 49);
const QColor kSoftRule(200, 188, 164);
// Red and blue mark the two symbolism aspects, in the guide's example table and in the overview
// table's columns alike.
const QColor kRed(176, 40, 36);
const QColor kBlue(26, 92, 168);

// Opens the target through QSaveFile and hands a ready PDF painter to draw;
// the file appears only once everything has been drawn.
void withPdf(const QString &path, QPageLayout::Orientation orientation, const QString &title,
             const std::function<void(QPdfWriter &, QPainter &, QSizeF)> &draw)
{
    // QSaveFile does not create missing folders. If the folder cannot be made, that surfaces in
    // the failed open() below, so the result needs no test of its own.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Until commit(), the output sits in a temporary file beside the target. If draw throws, the
    // QSaveFile is destroyed uncommitted: the temporary file goes and an older PDF at this path
    // stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    {
        // The inner block makes the painter and the writer end before commit() runs. A PDF's
        // closing tables are written when painting ends, so a commit inside the block could store
        // a file that no reader opens.
        QPdfWriter writer(&file);
        // Set before the painter starts, so that one painter unit is 1/96 inch. An A4 page is then
        // about 793 by 1123 units upright, and the sizes and offsets in the drawing code below
        // count in these units.
        writer.setResolution(kDpi);
        // Without page margins the painter's origin is the corner of the paper. The callbacks keep
        // their own margins and can paint to the edge, as the cover's board band does.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Korvalin Lernkurs"));
        QPainter p(&writer);
        // A QPainter constructor cannot report failure by itself. An inactive painter would ignore
        // the drawing calls and leave an empty document behind.
        if (!p.isActive())
            throw std::runtime_error("cannot start PDF " + path.toStdString());
        p.setRenderHint(QPainter::Antialiasing);
        // The size follows the orientation: landscape swaps it to about 1123 wide by 793 high.
        // Callbacks derive their layout from this value instead of assuming one format.
        const QSizeF page = writer.pageLayout().fullRectPixels(kDpi).size();
        draw(writer, p, page);
        p.end();
    }
    // commit() also reports write errors that happened earlier, such as a full disk, and then
    // leaves the target untouched. This is the last chance to notice them.
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// Wraps every Hebrew run of a text in an Ezra span; escapes the rest.
QString html(const QString &text, qreal hebrewPt = 0)
{
    // The text is cut into runs that are either Hebrew or not. "Bet ב ist" gives "Bet ", then "ב "
    // with its blank, then "ist"; only the middle run gets a span. An empty text gives an empty
    // result.
    QString out, run;
    bool hebrew = false;
    // Emits the collected run under the current value of `hebrew` and empties it. It has to be
    // called before `hebrew` changes, or the run would get the other kind's markup. The check for
    // an empty run matters when a text begins with a Hebrew letter, since nothing has been
    // collected then.
    auto flush = [&]() {
        if (run.isEmpty())
            return;
        if (hebrew) {
            // The three values go in through one arg() call, which replaces the placeholders in a
            // single pass. With chained calls, a "%2" inside the text itself would be taken for a
            // placeholder. A hebrewPt of 0 leaves the size out, so the span inherits the one
            // around it.
            out += QStringLiteral("<span style=\"font-family:'%1';%2\">%3</span>&#x200E;")
                       .arg(ezraFamily(),
                            hebrewPt > 0 ? QStringLiteral(" font-size:%1pt;").arg(hebrewPt) : QString(),
                            run.toHtmlEscaped());
        } else {
            out += run.toHtmlEscaped();
        }
        run.clear();
    };
    for (const QChar c : text) {
        // This block holds the letters and the vowel points, so a pointed letter stays in one run.
        // writeGuide leaves out the same range when it checks the crayon font's glyphs; the two
        // ranges belong together.
        const bool h = c.unicode() >= 0x0590 && c.unicode() <= 0x05FF;
        // Blanks between Hebrew letters stay with them.
        const bool keep = c.isSpace() && hebrew;
        // A blank inside a Hebrew run never switches the run, while a blank in other text counts
        // as non-Hebrew and simply continues it. Splitting at the blank would make two spans of a
        // two-word Hebrew term and let its words be ordered separately.
        if (!keep && h != hebrew) {
            flush();
            hebrew = h;
        }
        run += c;
    }
    // The loop flushes only when the kind changes, so the last run is still waiting here.
    flush();
    return out;
}

// Keeps a term on one line: "Lat. Buchstabe" must not break after "Lat.".
QString unbroken(const QString &term)
{
    // U+00A0 is a blank at which the layout does not break. The replacement is made on a copy, so
    // callers keep the ordinary blanks in theirs. Call this on plain text, before any markup is
    // added: the blanks between a tag's attributes would be replaced as well.
    QString t = term;
    return t.replace(QLatin1Char(' '), QChar(0x00A0));
}

// Without a colour the letters take the colour around them (a heading's).
QString hebrewSpan(const QString &letters, qreal pt, const QColor &colour = {})
{
    // The mark after the span keeps a following number or word from being
    // pulled into the right-to-left run.
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2pt;%3\">%4</span>&#x200E;")
        .arg(ezraFamily())
        .arg(pt)
        .arg(colour.isValid() ? QStringLiteral(" color:") + colour.name() : QString(), letters.toHtmlEscaped());
}

// A transparent chalk picture laid on a piece of board, so it shows on paper.
QImage onBoard(const QImage &picture, QSize size, std::uint32_t seed, qreal fill = 0.9)
{
    // The board is brought to a premultiplied format first, which QPainter blends into directly.
    // The picture's transparent parts then let the board show through.
    QImage board = chalkboard(size, seed, 0.5f).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture keeps its proportions inside 90 percent of the board and is centred. On a 544 by
    // 408 board the room is 489.6 by 367.2, so a square picture becomes 367.2 on a side and starts
    // at x 88.4, y 20.4.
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
    // An invalid colour means no tile at all: the icon then stands on a transparent ground.
    // writeGuide uses this for the green check mark.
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

// Loads one picture by its path relative to the asset folder. QImage yields a null image both for
// a missing file and for one it cannot decode; throwing here stops the guide before its PDF is
// opened, instead of leaving a blank spot in it.
QImage readPicture(const QString &assetDir, const QString &rel)
{
    QImage img(QDir(assetDir).filePath(rel));
    if (img.isNull())
        throw std::runtime_error("guide needs the picture " + rel.toStdString() + ", drawn first");
    return img;
}

// Draws the rule and the line of text at the foot of a page, placed from the bottom edge. With a
// margin of 64 the rule lies 53.68 above the edge (64 × 0.62 + 14), clear of the guide's text,
// which ends 80 above it. Font, pen and colour stay changed afterwards, so callers set their own
// before drawing on.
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
    // Drawn at 96 pixels although the guide shows it 26 wide; the surplus keeps the rim and the
    // digit sharp in print.
    QImage img = transparentLayer(QSize(96, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 55, 49), 4));
    p.setBrush(c);
    // The 4-wide pen straddles the outline, so the disc covers 2 to 94 and its rim is not cut off
    // at the picture's edge.
    p.drawEllipse(QRectF(4, 4, 88, 88));
    const QString n = QString::number(level.number);
    p.setPen(Qt::NoPen);
    p.setBrush(level.number == 4 ? QColor(Qt::white) : kInk);
    // The digit is filled as an outline path rather than set as text. That lets it be centred by
    // its shape, without regard to the font's line height.
    p.drawPath(textPathCentred(n, crayonFont(56), QRectF(0, 0, 96, 96)));
    p.end();
    return img;
}

// The letters of one octave in their stored order, joined by blanks. Ids that the data does not
// know are skipped. The text stays in logical order; the layout turns it into a right-to-left row.
QString octaveRange(const LetterData &data, const Octave &o)
{
    QStringList letters;
    for (int id : o.letterIds)
        if (const Letter *l = data.byId(id))
            letters << l->hebrbuchstabe;
    return letters.join(QLatin1Char(' '));
}

// The seven aspects a puzzle asks for, as "a, b und c". The Hebrew letter itself is not among
// them, since it is the thing the puzzle is about. The labels are made unbreakable one by one, so
// a line can still break between two of them.
QString puzzleAspects()
{
    QStringList labels;
    for (const char *key : {"lat_buchstabe", "zahl", "schreibweise", "bedeutung", "name", "symbolik_rot", "symbolik_blau"})
        labels << unbroken(aspectLabel(QLatin1String(key)));
    // Taken out before the join so that it follows "und" instead of a comma. The fixed key list
    // above guarantees that there is one to take.
    const QString last = labels.takeLast();
    return (labels.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last).toHtmlEscaped();
}

// What a learner would otherwise misread in the cards and the table.
QString readingNotes(const LetterData &data)
{
    // Hebrew inside these notes goes through this helper, so it gets the Ezra font, one size and
    // the direction mark. A bare letter in the text would lack all three.
    auto heb = [](const QString &letters) { return hebrewSpan(letters, 13, kInk); };
    QStringList counts, names, large;
    QStringList finals;
    for (const Letter &l : data.letters) {
        // The notes about values and names concern the final forms alone. The lists are filled in
        // the order of the data, so the sentences built from them name the forms in the same
        // order.
        if (!l.isFinalForm())
            continue;
        finals << l.hebrbuchstabe;
        large << l.zahl.toHtmlEscaped();
        names << unbroken(l.displayName(data.letters)).toHtmlEscaped();
        // A final form whose base letter is missing from the data drops out of this comparison
        // only; it still appears in the other lists.
        if (const Letter *base = data.byLetter(baseOfFinalForm(l.hebrbuchstabe)))
            counts << QStringLiteral("%1 wie %2 %3").arg(heb(l.hebrbuchstabe), heb(base->hebrbuchstabe), base->zahl.toHtmlEscaped());
    }
    // "a, b und c"
    auto listed = [](QStringList items) {
        // Works on its own copy of the list, so taking the last item away does not affect the
        // caller. No items give an empty text, one item stands alone without "und", two become "a
        // und b".
        const QString last = items.isEmpty() ? QString() : items.takeLast();
        return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
    };
    // Index 21 is the 22nd letter, the last one before the five final forms. The sentence below
    // says that the great count goes on beyond its value. If the data lacks it, that place in the
    // sentence stays empty.
    const Letter *lastOfAll = data.byLetter(courseLetters().mid(21, 1));

    // A fragment without html or body tags: guideHtml inserts it into its own document, whose
    // style sheet then applies to these headings and paragraphs.
    QString h;
    h += QStringLiteral("<h1>Die Merkmale richtig lesen</h1>");
    h += QStringLiteral("<p>Einige Angaben auf den Karten und in der Gesamtübersicht sind leicht misszuverstehen. "
                        "So sind sie gemeint:</p>");
    h += QStringLiteral("<h2>Die Zahlenwerte der Endformen</h2>");
    h += QStringLiteral("<p>Die fünf Endformen %1 zählen in diesem Kurs %2. Das ist die große Zählung, die die Reihe "
                        "der Zahlenwerte über %3 hinaus fortsetzt. In der gewöhnlichen Zählung haben die Endformen "
                        "keinen eigenen Wert, sie zählen wie ihr Grundbuchstabe: %4.</p>")
             .arg(heb(finals.join(QLatin1Char(' '))), listed(large),
                  lastOfAll ? heb(lastOfAll->hebrbuchstabe) + QStringLiteral(" (") + lastOfAll->zahl.toHtmlEscaped() + QStringLiteral(")") : QString(),
                  listed(counts));
    h += QStringLiteral("<h2>Der lateinische Buchstabe</h2>");
    h += QStringLiteral("<p>%1 nennt das lateinische Gegenstück eines Buchstabens, nicht immer seinen Laut:</p>")
             .arg(QStringLiteral("„") + unbroken(aspectLabel(QStringLiteral("lat_buchstabe"))) + QStringLiteral("“"));
    // The Hebrew letters come in as arguments instead of standing in the literal, so that each
    // passes through heb(). Their order must match the numbers %1 to %6 in the text.
    h += QStringLiteral(
             "<ul><li>%1 (Aleph, A) und %2 (Ajin, O) sind keine Vokale, sondern Konsonanten: Aleph ist ein leiser "
             "Stimmeinsatz, Ajin ein Laut aus der Kehle, der heute oft ebenfalls stumm bleibt. Welcher Vokal "
             "gesprochen wird, zeigen im Hebräischen eigene Vokalzeichen.</li>"
             "<li>%3 (Sajin, Z) ist ein stimmhaftes s wie in „Rose“, kein deutsches z.</li>"
             "<li>%4 (Thet, Th) ist ein t, kein englisches th.</li>"
             "<li>%5 (End-Kaf, K) wird ch gesprochen wie in „Bach“, %6 (End-Peh, P) wird f gesprochen.</li></ul>")
             .arg(heb(QStringLiteral("א")), heb(QStringLiteral("ע")), heb(QStringLiteral("ז")), heb(QStringLiteral("ט")),
                  heb(QStringLiteral("ך")), heb(QStringLiteral("ף")));
    h += QStringLiteral("<h2>Die Namen der Endformen</h2>");
    h += QStringLiteral(
             "<p>Eine Endform ist kein eigener Buchstabe, sondern die Gestalt, die ein Buchstabe am Wortende annimmt. "
             "Sie trägt deshalb den Namen ihres Grundbuchstabens mit dem Zusatz „End-“: %1. Hebräisch heißt "
             "dieser Zusatz sofit; so steht es auf den Karten, %2 ist die Schreibweise von End-Kaf. Eine eigene "
             "Bedeutung hat eine Endform nicht.</p>")
             .arg(listed(names), heb(QStringLiteral("כף סופית")));
    h += QStringLiteral("<h2>Was der Kurs nicht abfragt</h2>");
    // The eight letters come in two steps. arg() fills the lowest-numbered placeholders first, so
    // the seven strings of the first call take %1 to %7 and the second call fills %8. None of the
    // inserted spans contains a percent sign, so the second call has nothing else to find.
    h += QStringLiteral(
             "<p>Der Kurs lehrt jeden Buchstaben mit einem Namen und einem lateinischen Gegenstück. Zwei "
             "Feinheiten der Schrift lässt er bewusst beiseite:</p>"
             "<ul><li>Sin: %1 lernst Du als Schin (sch). Mit einem Punkt oben links, %2, ist es der Buchstabe Sin "
             "und wird s gesprochen.</li>"
             "<li>Dagesch: Ein Punkt in der Mitte ändert bei drei Buchstaben den Laut: %3 ist b, %4 ohne Punkt w; "
             "%5 ist k, %6 ohne Punkt ch; %7 ist p, %8 ohne Punkt f. Die Karten zeigen die Buchstaben ohne "
             "Punkt.</li></ul>")
             .arg(heb(QStringLiteral("ש")), heb(QStringLiteral("שׂ")), heb(QStringLiteral("בּ")), heb(QStringLiteral("ב")),
                  heb(QStringLiteral("כּ")), heb(QStringLiteral("כ")), heb(QStringLiteral("פּ")))
             .arg(heb(QStringLiteral("פ")));
    return h;
}

// QTextDocument knows no "keep with next": a heading or a long table that
// would stand at the foot of a page with only a line or two of it there, or a
// short table that would be torn in two (its rows of pictures and text do not
// split cleanly) or a picture, starts the next page instead, and takes the heading (and
// lead-in) above it along.
void keepHeadingsWithText(QTextDocument &doc)
{
    // The layout is one tall column of page-high slices, so int(y / pageH) is the page of a
    // position. With a page height of 983, y 950 lies on page 0 and y 1020 on page 1.
    const qreal pageH = doc.pageSize().height();
    // The least height, in layout units, that has to follow on the same page from the top of a
    // heading or a long table: the heading itself and roughly two lines of text.
    const qreal keep = 70;
    // Each pass sets at most one page break, because a break moves everything below it and makes
    // the measured positions stale. The pass limit bounds the work should the breaks never settle.
    for (int pass = 0; pass < 32; ++pass) {
        QAbstractTextDocumentLayout *layout = doc.documentLayout();
        struct Item {
            QRectF rect;
            QTextBlock block;   // a paragraph or heading
            QTextFrame *table;  // or a table
            bool heading() const { return block.isValid() && block.blockFormat().headingLevel() > 0; }
            bool picture() const { return block.isValid() && block.text().contains(QChar::ObjectReplacementCharacter); }
        };
        // Only the top level of the document is listed: paragraphs, headings, list items and whole
        // tables. The text inside a table cell is not an item of its own. The frames the guide's
        // HTML produces here are its tables, hence the field's name.
        QList<Item> items;
        for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *frame = it.currentFrame())
                items << Item{layout->frameBoundingRect(frame), {}, frame};
            else
                items << Item{layout->blockBoundingRect(it.currentBlock()), it.currentBlock(), nullptr};
        }
        // The search stops at the first item that needs a break, from the top down. Later ones are
        // judged in the next pass, at their new positions.
        int breakAt = -1;
        for (int i = 0; i < items.size() && breakAt < 0; ++i) {
            if (!items[i].heading() && !items[i].table && !items[i].picture())
                continue;
            const qreal top = items[i].rect.top();
            // A picture, or a table lower than 40 percent of a page (393 of 983), must stay in one
            // piece. A taller table may be split, but not right after its first rows.
            const bool whole = items[i].picture() || (items[i].table && items[i].rect.height() < pageH * 0.4);
            // For a splittable item, `end` moves on through the following items until `keep` is
            // covered or the document ends. A heading 30 high thus takes in the paragraph below
            // it. Items that must stay whole keep their own bottom edge.
            qreal end = items[i].rect.bottom();
            for (int j = i + 1; j < items.size() && end < top + keep && !whole; ++j)
                end = items[j].rect.bottom();
            // Compares the page of the top with the page of the last line that must stay with it.
            // A heading at 950 needs room to 1020, which is page 1, so it has to move. The 1
            // subtracted lets an item that ends exactly on the page edge count as fitting.
            if (int(top / pageH) == int(((whole ? end : std::min(end, top + keep)) - 1) / pageH))
                continue;
            // The break may belong higher up than the item that does not fit. With a heading, one
            // paragraph and then a table, it goes to the heading, two items back, so that neither
            // is left behind at the foot of the page.
            breakAt = i;
            // A heading, or a heading and its lead-in paragraph, go along.
            if (breakAt > 0 && items[breakAt - 1].heading())
                breakAt -= 1;
            else if (breakAt > 1 && items[breakAt - 2].heading() && !items[breakAt - 1].table)
                breakAt -= 2;
        }
        // Nothing is torn any more, so the layout is final.
        if (breakAt < 0)
            return;
        const Item &item = items[breakAt];
        if (item.table) {
            QTextFrameFormat format = item.table->frameFormat();
            // The break is already there and the item still does not fit, as with one that is
            // taller than a page. Setting it again would change nothing, so the function ends here
            // instead of using up the remaining passes.
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                return;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            item.table->setFrameFormat(format);
        } else {
            // setBlockFormat replaces the whole format. Starting from the present one keeps the
            // heading level, which later passes look for, as well as the margins and the
            // alignment.
            QTextBlockFormat format = item.block.blockFormat();
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                return;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(item.block).setBlockFormat(format);
        }
    }
}

// A last page with only the tail of a sentence on it reads as a mistake: when
// the last page is that short, the last section (from its heading) moves over
// whole, so it ends the document in one piece.
void keepTheEndTogether(QTextDocument &doc)
{
    // Runs after keepHeadingsWithText, since the breaks set there decide how many pages there are
    // and how full the last one is.
    const qreal pageH = doc.pageSize().height();
    // The height used on the last page. Three pages of 983 and a document 2100 high leave 2100 -
    // 1966 = 134, below the limit of 245.75, so the last section moves.
    const qreal onLastPage = doc.size().height() - (doc.pageCount() - 1) * pageH;
    if (doc.pageCount() < 2 || onLastPage > pageH * 0.25)
        return;
    QTextBlock heading;
    // Walks back from the end and stops at the first heading it meets, which is the start of the
    // last section. A document without headings is left as it is.
    for (QTextBlock b = doc.lastBlock(); b.isValid() && !heading.isValid(); b = b.previous())
        if (b.blockFormat().headingLevel() > 0)
            heading = b;
    if (!heading.isValid())
        return;
    QTextBlockFormat format = heading.blockFormat();
    // Adds the flag to whatever policy the heading has. If the heading already begins a page,
    // nothing changes.
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(heading).setBlockFormat(format);
}

// Builds the whole guide, cover excepted, as HTML for QTextDocument. The img sources (octaves,
// cards, arrows, trash, check, disc1 and so on, fb48 and its siblings) are names of resources that
// writeGuide registers, not files. A name changed on one side only would leave a picture out.
QString guideHtml(const LetterData &data)
{
    const QString crayon = crayonFamily();
    const int octaves = int(data.octaves.size());
    // Each octave is asked twice. With three octaves of eight letters there are 24 rows and 2 × 24
    // = 48 questions, the number on which the fixed grade texts further down rest.
    const int questions = 2 * data.octaveRowCount();
    // Whole-number division, so the product printed below comes out right only when the octaves
    // are equally long. Without octaves the value is 0 instead of a division by zero.
    int perOctave = octaves ? data.octaveRowCount() / octaves : 0;

    QString h;
    // arg() takes a percent sign for a placeholder only when a digit follows it. "125%;" here and
    // width="100%" in the tables therefore survive. The same care applies to any text added to a
    // string that goes through arg().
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
             .arg(crayon, kInk.name(), kSlateInk.name(), kSlateInk.name());

    // --- Overview of the course
    h += QStringLiteral("<h1>So ist der Kurs aufgebaut</h1>");
    h += QStringLiteral(
        "<p>Der Korvalin Lernkurs begleitet Dich durch die 27 hebräischen Zeichen: die 22 Buchstaben und die "
        "fünf Endformen %1. Zu jedem Zeichen gehören sieben Merkmale: der lateinische Buchstabe, der Zahlenwert, "
        "die Schreibweise, die Bedeutung, der Name sowie eine rote und eine blaue Symbolik.</p>")
             .arg(hebrewSpan(QStringLiteral("ך ם ן ף ץ"), 12, kInk));
    h += QStringLiteral("<h2>Die Startseite</h2>");
    h += QStringLiteral(
        "<p>Auf der Startseite stellen sich alle 27 Zeichen mit ihrer Karte vor: groß der Buchstabe, darunter "
        "sein Name und seine Schreibweise, oben links sein Zahlenwert und oben rechts sein lateinisches "
        "Gegenstück. Die Farbe der Karte zeigt die Oktave. Alle Buchstaben stehen in einer Größe auf einer "
        "gemeinsamen Grundlinie, wie in einem gedruckten Alphabet: So siehst Du, dass %1 klein ist und oben "
        "hängt, %2 über die anderen hinausragt und %3 und die Endformen unter die Linie reichen.</p>"
        "<p align=\"center\"><img src=\"cards\" width=\"600\"></p>"
        "<p>Wische durch die Reihe und tippe eine Karte an, um sie groß zu sehen; ein weiterer Tipp schließt sie "
        "wieder. Mit <b>„Weiter zu den Training-Level“</b> geht es zur Übersicht der vier Level. Von dort öffnest "
        "Du auch diese Anleitung und die Gesamtübersicht aller Buchstaben.</p>")
             .arg(hebrewSpan(QStringLiteral("י"), 13, kInk), hebrewSpan(QStringLiteral("ל"), 13, kInk),
                  hebrewSpan(QStringLiteral("ק"), 13, kInk));

    h += QStringLiteral("<h2>Die vier Level</h2><table cellspacing=\"0\" width=\"100%\">");
    for (const Level &level : courseLevels()) {
        // The number goes in first and alone, naming the picture disc1, disc2 and so on. Label and
        // summary follow together in one call, so a percent sign in the one cannot swallow the
        // other.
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
    h += QStringLiteral("<h1>Die Trainingseinheiten</h1>");
    h += QStringLiteral(
        "<p>Jede Einheit zeigt Dir ein Merkmal als Aufgabe, manchmal mit weiteren Merkmalen als Hilfe, und bietet "
        "Dir die Werte eines anderen Merkmals zur Auswahl an.</p>");
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\" style=\"border-collapse:collapse\">"
                        "<thead><tr><th width=\"42\">Nr.</th><th>Titel der Einheit</th><th>Du siehst</th><th>Du wählst</th></tr></thead>");
    // Runs on across the levels, so the stripes alternate through the whole table and do not
    // restart at a new level. The keyboard table reuses the variable.
    bool shade = false;
    for (const Level &level : courseLevels()) {
        for (int i = 0; i < level.units.size(); ++i) {
            const TrainingUnit &u = level.units[i];
            QStringList seen;
            for (const QString &k : u.taskAspects)
                seen << unbroken(aspectLabel(k));
            // A title is kept together part by part: "Lat. Buchstabe - Zahl" may break around the
            // dash but not after "Lat.". Making the whole title unbreakable would force the column
            // wide.
            QStringList title = u.title.split(QStringLiteral(" - "));
            for (QString &part : title)
                part = unbroken(part);
            const QString bg = shade ? QStringLiteral(" bgcolor=\"#f6efe0\"") : QString();
            shade = !shade;
            // The numbers go in one call at a time, the texts last and together. The numbering
            // starts anew in each level: the second unit of level 3 is "3.2".
            h += QStringLiteral("<tr%1><td>%2.%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                     .arg(bg)
                     .arg(level.number)
                     .arg(i + 1)
                     .arg(title.join(QStringLiteral(" - ")).toHtmlEscaped(), seen.join(QStringLiteral(", ")).toHtmlEscaped(),
                          unbroken(aspectLabel(u.answerAspect)).toHtmlEscaped());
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
        // The first course letter serves as the example. If the data lacks it, the heading and the
        // table are left out together.
        h += QStringLiteral("<h2>Die Merkmale am Beispiel %1</h2>").arg(hebrewSpan(a->hebrbuchstabe, 15));
        h += QStringLiteral("<p>So sieht ein Buchstabe mit allen seinen Merkmalen aus. Die Gesamtübersicht "
                            "zeigt diese Angaben für alle 27 Zeichen.</p>");
        h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
        // The two halves of a pair are treated differently. The label is plain text and is escaped
        // when the row is built; the value is finished HTML, so text from the data has to pass
        // through html() or hebrewSpan() here. Escaping the values later would print their tags.
        const QList<QPair<QString, QString>> rows = {
            {aspectLabel(QStringLiteral("hebr_buchstabe")), hebrewSpan(a->hebrbuchstabe, 13, kInk)},
            {aspectLabel(QStringLiteral("lat_buchstabe")), html(a->latbuchstabe)},
            {aspectLabel(QStringLiteral("zahl")), html(a->zahl)},
            {aspectLabel(QStringLiteral("schreibweise")), hebrewSpan(a->schreibweise, 13, kInk)},
            {aspectLabel(QStringLiteral("bedeutung")), html(a->bedeutung)},
            {aspectLabel(QStringLiteral("name")), html(a->displayName(data.letters))},
            {aspectLabel(QStringLiteral("symbolik_rot")),
             QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kRed.name(), html(a->symbolikrot))},
            {aspectLabel(QStringLiteral("symbolik_blau")),
             QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kBlue.name(), html(a->symbolikblau))},
        };
        // Two pairs per row keep the example short.
        for (int i = 0; i + 1 < rows.size(); i += 2) {
            // Pairs i and i + 1 share a row, so the eight entries make four rows and the list must
            // keep an even number: a single last entry would not be shown. (i / 2) % 2 shades the
            // second and the fourth row.
            h += QStringLiteral("<tr%1><td width=\"120\">%2</td><td width=\"200\">%3</td>"
                                "<td width=\"120\">%4</td><td>%5</td></tr>")
                     .arg((i / 2) % 2 ? QStringLiteral(" bgcolor=\"#f6efe0\"") : QString(),
                          rows[i].first.toHtmlEscaped(), rows[i].second, rows[i + 1].first.toHtmlEscaped(),
                          rows[i + 1].second);
        }
        h += QStringLiteral("</table>");
    }

    // The order of the main sections is repeated by hand in the contents list on the cover, in
    // paintCover. A section that is added, renamed or moved here has to be changed there too.
    h += readingNotes(data);

    // --- A unit, octave by octave
    h += QStringLiteral("<h1>So läuft eine Einheit ab</h1>");
    h += QStringLiteral(
             "<p>Die Buchstaben sind in %1 Oktaven zu je %2 Buchstaben gegliedert. Jede neue Oktave beginnt mit dem "
             "letzten Buchstaben der vorigen, so bleiben die Oktaven miteinander verbunden:</p>")
             .arg(octaves)
             .arg(perOctave);
    h += QStringLiteral("<table cellspacing=\"0\">");
    for (const Octave &o : data.octaves) {
        // octaveInk gives the octave its colour here, on the cover's chart and in the overview
        // table, so the three documents' readers meet one colour per octave.
        h += QStringLiteral("<tr><td style=\"color:%1\">%2. Oktave</td><td>%3</td></tr>")
                 .arg(octaveInk(o.number).name())
                 .arg(o.number)
                 .arg(hebrewSpan(octaveRange(data, o), 15, kInk));
    }
    h += QStringLiteral("</table>");
    h += QStringLiteral("<p align=\"center\"><img src=\"octaves\" width=\"440\" height=\"248\"></p>");
    // With three octaves of eight the sentence reads "3 × 2 × 8 = 48 Fragen". The 2 is the fixed
    // number of passes, the same factor as in `questions`.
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
    h += QStringLiteral("<h1>Die Auswertung</h1>");
    h += QStringLiteral(
             "<p>Nach der letzten Frage zeigt Dir die Einheit, wie viele Antworten richtig waren, zum Beispiel "
             "„Richtige Antworten: 46 von %1“, und dazu ein Bild:</p>")
             .arg(questions);
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
    // Each id names a picture that writeGuide registers from its own table. The ranges are plain
    // text written for 48 questions; unlike the total above, they do not follow the data.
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
        // Shown at 112 by 84, the same 4:3 shape as the 544 by 408 boards that writeGuide makes,
        // so the pictures are not distorted.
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
        "Übersicht einen der 27 Buchstaben aus. Dann gehst Du die Merkmale der Reihe nach durch: %1. "
        "Eine Endform hat keine eigene Bedeutung, und ihr Name ist der ihres Grundbuchstabens (siehe „Die Namen "
        "der Endformen“); bei den Endformen fragt das Puzzle deshalb nur die übrigen fünf Merkmale ab.</p>")
             .arg(puzzleAspects());
    // A two-column table whose second row leaves the picture cell empty, which keeps its text
    // aligned with the rows that have an icon.
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\">");
    h += QStringLiteral("<tr><td width=\"64\"><img src=\"arrows\" width=\"48\" height=\"48\"></td><td>"
                        "In einer Reihe siehst Du die Werte aller Buchstaben für das aktuelle Merkmal als "
                        "kleine Schilder (Chips). Die Reihe lässt sich wischen oder mit den beiden Pfeilen "
                        "weiterschieben.</td></tr>");
    h += QStringLiteral("<tr><td></td><td>Ziehe den richtigen Chip in den Rahmen. Ohne Ziehen geht es auch: Tippe "
                        "den Chip einfach an, dann wird er in den Rahmen gelegt. Ein richtiger Wert bleibt weiß umrandet "
                        "im Rahmen stehen, und <b>„Nächster Aspekt“</b> führt Dich zum nächsten Merkmal. Erst wenn "
                        "alle Merkmale stehen, wird der Rahmen grün.</td></tr>");
    h += QStringLiteral("<tr><td><img src=\"trash\" width=\"48\" height=\"48\"></td><td>"
                        "Ein falscher Wert bleibt rot im Rahmen liegen. Ziehe ihn in den Papierkorb (oder wähle "
                        "ihn aus und drücke die Entf-Taste), dann ist der Platz wieder frei für einen neuen "
                        "Versuch.</td></tr>");
    h += QStringLiteral("<tr><td><img src=\"check\" width=\"48\" height=\"48\"></td><td>"
                        "Sind alle Merkmale richtig zugeordnet, gratuliert Dir das Puzzle mit "
                        "<span style=\"color:#449e00\">„Bravo“</span>. Mit <b>„Zurück zur Auswahl“</b> wählst Du den "
                        "nächsten Buchstaben.</td></tr>");
    h += QStringLiteral("</table>");

    // --- Card box
    h += QStringLiteral("<h1>Der Zettelkasten</h1>");
    // This section is plain prose with nothing filled in. Its figures, such as the waits of 1, 3,
    // 7 and 14 days, do not follow the code that schedules the cards, so a change there needs one
    // here.
    h += QStringLiteral(
        "<p>Unter <b>Training/Prüfung</b> führt „Training“ mit der Wahl <b>Zettelkasten</b> zu Karteikarten: "
        "Jede Karte fragt nach der Bedeutung oder dem Wert eines Buchstabens oder spielt seinen Namen vor "
        "(„Aussprache“: Du wählst den Buchstaben, den Du hörst). Mit „Schreiben“ nennt eine Karte einen "
        "Buchstaben und Du schreibst ihn aus dem Gedächtnis; mit „Wörter“ zeigt sie ein Wort der Lektionen, "
        "die Du schon lesen kannst, und Du wählst seine Bedeutung. Neue Karten liegen in Fach 1. "
        "Eine richtige Antwort schiebt die Karte ein Fach weiter, eine falsche zurück in Fach 1. Eine Karte kommt "
        "wieder an die Reihe, wenn sie fällig ist: in Fach 1 sofort, in den Fächern 2 bis 5 nach 1, 3, 7 und "
        "14 Tagen. Eine Runde fragt nur fällige Karten; eine angefangene Runde geht beim nächsten Mal dort "
        "weiter, wo Du aufgehört hast.</p>");
    h += QStringLiteral(
        "<p>Über das Zahnrad öffnest Du Deinen <b>Lernstand</b>. Dort kannst Du die Buchstaben, die Du am "
        "häufigsten verwechselst, mit „Im Zettelkasten üben“ sofort wiederholen, auch wenn ihre Karten noch nicht "
        "fällig sind. So eine Übung zählt nur halb: Eine richtige Antwort lässt die Karte in ihrem Fach, denn "
        "aufsteigen kann eine Karte nur an ihrem Tag. Eine falsche Antwort schickt sie wie immer zurück in "
        "Fach 1.</p>");
    // The example has to add up for the reader: 72 + 2 + 2 = 76 cards, of which the 2 + 2 in boxes
    // 2 and 3 make the 4 that have risen.
    h += QStringLiteral(
        "<p>Der Zettelkasten zählt auf allen Seiten gleich: Jede Karte, die es zu den Buchstaben gibt, liegt in "
        "einem Fach, auch wenn sie noch nie gefragt wurde (dann in Fach 1). „Fach 1: 72 · 2: 2 · 3: 2“ heißt "
        "also: 76 Karten, 4 davon sind schon aufgestiegen.</p>");

    // --- Today
    h += QStringLiteral("<h1>Heute üben</h1>");
    h += QStringLiteral(
        "<p>Sobald Du im Zettelkasten geübt hast, zeigt die Startseite unter „Weiter zu den Training-Level“ Deine "
        "Arbeit für heute: <b>„Heute üben · 12 Karten“</b> öffnet sofort eine Runde mit genau den Karten, die "
        "heute fällig sind, alle Merkmale gemischt, die aus den niedrigen Fächern zuerst, höchstens so "
        "viele, wie Du unter „Karten pro Runde“ eingestellt hast. Ist nichts fällig, steht dort zum Beispiel "
        "„Heute ist alles geübt. Die nächsten 5 Karten sind morgen fällig.“ Die kleine Zeile darunter zählt, an "
        "wie vielen der letzten 7 Tage Du geübt hast. Wer noch nie geübt hat, sieht die Startseite wie "
        "immer.</p>");

    // --- Exam
    h += QStringLiteral("<h1>Die Prüfung</h1>");
    // The number of questions and the grade limits are taken from the classes that hold them, so
    // this section stays true when they change.
    h += QStringLiteral(
             "<p>Unter <b>Training/Prüfung</b> startet „Prüfung“ eine Prüfung über alle Buchstaben und alle "
             "Merkmale: %1 Fragen, jeder Buchstabe mindestens einmal, in beiden Richtungen. Am Ende siehst Du "
             "Deine Note und die Fragen, die Du falsch beantwortet hast. Die Note ergibt sich aus dem Anteil "
             "richtiger Antworten:</p><p align=\"center\"><b>%2</b></p>")
             .arg(ExamComposer::questionCount)
             .arg(ExamGrading::thresholdsText().toHtmlEscaped());

    // --- Lernstand
    h += QStringLiteral("<h1>Dein Lernstand</h1>");
    h += QStringLiteral(
        "<p>Das Zahnrad öffnet den <b>Lernstand</b>. Oben stehen die 27 Buchstaben wie auf dem Titelblatt: "
        "eine Reihe je Oktave, von rechts nach links gelesen, die Endformen zuletzt. Die Farbe eines Feldes "
        "zeigt, wie gut Du den Buchstaben kannst:</p>");
    h += QStringLiteral("<table cellspacing=\"4\">");
    // The index into the legend is also cast to the Mastery value whose colour is shown. The
    // legend must therefore list its texts in the order of the enum, starting at 0, or colours and
    // texts would be paired wrongly.
    const QStringList legend = LearnerProgress::masteryLegend();
    for (int i = 0; i < legend.size(); ++i)
        h += QStringLiteral("<tr><td width=\"28\" bgcolor=\"%1\">&nbsp;</td><td>%2</td></tr>")
                 .arg(LearnerProgress::masteryColour(LearnerProgress::Mastery(i)), legend.at(i).toHtmlEscaped());
    h += QStringLiteral("</table>");
    h += QStringLiteral(
        "<p>Ein Feld öffnet die Seite des Buchstabens: für Bedeutung, Wert und Aussprache das Fach der Karte, ihren "
        "nächsten Tag und Deine richtigen und falschen Antworten, dazu, ob sein Puzzle gelöst ist. Mit "
        "„Diesen Buchstaben üben“ wiederholst Du gleich seine Karten. Darunter zeigen zwei Bilder Deine Übung: "
        "die Antworten pro Tag der letzten 4 Wochen (grün richtig, rot falsch) und Deine Prüfungen nacheinander, "
        "jede als Säule so hoch wie ihr Anteil richtiger Antworten, mit der Note darüber.</p>");

    // --- Writing
    h += QStringLiteral("<h1>Schreiben</h1>");
    h += QStringLiteral(
        "<p>In der Übersicht führt <b>„Schreiben“</b> zu den 27 Buchstaben, angeordnet wie die Oktaven. Ein "
        "Häkchen zeigt, welche Du schon einmal richtig aus dem Gedächtnis geschrieben hast. Ein Buchstabe öffnet "
        "die Schreibfläche, mit dem Finger, dem Stift oder der Maus:</p>"
        "<ul><li><b>Nachspuren:</b> Der Buchstabe steht blass da, ein Punkt und ein Pfeil zeigen, wo der nächste "
        "Strich beginnt und wohin er geht. Jeder Strich wird sofort geprüft; ein falscher verblasst und sagt, "
        "warum: „falsche Richtung“, „zu kurz“ oder „an der falschen Stelle“. „Vormachen“ zeigt alle Striche "
        "nacheinander.</li>"
        "<li><b>Aus dem Gedächtnis:</b> Die Fläche ist leer. Schreibe den ganzen Buchstaben und tippe auf "
        "„Prüfen“. Sieht er einem anderen ähnlicher, erfährst Du, welchem, und siehst, wie er richtig "
        "geschrieben wird.</li></ul>"
        "<p>„Löschen“ wischt die Fläche leer, „Weiter“ führt zum nächsten Buchstaben. Hebräische Druckbuchstaben "
        "schreibt man von oben nach unten und von rechts nach links. Wer nicht zeichnen kann, schaut mit "
        "„Vormachen“ zu und geht mit „Weiter“ weiter.</p>"
        "<p>Auf Papier geht es auch: Das <b>Schreibblatt</b> (der dritte „hier“-Link der Übersicht) zeigt jeden "
        "Buchstaben groß mit seinen nummerierten Strichen und Reihen blasser Buchstaben zum Nachspuren mit dem "
        "Stift.</p>");

    // --- Words
    h += QStringLiteral("<h1>Wörter lesen</h1>");
    h += QStringLiteral(
        "<p>Wer die Buchstaben kennt, kann erste Wörter lesen. Anfängertexte tragen dazu <b>Vokalzeichen</b>: "
        "Punkte und Striche unter, über und in den Buchstaben. Die Seite „Vokalzeichen“ stellt sie vor, jedes "
        "mit seinem Laut und einer Silbe zum Anhören: Kamatz und Patach (a), Zere und Segol (e), Chirik (i), "
        "Cholam (o), Kubutz und Schuruk (u), das Schwa, der Dagesch, der aus ב כ פ ein b, k und p macht, und die "
        "Punkte, die ש zu „sch“ oder „s“ machen.</p>"
        "<p>In der Übersicht führt <b>„Wörter“</b> zur Liste aller Wörter, geordnet in vier Lektionen nach den "
        "Oktaven: Ein Wort steht in der ersten Lektion, in der Du alle seine Buchstaben kennst. Sobald Du die "
        "Buchstaben einer Oktave geübt hast, sind die Wörter ihrer Lektion als lesbar markiert. Jedes Wort "
        "lässt sich anhören. Drei Übungen fragen zehn Wörter auf einmal, aus Deinen Lektionen oder aus einer, "
        "die Du wählst:</p>"
        "<ul><li><b>Lesen:</b> Was bedeutet das Wort?</li>"
        "<li><b>Hören:</b> Du hörst ein Wort und wählst, wie es geschrieben wird; die anderen Antworten "
        "unterscheiden sich in einem Buchstaben oder einem Vokal.</li>"
        "<li><b>Lautieren:</b> Wie liest man das Wort? Du wählst seine Umschrift.</li></ul>"
        "<p>Nach jeder Antwort hörst Du das Wort. Dein Lernstand zählt die Wörter, die Du richtig gelesen "
        "hast; im Zettelkasten übst Du sie mit „Wörter“ Tag für Tag.</p>");

    // --- Keyboard
    h += QStringLiteral("<h1>Bedienung mit der Tastatur</h1>");
    h += QStringLiteral("<p>Alles lässt sich auch ohne Maus bedienen:</p>");
    h += QStringLiteral("<table cellspacing=\"0\" width=\"100%\" style=\"border-collapse:collapse\">"
                        "<thead><tr><th width=\"190\">Taste</th><th>Wirkung</th></tr></thead>");
    // The key names and their effects are fixed text, read as UTF-8 because of the German
    // quotation marks and umlauts.
    const struct {
        const char *key;
        const char *what;
    } keys[] = {
        {"1 bis 9", "wählt in einer Trainingseinheit die Antwort mit dieser Nummer"},
        {"Pfeiltasten, Tab", "bewegen die Markierung (den Fokus) zum nächsten Element"},
        {"Eingabe, Leertaste", "wählt das markierte Element oder drückt „Weiter“"},
        {"Esc, Alt + Pfeil links", "verlässt die aktuelle Seite"},
        {"Entf", "schickt im Puzzle einen roten Chip aus dem Rahmen in den Papierkorb"},
        {"A", "spielt die Aussprache des Buchstabens oder Wortes ab, wo „Aussprache anhören“ zu sehen ist"},
        {"Tab (Startseite)", "erreicht nach „Weiter zu den Training-Level“ auch „Heute üben“"},
        {"Tab (Lernstand)", "geht von Buchstabe zu Buchstabe, Reihe für Reihe"},
        {"Eingabe, Leertaste (Lernstand)", "öffnet die Seite des markierten Buchstabens"},
        {"Esc (Buchstabenseite)", "führt zurück zum Lernstand"},
    };
    // Starts the stripes afresh. After the table of units the variable holds whatever the number
    // of units left in it.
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

// Paints the first page: the board band with the titles, the letter chart, the introduction with
// the contents, and a closing line. It draws on the page that is already open and calls no
// newPage, so the caller has to start the next page itself.
void paintCover(QPainter &p, QSizeF page, const LetterData &data)
{
    // The board band at the top, drawn at three times the page resolution so
    // the chalk stays crisp in print. The titles are set on it as text, so a
    // reader can find and copy them.
    const qreal bandH = page.height() * 0.36;
    // On a page about 793 wide the band becomes 2379 pixels, which is 288 per inch once it is
    // drawn into its place.
    const QSize px(int(page.width() * 3), int(bandH * 3));
    QImage band = chalkboard(px, 31337u, 0.8f).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage chalk = transparentLayer(px);
    {
        // The painter lives in its own block so that it has let go of the picture before chalkify
        // works on the pixels.
        QPainter c(&chalk);
        c.setRenderHint(QPainter::Antialiasing);
        // A chalk line under the title.
        c.setPen(QPen(QColor(246, 245, 238, 200), px.width() * 0.003, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line;
        line.moveTo(px.width() * 0.22, px.height() * 0.58);
        line.cubicTo(px.width() * 0.4, px.height() * 0.565, px.width() * 0.6, px.height() * 0.59, px.width() * 0.78,
                     px.height() * 0.575);
        c.setBrush(Qt::NoBrush);
        c.drawPath(line);
    }
    // The chalk effect is applied to the line on its own transparent layer, and only then is the
    // layer laid on the board. In the other order the board's own texture would be reworked too.
    chalkify(chalk, 777u, 0.4f, 2.0f);
    compose(band, chalk);
    p.drawImage(QRectF(0, 0, page.width(), bandH), band);
    // Sets one line centred on the page by its advance width. Height is given as a baseline, a
    // share of the band: the title at 0.52, the subtitle at 0.76, with the chalk line between them
    // at about 0.575.
    auto centred = [&](const QString &text, const QFont &font, const QColor &colour, qreal baseline) {
        requireGlyphs(font, text);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF((page.width() - QFontMetricsF(font).horizontalAdvance(text)) / 2, baseline), text);
    };
    centred(QStringLiteral("Korvalin Lernkurs"), crayonFont(page.width() * 0.105), QColor(246, 245, 238), bandH * 0.52);
    centred(QStringLiteral("Anleitung zur Lern-App"), crayonFont(page.width() * 0.05), QColor(255, 222, 122), bandH * 0.76);

    const qreal margin = 64;
    // The introduction is a small document of its own, because its height must be known before the
    // chart above it can be placed. The text width has to be set first; without it the paragraphs
    // would not wrap and the height would be wrong.
    QTextDocument intro;
    intro.setDocumentMargin(0);
    intro.setDefaultFont(crayonFont(15));
    intro.setTextWidth(page.width() - 2 * margin);
    QStringList contents;
    for (const char *part : {"So ist der Kurs aufgebaut", "Die Trainingseinheiten", "Die Merkmale richtig lesen",
                             "So läuft eine Einheit ab", "Die Auswertung", "Das Puzzle", "Der Zettelkasten",
                             "Heute üben", "Die Prüfung", "Dein Lernstand", "Schreiben", "Wörter lesen",
                             "Bedienung mit der Tastatur",
                             "Tipps zum Lernen"})
        contents << unbroken(QString::fromUtf8(part)).toHtmlEscaped();
    // The separator begins with a non-breaking blank, so the dot stays at the end of a line and
    // never opens one. A line can break only after the dot, since the titles themselves are made
    // unbreakable.
    intro.setHtml(QStringLiteral(
                      "<div style=\"color:%1\">"
                      "<p align=\"center\" style=\"font-size:17px; line-height:135%\">Willkommen! "
                      "Diese Anleitung zeigt Dir, wie Du mit dem Korvalin Lernkurs die 27 hebräischen Zeichen mit "
                      "lateinischem Buchstaben, Zahlenwert, Schreibweise, Bedeutung, Name und ihrer rot-blauen "
                      "Symbolik lernst: Schritt für Schritt, Oktave für Oktave.</p>"
                      "<p align=\"center\" style=\"font-size:14px; color:#6b5f55; margin-top:14px\">Inhalt: %2</p></div>")
                      .arg(kInk.name(), contents.join(QChar(0x00A0) + QStringLiteral("· "))));

    // The letters as a chart: one size, one baseline per row, a row per
    // octave read from right to left, the final forms last. The linking
    // letters close one row and open the next, each time in that octave's colour.
    struct Row {
        // One line of the chart. `letters` and `names` run in parallel and start at the right end
        // of the row.
        QString label;
        QColor colour;
        QStringList letters;
        QStringList names;
    };
    QList<Row> chart;
    for (const Octave &o : data.octaves) {
        Row row{QStringLiteral("%1. Oktave").arg(o.number), octaveInk(o.number), {}};
        for (int id : o.letterIds) {
            // Letter and name are added together or not at all, so an unknown id cannot shift the
            // names against the letters.
            if (const Letter *l = data.byId(id)) {
                row.letters << l->hebrbuchstabe;
                row.names << l->displayName(data.letters);
            }
        }
        chart << row;
    }
    // Octave number 0 stands for "no octave": it gives the colour of the final forms here and of
    // the dash in the overview table.
    Row finals{QStringLiteral("Endformen"), octaveInk(0), {}};
    for (const Letter &l : data.letters) {
        if (l.isFinalForm()) {
            finals.letters << l.hebrbuchstabe;
            finals.names << l.displayName(data.letters);
        }
    }
    chart << finals;

    const QFont glyphFont = ezraFont(44);
    // The common ink box of all course letters, measured from the baseline. Rows get their height
    // from it instead of from their own letters, so they are equally tall and the letters keep
    // their true relative heights.
    const QRectF ink = glyphInkExtent(courseLetters(), glyphFont);
    const QFont nameFont = crayonFont(10);
    const qreal nameH = 14;
    const qreal rowH = ink.height() + 12 + nameH;
    const qreal labelW = 104;
    const qreal start = page.width() - margin - labelW;
    // Eight columns, for an octave's eight letters. On a page 793 wide, start is 625 and a cell is
    // (625 - 64) / 8 = 70.125. A row of more than eight letters would run into the left margin.
    const qreal cell = (start - margin) / 8;
    const qreal block = chart.size() * rowH + 26 + intro.size().height();
    // Centres chart and introduction between the band and the closing line, for which 80 are kept
    // free. When the content is too tall for that, it starts 30 below the band instead of sliding
    // up into it.
    const qreal top = bandH + std::max(30.0, (page.height() - 80 - bandH - block) / 2);
    const QFont labelFont = crayonFont(15);
    for (int r = 0; r < chart.size(); ++r) {
        const Row &row = chart[r];
        const qreal rowTop = top + r * rowH;
        // Subtracting ink.top(), which is negative above the baseline, moves from the top of the
        // ink to the baseline. With a top of -30 and a height of 50 the row is 76 high and the
        // baseline lies at 6 + 30 = 36; the ink then spans 6 to 56 and the name 60 to 74.
        const qreal baseline = rowTop + (rowH - nameH - ink.height()) / 2 - ink.top();
        p.setPen(QPen(kSoftRule, 0.7));
        // The line is as long as the row has letters, so the five final forms stand on a shorter
        // one than the octaves.
        p.drawLine(QPointF(start - cell * row.letters.size(), baseline), QPointF(start, baseline));
        requireGlyphs(labelFont, row.label);
        p.setFont(labelFont);
        p.setPen(row.colour);
        p.drawText(QRectF(start + 12, rowTop, labelW - 12, rowH), Qt::AlignLeft | Qt::AlignVCenter, row.label);
        p.setFont(glyphFont);
        for (int i = 0; i < row.letters.size(); ++i) {
            requireGlyphs(glyphFont, row.letters[i]);
            // The index counts from the right: letter 0 is centred half a cell left of `start`.
            // The names below use the same cells.
            const qreal centre = start - cell * (i + 0.5);
            p.drawText(QPointF(centre - QFontMetricsF(glyphFont).horizontalAdvance(row.letters[i]) / 2, baseline),
                       row.letters[i]);
        }
        // Each letter's name below it, as on a printed chart.
        p.setFont(nameFont);
        p.setPen(QColor(110, 100, 90));
        for (int i = 0; i < row.names.size(); ++i) {
            requireGlyphs(nameFont, row.names[i]);
            p.drawText(QRectF(start - cell * (i + 1), rowTop + rowH - nameH - 2, cell, nameH), Qt::AlignCenter, row.names[i]);
        }
    }

    // The document draws from its own origin, so the painter is moved there for the moment.
    // Without the restore the closing line below would be shifted by the same amount.
    p.save();
    p.translate(margin, top + chart.size() * rowH + 26);
    intro.drawContents(&p);
    p.restore();

    QFont small = crayonFont(11);
    p.setFont(small);
    p.setPen(QColor(110, 100, 90));
    p.drawText(QRectF(margin, page.height() - 60, page.width() - 2 * margin, 20), Qt::AlignCenter,
               QStringLiteral("Korvalin Lernkurs · Selbstlernkurs für die hebräischen Buchstaben"));
}

// ---------------------------------------------------------------- overview table

// "1 · 2", each octave number in its own colour; a dash for the final forms.
void drawOctaveNumbers(QPainter &p, const QList<int> &octaves, const QFont &font, const QRectF &cell)
{
    p.setFont(font);
    const QFontMetricsF fm(font);
    qreal x = cell.left();
    // Draws one piece at x and moves x on by its advance width. That is how neighbouring pieces
    // can differ in colour and still read as one text.
    auto piece = [&](const QString &text, const QColor &colour) {
        requireGlyphs(font, text);
        p.setPen(colour);
        p.drawText(QRectF(x, cell.top(), cell.right() - x, cell.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += fm.horizontalAdvance(text);
    };
    // Without octaves the loop below does not run, so the dash is all that is drawn.
    if (octaves.isEmpty())
        piece(QStringLiteral("–"), octaveInk(0));
    for (int i = 0; i < octaves.size(); ++i) {
        if (i > 0)
            piece(QStringLiteral(" · "), QColor(110, 100, 90));
        piece(QString::number(octaves[i]), octaveInk(octaves[i]));
    }
}

// One column of the overview table. The width is in page units and includes the insets at both
// sides; the ten widths add up to 1024, which leaves about 50 on either side of a landscape page.
struct Column {
    QString title;
    qreal width;
    // Called once per font size tried while measuring and again while drawing. It has to return
    // the same text each time, or a row's height would not fit its content.
    std::function<QString(const Letter &, const LetterData &)> value;
    // Marks text set in the Hebrew font at 1.35 times the body size, since Hebrew letters look
    // small beside Latin ones of the same size.
    bool hebrew = false;
    QColor colour = kInk;
};

} // namespace

// Produces the guide. The order matters: pictures are registered first, then the HTML is set, and
// only inside withPdf, where the page is known, does the document get its page size and its
// breaks.
void writeGuide(const LetterData &data, const QString &path, const QString &assetDir)
{
    QTextDocument doc;
    // The margins are made by moving the painter on each page. A margin of the document's own
    // would come on top of that.
    doc.setDocumentMargin(0);
    doc.setDefaultFont(crayonFont(15));
    // Lays the text out by the font's unrounded design widths, not by those of the screen, so that
    // line breaks suit the PDF.
    doc.setUseDesignMetrics(true);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("octaves")),
                    readPicture(assetDir, QStringLiteral("pics/Oktavenuebersicht.jpg")));
    // Connects the ids used by the result table in guideHtml with the picture files. Both tables
    // have to hold the same ids.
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
        // Six cards of 190 with gaps of 14 make a strip of 1278 by 250, shown 600 wide in the
        // guide, so about two pixels fall on each unit.
        QImage strip = chalkboard(QSize(n * (card + gap) + gap + 40, card + 60), 1234u, 0.5f);
        QPainter p(&strip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString letters = courseLetters();
        for (int i = 0; i < n; ++i) {
            const QString file = QStringLiteral("pics/korvalin_karten/") + cardFileName(letters.mid(i, 1));
            // The first card starts at 34 and the sixth ends at 1244, which leaves 34 on the right
            // as well. A change of n, card or gap keeps this balance.
            p.drawImage(QRectF(20 + gap + i * (card + gap), 30, card, card), readPicture(assetDir, file));
        }
        // The painter is ended before the picture is handed to the document, so what is stored is
        // finished and no longer being painted on.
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
        // Two pictures of 76 side by side, from 20 to 96 and from 96 to 172, leave 20 free at
        // either end of the 192-wide tile.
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
    // Checks the text a reader will see: the fragment has dropped the tags and resolved the
    // entities. Doing it before withPdf means that a missing glyph is found before anything is
    // written. Bullets are left out along with the Hebrew and the image marks.
    requireGlyphs(crayonFont(12), QTextDocumentFragment::fromHtml(content).toPlainText().remove(notCrayon));
    doc.setHtml(content);

    withPdf(path, QPageLayout::Portrait, QStringLiteral("Korvalin Lernkurs – Anleitung"),
            [&](QPdfWriter &writer, QPainter &p, QSizeF page) {
                const qreal margin = 64, top = 60, bottom = 80;
                // The slice of the document that fits one page, about 665 by 983. Setting it lays
                // the document out anew, so it must come before the two functions that look for
                // page breaks, and pageCount() must come after them.
                doc.setPageSize(QSizeF(page.width() - 2 * margin, page.height() - top - bottom));
                keepHeadingsWithText(doc);
                keepTheEndTogether(doc);
                const int pages = doc.pageCount();
                // The cover is not part of the document, so it adds one page to the total. It
                // carries no footer itself; the numbering becomes visible with "Seite 2".
                const int total = pages + 1;
                paintCover(p, page, data);
                for (int i = 0; i < pages; ++i) {
                    // The cover took the page that the writer opened with, so here even the first
                    // page of text needs a new one.
                    writer.newPage();
                    const qreal h = doc.pageSize().height();
                    p.save();
                    // Moves slice i of the tall document to the top of the paper. With h = 983 and
                    // i = 2 the shift is 60 - 1966 = -1906, which brings y 1966 to 60.
                    p.translate(margin, top - i * h);
                    // Just short of the next page's top edge, which must not bleed in.
                    doc.drawContents(&p, QRectF(0, i * h, doc.pageSize().width(), h - 0.5));
                    p.restore();
                    footer(p, page, margin, QStringLiteral("Korvalin Lernkurs · Anleitung"), i + 2, total);
                }
            });
}

// Draws the table of all letters on two landscape pages. Per page it first settles the glyph size,
// then the body size and the row heights, and only then draws, because a row's height depends on
// its tallest wrapped cell.
void writeOverviewTable(const LetterData &data, const QString &path)
{
    const QList<Column> columns = {
        {QStringLiteral("Nr."), 36, [](const Letter &l, const LetterData &) {
             // The number is the letter's place in the course order, counted from 1, not an id
             // from the data.
             return QString::number(courseLetters().indexOf(l.hebrbuchstabe) + 1);
         }},
        {QStringLiteral("Zeichen"), 62,
         [](const Letter &l, const LetterData &) { return l.hebrbuchstabe; }, true},
        {aspectLabel(QStringLiteral("name")), 88, [](const Letter &l, const LetterData &d) { return l.displayName(d.letters); }},
        {QStringLiteral("Lat."), 40, [](const Letter &l, const LetterData &) { return l.latbuchstabe; }},
        {aspectLabel(QStringLiteral("zahl")), 44, [](const Letter &l, const LetterData &) { return l.zahl; }},
        {aspectLabel(QStringLiteral("schreibweise")), 100, [](const Letter &l, const LetterData &) { return l.schreibweise; }, true},
        {aspectLabel(QStringLiteral("bedeutung")), 100, [](const Letter &l, const LetterData &) { return l.bedeutung; }},
        {aspectLabel(QStringLiteral("symbolik_rot")), 248, [](const Letter &l, const LetterData &) { return l.symbolikrot; }, false, kRed},
        {aspectLabel(QStringLiteral("symbolik_blau")), 248, [](const Letter &l, const LetterData &) { return l.symbolikblau; }, false, kBlue},
        {QStringLiteral("Oktave"), 58, [](const Letter &, const LetterData &) { return QString(); }},
    };
    // These positions single out the columns that are drawn in a special way. They depend on the
    // order of the list above and have to move with it. The octave column's value is empty because
    // drawOctaveNumbers paints it in several colours.
    const int kLetterColumn = 1, kNumberColumn = 0, kOctaveColumn = int(columns.size()) - 1;

    // The rows point into `data` and follow the course order, whatever order the data is stored
    // in. The second page gets the remaining 13 of the 27 letters.
    QList<const Letter *> rows;
    for (const QChar c : courseLetters())
        rows << data.byLetter(QString(c));
    // Two pages: the first 14 letters, then the rest with the final forms.
    const QList<QList<const Letter *>> pages = {rows.mid(0, 14), rows.mid(14)};
    const QString legend = QStringLiteral(
        "Oktave: „1 · 2“ heißt, der Buchstabe schließt die eine Oktave und beginnt die nächste; die Endformen (–) "
        "kommen im Puzzle vor, nicht in den Oktaven. Zahl: Die Endformen zählen hier 500 bis 900 (die große "
        "Zählung); gewöhnlich zählen sie wie ihr Grundbuchstabe. Lat.: das lateinische Gegenstück des Buchstabens, "
        "nicht immer sein Laut; mehr dazu in der Anleitung.");

    withPdf(path, QPageLayout::Landscape, QStringLiteral("Korvalin Lernkurs – Gesamtübersicht"),
            [&](QPdfWriter &writer, QPainter &p, QSizeF page) {
                const qreal margin = 40;
                qreal tableW = 0;
                for (const Column &c : columns)
                    tableW += c.width;
                const qreal left = (page.width() - tableW) / 2;
                const QFont lf = crayonFont(11);
                requireGlyphs(lf, legend);
                // The wrapped height of the legend has to be known before the rows, since it is
                // taken off the space they may fill. The box of 1000 is merely tall enough not to
                // limit the text.
                const qreal legendH = QFontMetricsF(lf).boundingRect(QRectF(0, 0, tableW, 1000), Qt::TextWordWrap, legend).height() + 10;
                for (int pi = 0; pi < pages.size(); ++pi) {
                    if (pi > 0)
                        writer.newPage();
                    const QString title = QStringLiteral("Die 27 hebräischen Zeichen – Gesamtübersicht");
                    const QFont tf = crayonFont(26);
                    requireGlyphs(tf, title);
                    p.setFont(tf);
                    p.setPen(kSlateInk);
                    p.drawText(QRectF(0, margin - 8, page.width(), 36), Qt::AlignCenter, title);
                    // Built from the size of the first page: "Zeichen 1 bis 14", then "Zeichen 15
                    // bis 27". The 27 and the five final forms are fixed text.
                    const QString sub = pi == 0 ? QStringLiteral("Zeichen 1 bis %1").arg(pages[0].size())
                                                : QStringLiteral("Zeichen %1 bis 27, mit den fünf Endformen")
                                                      .arg(pages[0].size() + 1);
                    QFont subFont = crayonFont(13);
                    requireGlyphs(subFont, sub);
                    p.setFont(subFont);
                    p.setPen(QColor(110, 100, 90));
                    p.drawText(QRectF(0, margin + 30, page.width(), 20), Qt::AlignCenter, sub);

                    const qreal headerTop = margin + 56, headerH = 28, footerH = 30;
                    // What is left for the rows between the header and the legend. If the rows use
                    // it fully, the legend's box ends 42 above the page edge, just over the
                    // footer's rule at 38.8.
                    const qreal avail = page.height() - headerTop - headerH - legendH - footerH - margin * 0.5;
                    const int count = int(pages[pi].size());

                    // The letters share one size and one baseline; a row is as tall as
                    // the tallest letter over the deepest, with air to both lines.
                    const qreal air = 5;
                    // Measured once at 100 pixels, so the size that fits follows by proportion and
                    // needs no trial.
                    const QRectF unit = glyphInkExtent(courseLetters(), ezraFont(100));
                    // Fonts come in whole pixels: round down, or the rows outgrow the page.
                    const qreal glyphPx = std::floor(std::min(34.0, 100 * (avail / count - 2 * air) / unit.height()));
                    const QFont glyphFont = ezraFont(glyphPx);
                    // Measured again at the final size, since the rounding makes the proportion
                    // from 100 pixels inexact.
                    const QRectF glyphInk = glyphInkExtent(courseLetters(), glyphFont);

                    // Body size: as large as fits, never below what prints legibly.
                    qreal bodyPx = 13.5;
                    QList<qreal> heights;
                    // Tries body sizes from 13.5 down to 10.5 in steps of 0.5 and takes the first
                    // at which the rows fit. The heights are gathered anew in every round, because
                    // smaller text also wraps differently.
                    for (;;) {
                        heights.clear();
                        qreal sum = 0;
                        for (const Letter *l : pages[pi]) {
                            // A row is never lower than the letter needs with its air, even when
                            // its texts are short.
                            qreal h = glyphInk.height() + 2 * air;
                            for (const Column &c : columns) {
                                const QString v = c.value(*l, data);
                                // The same choice of font as in the drawing loop below. If the two
                                // differed, text could outgrow the height measured for it.
                                const QFont f = fontFor(v, c.hebrew ? bodyPx * 1.35 : bodyPx);
                                const QRectF b = QFontMetricsF(f).boundingRect(QRectF(0, 0, c.width - 12, 1000),
                                                                               Qt::TextWordWrap, v);
                                // 12 units of air, split above and below by the vertical centring
                                // of the text in its cell.
                                h = std::max(h, b.height() + 12);
                            }
                            heights << h;
                            sum += h;
                        }
                        if (sum <= avail)
                            break;
                        // 10.5 has been tried by now and is still too large. The exception leaves
                        // withPdf before the commit, so no half-finished table is stored.
                        if (bodyPx <= 10.5)
                            throw std::runtime_error("overview table: the letters do not fit on the page");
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
                    for (int ci = 0; ci < columns.size(); ++ci) {
                        const Column &c = columns[ci];
                        requireGlyphs(hf, c.title);
                        // The number column starts further in to stay clear of the octave mark,
                        // which takes up the first 6 units of each row. The header uses the same
                        // inset, so title and numbers line up.
                        const qreal inset = ci == kNumberColumn ? 14 : 6;
                        p.drawText(QRectF(x + inset, headerTop, c.width - inset - 6, headerH),
                                   Qt::AlignLeft | Qt::AlignVCenter, c.title);
                        x += c.width;
                    }

                    // Rows.
                    qreal y = headerTop + headerH;
                    for (int r = 0; r < count; ++r) {
                        const Letter &l = *pages[pi][r];
                        const qreal h = heights[r];
                        // Shades every second row. It comes first in the row so that the mark, the
                        // text and the rule lie on top of the tint.
                        if (r % 2 == 1) {
                            p.setPen(Qt::NoPen);
                            p.setBrush(QColor(248, 242, 228));
                            p.drawRect(QRectF(left, y, tableW, h));
                        }
                        // An octave-coloured mark at the row's start ties it to the card;
                        // a linking letter's mark wears both colours.
                        p.setPen(Qt::NoPen);
                        // The brush is given the mark's left and right edge in page coordinates,
                        // as it has to place the two colours of a linking letter within those 6
                        // units.
                        p.setBrush(octaveAccent(l.octaves, left, left + 6));
                        p.drawRect(QRectF(left, y + 3, 6, h - 6));
                        // Each row walks the columns afresh, so x goes back to the table's left
                        // edge.
                        x = left;
                        for (int ci = 0; ci < columns.size(); ++ci) {
                            const Column &c = columns[ci];
                            const QString v = c.value(l, data);
                            const qreal inset = ci == kNumberColumn ? 14 : 6;
                            const QRectF cell(x + inset, y, c.width - inset - 6, h);
                            if (ci == kLetterColumn) {
                                requireGlyphs(glyphFont, v);
                                p.setFont(glyphFont);
                                p.setPen(kInk);
                                // Centres the common ink box in the row and steps down to the
                                // baseline. As the box is the same for all letters, a small letter
                                // hangs and a long one reaches down just as in print, instead of
                                // each being centred by itself.
                                const qreal baseline = y + (h - glyphInk.height()) / 2 - glyphInk.top();
                                p.drawText(QPointF(cell.center().x() - QFontMetricsF(glyphFont).horizontalAdvance(v) / 2, baseline), v);
                            } else if (ci == kOctaveColumn) {
                                drawOctaveNumbers(p, l.octaves, crayonFont(bodyPx), cell);
                            } else {
                                // Chosen by the text and not by the column alone, with the
                                // arguments the measuring loop used.
                                const QFont f = fontFor(v, c.hebrew ? bodyPx * 1.35 : bodyPx);
                                requireGlyphs(f, v);
                                p.setFont(f);
                                p.setPen(c.colour);
                                // Hebrew runs lay themselves out right to left; the cell stays
                                // aligned like its neighbours.
                                p.drawText(cell, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextWordWrap, v);
                            }
                            x += c.width;
                        }
                        // Advanced before the rule is drawn, so the rule marks the bottom of this
                        // row.
                        y += h;
                        p.setPen(QPen(kSoftRule, 0.7));
                        p.drawLine(QPointF(left, y), QPointF(left + tableW, y));
                    }

                    p.setFont(lf);
                    p.setPen(QColor(110, 100, 90));
                    // Follows directly below the last row, so on a page with room to spare the
                    // legend moves up with the table. Both pages carry it.
                    p.drawText(QRectF(left, y + 8, tableW, legendH), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legend);
                    footer(p, page, margin, QStringLiteral("Korvalin Lernkurs · Gesamtübersicht"), pi + 1,
                           int(pages.size()));
                }
            });
}


// ---------------------------------------------------------------- writing sheet

namespace {

const QColor kFaintInk(222, 216, 204);

// The letter fitted into `box`, faint, with its strokes numbered on it.
void drawStrokeModel(QPainter &p, const GlyphInk &glyphs, const QString &letter, const QRectF &box)
{
    // Letter outline and strokes come from different sources. The outline is already in image
    // coordinates, while the stroke points have to pass through toImage to lie on it.
    const QPainterPath glyph = glyphs.path(letter);
    const Strokes strokes = StrokeData::of(letter);
    // Starts from the letter and is widened to take in every stroke point, since a stroke may
    // begin outside the outline. The points are added as rectangles of 1 by 1 because uniting with
    // an empty QRectF would leave the box unchanged.
    QRectF ink = glyph.boundingRect();
    for (const auto &stroke : strokes)
        for (const QPointF &u : stroke)
            ink |= QRectF(glyphs.toImage(u), QSizeF(1, 1));
    ink.adjust(-14, -14, 14, 14); // the discs and arrow heads at the ends
    // One factor for both directions, the smaller of the two, so the letter fits the box without
    // being distorted.
    const qreal fit = std::min(box.width() / ink.width(), box.height() / ink.height());
    p.save();
    // Painter transforms act on a point in reverse order of the calls: the ink's centre goes to
    // the origin, is scaled there and then lands in the middle of the box. Another order would
    // scale the offset as well.
    p.translate(box.center());
    p.scale(fit, fit);
    p.translate(-ink.center());
    p.setPen(Qt::NoPen);
    p.setBrush(kFaintInk);
    p.drawPath(glyph);
    // Lines and numbers keep a size that reads on paper, however the letter is scaled.
    const qreal strokeScale = std::clamp(0.9 / fit, 1.0, 2.2);
    // Drawn after the outline so that lines and numbers lie on top of it, in writing order.
    for (int n = 0; n < strokes.size(); ++n)
        drawNumberedStroke(p, glyphs, strokes.at(n), n, strokeScale);
    p.restore();
}

// A row of faint letters standing on a line, the first from the right darker:
// the one to look at, the others to trace. `scale` maps the glyph image onto
// the page, the same for every letter, so all of them share one size.
void drawTraceRow(QPainter &p, const GlyphInk &glyphs, const QString &letter, qreal left, qreal right,
                  qreal baseline, qreal scale)
{
    const QPainterPath glyph = glyphs.path(letter);
    const QRectF ink = glyph.boundingRect();
    // Where the font's baseline lies in the glyph image. The rows are aligned by it and not by the
    // bottom of the ink, so letters that reach below the line do so here too.
    const qreal imageBaseline = glyphs.toImage(QPointF(0, 0)).y();
    p.setPen(QPen(kSoftRule, 0.8));
    p.drawLine(QPointF(left, baseline), QPointF(right, baseline));
    const qreal width = ink.width() * scale;
    // The gap grows with the letter, but a narrow one still gets 24 units, enough room to trace it
    // without touching its neighbour.
    const qreal gap = std::max(width * 0.6, 24.0);
    // Letters are set from the right for as long as a whole one fits. With a width of 40 the step
    // is 64, and a row from about 495 down to 48 holds seven. A letter wider than the row would
    // leave just the line.
    for (qreal slotRight = right; slotRight - width >= left; slotRight -= width + gap) {
        // The first round uses `right` unchanged, so comparing the two numbers exactly is sound.
        const bool first = slotRight == right;
        p.save();
        // Brings the right edge of the ink to slotRight and the image's baseline to the line. Both
        // offsets are scaled here because the move is made before p.scale().
        p.translate(slotRight - ink.right() * scale, baseline - imageBaseline * scale);
        p.scale(scale, scale);
        // Dividing by the scale cancels it out, so the dotted outline is 1.6 wide on paper for
        // every letter.
        p.setPen(QPen(QColor(150, 142, 130), 1.6 / scale, Qt::DotLine));
        p.setBrush(first ? kFaintInk : QColor(240, 237, 230));
        p.drawPath(glyph);
        p.restore();
    }
}

} // namespace

// Draws the sheet for practising on paper, four letters to a page, each with its numbered model at
// the right and two rows to trace at the left. The shapes come from the font file itself, because
// tracing needs outlines and not set text.
void writeWritingSheet(const LetterData &data, const QString &fontFile, const QString &path)
{
    const GlyphInk glyphs(fontFile);
    if (!glyphs.isValid())
        throw std::runtime_error("cannot read the font " + fontFile.toStdString());
    const QString letters = courseLetters();
    constexpr int perPage = 4;
    // Rounded up: 27 letters give (27 + 3) / 4 = 7 pages, the last with three letters.
    const int pageCount = int((letters.size() + perPage - 1) / perPage);
    // Every letter to trace has the size at which ב stands as high as a row allows.
    const qreal bethHeight = glyphs.path(QStringLiteral("ב")).boundingRect().height();
    const QString hintText = QStringLiteral("Rechts die Striche in ihrer Reihenfolge, links zum Nachspuren mit dem "
                                            "Stift: von oben nach unten, von rechts nach links.");
    withPdf(path, QPageLayout::Portrait, QStringLiteral("Korvalin Lernkurs – Schreibblatt"),
            [&](QPdfWriter &writer, QPainter &p, QSizeF page) {
                const qreal margin = 48, headerH = 70, footerH = 40;
                // On a page 1123 high this is (1123 - 96 - 70 - 40) / 4 = 229.25 per letter. The
                // heights of the rows and of the model follow from it.
                const qreal bandH = (page.height() - 2 * margin - headerH - footerH) / perPage;
                const qreal modelW = page.width() * 0.28;
                const qreal modelLeft = page.width() - margin - modelW;
                const qreal rowsLeft = margin, rowsRight = modelLeft - 28;
                // Two rows share the band less 16 of air, which gives 106.6 each.
                const qreal rowH = (bandH - 16) / 2;
                // ב then stands 0.42 of a row high, about 44.8 units. The rest of the row leaves
                // room for letters that rise above it or reach below the line.
                const qreal traceScale = rowH * 0.42 / bethHeight;
                const QFont title = crayonFont(26), titleSmall = crayonFont(16), hint = crayonFont(12),
                            nameFont = crayonFont(14), letterFont = ezraFont(24);
                // The longer title contains the characters of the short one, so this one check
                // covers both.
                requireGlyphs(title, QStringLiteral("Schreibblatt (Fortsetzung)"));
                requireGlyphs(hint, hintText);
                for (int pageNo = 0; pageNo < pageCount; ++pageNo) {
                    if (pageNo > 0)
                        writer.newPage();
                    p.setFont(pageNo == 0 ? title : titleSmall);
                    p.setPen(kInk);
                    p.drawText(QRectF(margin, margin, page.width() - 2 * margin, 36), Qt::AlignCenter,
                               pageNo == 0 ? QStringLiteral("Schreibblatt") : QStringLiteral("Schreibblatt (Fortsetzung)"));
                    p.setFont(hint);
                    p.setPen(QColor(110, 100, 90));
                    p.drawText(QRectF(margin, margin + 36, page.width() - 2 * margin, 24), Qt::AlignCenter, hintText);
                    for (int k = 0; k < perPage; ++k) {
                        // The last page is not full: on page 6 the indices are 24, 25 and 26, and
                        // 27 ends the loop.
                        const int index = pageNo * perPage + k;
                        if (index >= letters.size())
                            break;
                        const QString letter = letters.mid(index, 1);
                        // A letter missing from the data still gets its model and its rows; only
                        // its name stays empty.
                        const Letter *info = data.byLetter(letter);
                        const qreal top = margin + headerH + k * bandH;
                        // The dashed line separates two letters, so the first on a page has none
                        // above it.
                        if (k > 0) {
                            p.setPen(QPen(kSoftRule, 0.8, Qt::DashLine));
                            p.drawLine(QPointF(margin, top), QPointF(page.width() - margin, top));
                        }
                        // Over the model its name and the letter as printed
                        // text, so that the sheet can be searched.
                        const QString name = info ? info->displayName(data.letters) : QString();
                        requireGlyphs(nameFont, name);
                        p.setPen(kInk);
                        p.setFont(nameFont);
                        // The name is set right-aligned against the middle of the model's width
                        // and the letter left-aligned from it, 12 units apart. The pair stays
                        // centred on the gap however long the name is.
                        p.drawText(QRectF(modelLeft, top + 6, modelW / 2 - 6, 28), Qt::AlignRight | Qt::AlignVCenter, name);
                        p.setFont(letterFont);
                        p.drawText(QRectF(modelLeft + modelW / 2 + 6, top + 6, modelW / 2 - 6, 28),
                                   Qt::AlignLeft | Qt::AlignVCenter, letter);
                        // Begins below the name line and ends 6 units above the next band: 36 +
                        // 187.25 = 223.25 of 229.25.
                        drawStrokeModel(p, glyphs, letter, QRectF(modelLeft, top + 36, modelW, bandH - 42));
                        // The writing line lies 0.3 of a row above the row's lower edge, which
                        // leaves about 32 units for letters that reach below it. In a band the two
                        // lines come at about 82.6 and 189.3.
                        for (int row = 0; row < 2; ++row)
                            drawTraceRow(p, glyphs, letter, rowsLeft, rowsRight, top + 8 + (row + 1) * rowH - rowH * 0.3,
                                         traceScale);
                    }
                    footer(p, page, margin, QStringLiteral("Korvalin Lernkurs · Schreibblatt"), pageNo + 1, pageCount);
                }
            });
}

} // namespace gen
