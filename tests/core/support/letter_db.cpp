/*
 * Describes a small letter database as plain values and turns it into a real file. `Content` holds
 * the letter and octave rows, `sql` writes them as one script, and `use` builds the file and makes
 * it the process's database. The lookups read the same rows in memory, so a test can compare the
 * program's results with them.
 */
#include "letter_db.h"
#include "fixture.h"

#include <QTest>

namespace {
// An empty value becomes NULL without quotes; a quote inside the text is doubled, so a'b becomes
// 'a''b'.
QString literal(const Value &v)
{
    if (!v)
        return QStringLiteral("NULL");
    return u'\'' + QString(*v).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString literal(const std::optional<qint64> &v) { return v ? QString::number(*v) : QStringLiteral("NULL"); }
} // namespace

const QStringList &LetterDb::aspectKeys()
{
    // The order must be that of the columns of `alephbet` after the id, since the INSERT in `sql`
    // names no columns.
    static const QStringList keys = {"hebr_buchstabe", "zahl", "schreibweise", "bedeutung",
                                     "lat_buchstabe",  "name", "symbolik_rot", "symbolik_blau"};
    return keys;
}

QString LetterDb::Content::sql() const
{
    // One transaction, no syncing: tests build many of these files.
    QString text = QStringLiteral("PRAGMA synchronous = OFF;\n") + Fixture::schemaSql() + QStringLiteral("BEGIN;\n");
    for (const Letter &l : letters) {
        QStringList values{QString::number(l.id)};
        for (const QString &key : aspectKeys())
            values.append(literal(l.value(key)));
        text += QStringLiteral("INSERT INTO alephbet VALUES (%1);\n").arg(values.join(u','));
    }
    for (const OctaveRow &o : octaves)
        text += QStringLiteral("INSERT INTO oktavenmap VALUES (%1,%2,%3);\n")
                    .arg(QString::number(o.id), literal(o.alephbetid), literal(o.oktave));
    return text + QStringLiteral("COMMIT;\n");
}

// The pointer leads into `letters` and is valid only while that list is unchanged; null for an
// unknown id.
const LetterDb::Letter *LetterDb::Content::letter(qint64 id) const
{
    for (const Letter &l : letters)
        if (l.id == id)
            return &l;
    return nullptr;
}

QList<const LetterDb::Letter *> LetterDb::Content::lettersOf(int octave) const
{
    QList<const Letter *> result;
    // Follows the order of the octave rows. Rows with an empty field or an unknown letter are
    // skipped, and a letter with two rows appears twice.
    for (const OctaveRow &o : octaves)
        if (o.oktave == octave && o.alephbetid)
            if (const Letter *l = letter(*o.alephbetid))
                result.append(l);
    return result;
}

LetterDb::Content LetterDb::distinct(int perOctave)
{
    Content c;
    for (int n = 1; n <= 3 * perOctave; ++n) {
        Letter l;
        l.id = n;
        const QString s = QString::number(n);
        // The prefixes keep the values of different aspects apart: letter 9 has "h9", "9", "s9"
        // and so on.
        l.values = {{"hebr_buchstabe", "h" + s}, {"zahl", s},          {"schreibweise", "s" + s},
                    {"bedeutung", "b" + s},      {"lat_buchstabe", "L" + s}, {"name", "n" + s},
                    {"symbolik_rot", "r" + s},   {"symbolik_blau", "u" + s}};
        c.letters.append(l);
        // With 8 letters per octave, n = 8 gives 7 / 8 + 1 = 1 and n = 9 gives 8 / 8 + 1 = 2. For
        // 0 the loop does not run, so nothing is divided by 0.
        c.octaves.append(OctaveRow{n, n, (n - 1) / perOctave + 1});
    }
    return c;
}

void LetterDb::use(const Content &content, const QString &path)
{
    const QString error = Fixture::makeDatabase(path, content.sql());
    if (!error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    Fixture::useDatabase(path);
}
