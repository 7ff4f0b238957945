/*
 * Turns the letter database into an in-memory LetterData and holds the course tables fixed in the
 * program. Loading reads the letters, then the octave map, then checks that the course letters are
 * present and writes the octave numbers back onto the letters, so the letter rows have to come
 * first. Display names join both sources: the loaded names, and the tables for final forms and
 * card files. Loading reports trouble by throwing std::runtime_error, while the lookups answer an
 * unknown letter with null or an empty string.
 */
#include "letter_data.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QMap>
#include <algorithm>
#include <stdexcept>

namespace gen {

namespace {

// Both strings are UTF-8 literals, so they are decoded with fromUtf8 before they are compared or
// returned.
struct CardName {
    const char *letter;
    const char *file;
};

// The welcome screen looks the cards up by these names.
constexpr CardName kCardNames[] = {
    {"א", "1-Aleph.jpg"},    {"ב", "2-Beth.jpg"},      {"ג", "3-Gimel.jpg"},     {"ד", "4-Dalet.jpg"},
    {"ה", "5-He.jpg"},       {"ו", "6-Waw.jpg"},       {"ז", "7-Sajin.jpg"},     {"ח", "8-Chet.jpg"},
    {"ט", "9-Thet.jpg"},     {"י", "10-Jod.jpg"},      {"כ", "20-Kaf.jpg"},      {"ל", "30-Lamed.jpg"},
    {"מ", "40-Mem.jpg"},     {"נ", "50-Nun.jpg"},      {"ס", "60-Samech.jpg"},   {"ע", "70-Ajin.jpg"},
    {"פ", "80-Peh.jpg"},     {"צ", "90-Zade.jpg"},     {"ק", "100-Koph.jpg"},    {"ר", "200-Resch.jpg"},
    {"ש", "300-Schin.jpg"},  {"ת", "400-Taw.jpg"},     {"ך", "500-End-Kaf.jpg"}, {"ם", "600-End-Mem.jpg"},
    {"ן", "700-End-Nun.jpg"}, {"ף", "800-End-Peh.jpg"}, {"ץ", "900-End-Zade.jpg"},
};

// Closes the connection on every way out, exceptions included. SQLite usually hands back a handle
// even when opening fails, and closing a null handle does nothing, so no case needs special care.
// A Db must outlive its statements, because sqlite3_close refuses while one is still unfinalized.
struct Db {
    sqlite3 *handle = nullptr;
    ~Db() { sqlite3_close(handle); }
};

// Owns one prepared statement; finalizing a null handle does nothing, so a failed prepare needs no
// extra cleanup.
struct Stmt {
    sqlite3_stmt *handle = nullptr;
    ~Stmt() { sqlite3_finalize(handle); }
};

// SQL NULL arrives as a null pointer and becomes an empty string, the same as a blank column. The
// text is copied into the QString, since SQLite's own buffer lasts only until the next step or
// finalize.
QString columnText(sqlite3_stmt *st, int col)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, col));
    return p ? QString::fromUtf8(p).trimmed() : QString();
}

// Expects an empty Stmt: the handle is overwritten, so a statement already held there would leak.
void prepare(Db &db, Stmt &st, const char *sql)
{
    if (sqlite3_prepare_v2(db.handle, sql, -1, &st.handle, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("letter database: ") + sqlite3_errmsg(db.handle));
}

} // namespace

// Decided by the letter itself, not by its name, so it holds whatever the name column says.
bool Letter::isFinalForm() const
{
    return !baseOfFinalForm(hebrbuchstabe).isEmpty();
}

QString Letter::displayName(const QList<Letter> &all) const
{
    if (!name.isEmpty() && name != QLatin1String("Endzeichen"))
        return name;
    // Reached when the name is empty or the placeholder. For a final Kaf the base is Kaf, and its
    // row's name gets the "End-" prefix.
    const QString base = baseOfFinalForm(hebrbuchstabe);
    for (const Letter &l : all) {
        if (l.hebrbuchstabe == base && !l.name.isEmpty())
            return QStringLiteral("End-") + l.name;
    }
    // Fall back to the card's own name, which carries the German name too.
    QString file = cardFileName(hebrbuchstabe);
    // Dropping the four characters of ".jpg" and everything up to the first hyphen turns
    // "500-End-Kaf.jpg" into "End-Kaf". An unknown letter has no card and ends as an empty string.
    file.chop(4);
    return file.section(QLatin1Char('-'), 1);
}

// The pointer leads into the letters list itself, so it holds only while this LetterData lives and
// its list is not changed. Null means no such id.
const Letter *LetterData::byId(int id) const
{
    for (const Letter &l : letters)
        if (l.id == id)
            return &l;
    return nullptr;
}

// Compares the whole string, so pass exactly one letter as the database spells it. The pointer has
// the same lifetime as one from byId.
const Letter *LetterData::byLetter(const QString &hebr) const
{
    for (const Letter &l : letters)
        if (l.hebrbuchstabe == hebr)
            return &l;
    return nullptr;
}

// Counts map rows, not distinct letters: a letter that belongs to two octaves counts twice.
int LetterData::octaveRowCount() const
{
    int n = 0;
    for (const Octave &o : octaves)
        n += int(o.letterIds.size());
    return n;
}

LetterData loadLetterData(const QString &dbPath)
{
    // Declared before the statements, so it is destroyed after them.
    Db db;
    // Read-only: the build must not touch the database it depends on.
    if (sqlite3_open_v2(dbPath.toUtf8().constData(), &db.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open letter database " + dbPath.toStdString() + ": "
                                 + sqlite3_errmsg(db.handle));

    LetterData data;
    {
        Stmt st;
        prepare(db, st,
                "SELECT id, hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, "
                "symbolikrot, symbolikblau FROM alephbet ORDER BY id");
        int rc;
        // The loop also ends on an error, so the code after it must tell SQLITE_DONE from a
        // failure; otherwise a broken read would pass for a short table.
        while ((rc = sqlite3_step(st.handle)) == SQLITE_ROW) {
            Letter l;
            l.id = sqlite3_column_int(st.handle, 0);
            l.hebrbuchstabe = columnText(st.handle, 1);
            l.zahl = columnText(st.handle, 2);
            l.schreibweise = columnText(st.handle, 3);
            l.bedeutung = columnText(st.handle, 4);
            l.latbuchstabe = columnText(st.handle, 5);
            l.name = columnText(st.handle, 6);
            l.symbolikrot = columnText(st.handle, 7);
            l.symbolikblau = columnText(st.handle, 8);
            data.letters.append(l);
        }
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("letter database: ") + sqlite3_errmsg(db.handle));
    }
    {
        Stmt st;
        // The second sort key fixes the order inside an octave, which letterIds keeps and
        // letterDigest depends on.
        prepare(db, st, "SELECT alephbetid, oktave FROM oktavenmap ORDER BY oktave, id");
        QMap<int, Octave> octaves;
        int rc;
        while ((rc = sqlite3_step(st.handle)) == SQLITE_ROW) {
            const int letterId = sqlite3_column_int(st.handle, 0);
            const int number = sqlite3_column_int(st.handle, 1);
            // The first row of an octave creates its entry; later rows find it and only append to
            // it.
            Octave &o = octaves[number];
            o.number = number;
            o.letterIds.append(letterId);
        }
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("letter database: ") + sqlite3_errmsg(db.handle));
        // QMap hands its values out by ascending key, which gives the octaves their promised
        // order.
        data.octaves = octaves.values();
    }

    // Checks that each course letter has a row. Additional rows are accepted and stay in the list.
    for (const QChar c : courseLetters()) {
        if (!data.byLetter(QString(c)))
            throw std::runtime_error("letter database has no row for " + QString(c).toStdString());
    }
    for (const Octave &o : data.octaves) {
        for (int id : o.letterIds) {
            // Searched here rather than with byId, because the letter is about to be changed and
            // byId returns a const pointer.
            auto it = std::find_if(data.letters.begin(), data.letters.end(),
                                   [id](const Letter &l) { return l.id == id; });
            if (it == data.letters.end())
                throw std::runtime_error("octave map names a letter id that does not exist: "
                                         + std::to_string(id));
            // Octaves are visited in ascending order, so appending keeps the letter's list sorted.
            // The check keeps a letter mapped twice to one octave from listing it twice.
            if (!it->octaves.contains(o.number))
                it->octaves.append(o.number);
        }
    }
    return data;
}

// Gives 64 hex digits that depend on content and order. Letter::octaves is left out because it is
// derived from the octave map, which is hashed below.
QByteArray letterDigest(const LetterData &data)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Letter &l : data.letters) {
        hash.addData(QByteArray::number(l.id));
        for (const QString *field : {&l.hebrbuchstabe, &l.zahl, &l.schreibweise, &l.bedeutung, &l.latbuchstabe,
                                     &l.name, &l.symbolikrot, &l.symbolikblau}) {
            // The separator marks where a field begins, so "ab" followed by "c" does not hash like
            // "a" followed by "bc".
            hash.addData("\x1f");
            hash.addData(field->toUtf8());
        }
        hash.addData("\x1e");
    }
    for (const Octave &o : data.octaves) {
        hash.addData("octave " + QByteArray::number(o.number) + ":");
        // The comma does the same for ids: 1 and 2 give "1,2,", while 12 gives "12,".
        for (int id : o.letterIds)
            hash.addData(QByteArray::number(id) + ",");
    }
    return hash.result().toHex();
}

// Each letter is a single UTF-16 unit, which is why loadLetterData can walk the string by QChar.
QString courseLetters()
{
    return QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");
}

// displayName cuts four characters off the result, so the table's names must keep a three-letter
// extension.
QString cardFileName(const QString &hebr)
{
    for (const CardName &c : kCardNames)
        if (hebr == QString::fromUtf8(c.letter))
            return QString::fromUtf8(c.file);
    return {};
}

QString baseOfFinalForm(const QString &hebr)
{
    static const QMap<QString, QString> bases = {
        {QStringLiteral("ך"), QStringLiteral("כ")}, {QStringLiteral("ם"), QStringLiteral("מ")},
        {QStringLiteral("ן"), QStringLiteral("נ")}, {QStringLiteral("ף"), QStringLiteral("פ")},
        {QStringLiteral("ץ"), QStringLiteral("צ")},
    };
    // A missing key yields an empty string, and isFinalForm relies on that.
    return bases.value(hebr);
}

// An unknown key comes back unchanged, so a missing label shows up as the raw key instead of a
// blank.
QString aspectLabel(const QString &key)
{
    static const QMap<QString, QString> labels = {
        {QStringLiteral("hebr_buchstabe"), QStringLiteral("Hebr. Buchstabe")},
        {QStringLiteral("lat_buchstabe"), QStringLiteral("Lat. Buchstabe")},
        {QStringLiteral("zahl"), QStringLiteral("Zahl")},
        {QStringLiteral("schreibweise"), QStringLiteral("Schreibweise")},
        {QStringLiteral("bedeutung"), QStringLiteral("Bedeutung")},
        {QStringLiteral("name"), QStringLiteral("Name")},
        {QStringLiteral("symbolik_rot"), QStringLiteral("Symbolik Rot")},
        {QStringLiteral("symbolik_blau"), QStringLiteral("Symbolik Blau")},
    };
    return labels.value(key, key);
}

// Built on the first call and shared afterwards, so the reference stays valid for the rest of the
// run. The aspect names used in the units must match the keys of aspectLabel. The colours carry
// alpha in the top byte: 0x99 is 153 of 255, or 60 percent opaque.
const QList<Level> &courseLevels()
{
    auto unit = [](const char *route, const char *title, QStringList task, const char *answer) {
        return TrainingUnit{QString::fromUtf8(route), QString::fromUtf8(title), std::move(task),
                            QString::fromUtf8(answer)};
    };
    static const QList<Level> levels = {
        {1, QStringLiteral("Level 1"), 0x99CFD8DC, QStringLiteral("Hebr. Buchstaben – lat. Buchstaben – Zahl"),
         {
             unit("/level01_01", "Hebr. Buchstabe - Lat. Buchstabe", {"hebr_buchstabe"}, "lat_buchstabe"),
             unit("/level01_02", "Hebr. Buchstabe - Zahl", {"hebr_buchstabe", "lat_buchstabe"}, "zahl"),
             unit("/level01_03", "Lat. Buchstabe - Hebr. Buchstabe", {"lat_buchstabe"}, "hebr_buchstabe"),
             unit("/level01_04", "Zahl - Hebr. Buchstabe", {"zahl"}, "hebr_buchstabe"),
         }},
        {2, QStringLiteral("Level 2"), 0x99FFDD33,
         QStringLiteral("Hebr. Buchstaben – Schreibweise – Name – Bedeutung"),
         {
             unit("/level02_01", "Hebr. Buchstabe - Schreibweise", {"hebr_buchstabe"}, "schreibweise"),
             unit("/level02_02", "Hebr. Buchstabe - Bedeutung",
                  {"hebr_buchstabe", "schreibweise", "lat_buchstabe", "zahl"}, "bedeutung"),
             unit("/level02_03", "Hebr. Buchstabe - Name", {"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"},
                  "name"),
             unit("/level02_04", "Schreibweise - Hebr. Buchstabe", {"schreibweise"}, "hebr_buchstabe"),
             unit("/level02_05", "Bedeutung - Hebr. Buchstabe", {"bedeutung"}, "hebr_buchstabe"),
             unit("/level02_06", "Name - Hebr. Buchstabe", {"name"}, "hebr_buchstabe"),
         }},
        {3, QStringLiteral("Level 3"), 0x99FFA304, QStringLiteral("Hebr. Buchstaben – Symbolik in rot und blau"),
         {
             unit("/level03_01", "Hebr. Buchstabe - Symbolik Rot", {"hebr_buchstabe"}, "symbolik_rot"),
             unit("/level03_02", "Hebr. Buchstabe - Symbolik Blau", {"hebr_buchstabe"}, "symbolik_blau"),
             unit("/level03_03", "Symbolik Rot - Hebr. Buchstabe", {"symbolik_rot"}, "hebr_buchstabe"),
             unit("/level03_04", "Symbolik Blau - Hebr. Buchstabe", {"symbolik_blau"}, "hebr_buchstabe"),
         }},
        {4, QStringLiteral("Level 4"), 0x99449E00, QStringLiteral("Hebr. Buchstaben - Puzzlespiel"), {}},
    };
    return levels;
}

// One character from the Hebrew block is enough, so mixed text counts as Hebrew and empty text
// does not. fontFor tests the same range.
bool isHebrew(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0590 && c.unicode() <= 0x05FF)
            return true;
    return false;
}

} // namespace gen
