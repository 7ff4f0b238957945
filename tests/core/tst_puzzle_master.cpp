// Building a letter's puzzle: the card, the choice lists and their order, the
// final forms, "Endzeichen", shuffling, failures, a screen that has gone.
#include "globals/hebrew.h"
#include "support/fixture.h"
#include "support/letter_db.h"

#include "game/puzzle_master.h"

#include <QSet>
#include <QTest>

using namespace Fixture;

namespace {
// Keeps the order of the lists, so comparing the result with seven or five checks the order as
// well as the selection.
QList<PuzzleAspects> aspectsOf(const PuzzleMaster &m)
{
    QList<PuzzleAspects> a;
    for (const PuzzleChoicelistModel &l : m.choiceLists())
        a.append(l.aspect);
    return a;
}

QStringList textsOf(const PuzzleChoicelistModel &list)
{
    QStringList t;
    for (const PuzzleDraggableModel &d : list.draggables)
        t.append(d.text);
    return t;
}

// Null when the master has no list for the aspect, as with bedeutung for a final form. Callers
// here ask only for aspects that the chosen letter has.
const PuzzleChoicelistModel *listOf(const PuzzleMaster &m, PuzzleAspects aspect)
{
    for (const PuzzleChoicelistModel &l : m.choiceLists())
        if (l.aspect == aspect)
            return &l;
    return nullptr;
}

// Waits until the puzzle is complete. The seed fixes the shuffling, so a test can repeat an order
// or ask for a different one.
std::unique_ptr<PuzzleMaster> build(const QString &letter, quint64 seed = 1)
{
    return await(PuzzleMaster::create(letter, RandomSource::seeded(seed)));
}

// The order counts: it is compared element by element with the master's choice lists.
const QList<PuzzleAspects> seven = {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl,         PuzzleAspects::schreibweise,
                                    PuzzleAspects::bedeutung,     PuzzleAspects::name,         PuzzleAspects::symbolik_rot,
                                    PuzzleAspects::symbolik_blau};
// The same order as seven, with bedeutung and name left out.
const QList<PuzzleAspects> five = {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl, PuzzleAspects::schreibweise,
                                   PuzzleAspects::symbolik_rot, PuzzleAspects::symbolik_blau};
} // namespace

// Each test selects its database before it builds a master, either the shipped asset or a small
// one written into dir, so no test depends on what the previous one left selected.
class TestPuzzleMaster : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    void useAsset() { useDatabase(assetFolder() + "/KorvalinTrainerDB.db"); }

private slots:
    void letters_data()
    {
        QTest::addColumn<QString>("letter");
        for (QChar c : Hebrew::letters)
            QTest::newRow(QString(c).toUtf8().constData()) << QString(c);
    }

    void letters()
    {
        QFETCH(QString, letter);
        useAsset();
        // Must exist before the build starts, or the lines printed while building would be missed.
        ConsoleCapture console;
        auto master = build(letter);
        const bool isFinal = Hebrew::isFinalForm(letter);
        QCOMPARE(aspectsOf(*master), isFinal ? five : seven);
        QCOMPARE(console.lines, isFinal ? QStringList({"skipped bedeutung", "skipped name", "PuzzleChoiceLists ready!"})
                                        : QStringList({"PuzzleChoiceLists ready!"}));

        // The card holds the letter's own values, unchanged, nothing solved.
        const AlephbetCol row = await(gDB().fetchAlephbetRowAll(letter));
        const PuzzleCardModel &card = *master->card();
        QCOMPARE(card.latBuchstabe, *row.latbuchstabe);
        QCOMPARE(card.zahl, *row.zahl);
        QCOMPARE(card.schreibweise, *row.schreibweise);
        QCOMPARE(card.bedeutung, *row.bedeutung);
        QCOMPARE(card.name, *row.name);
        QCOMPARE(card.symbolikRot, *row.symbolikrot);
        QCOMPARE(card.symbolikBlau, *row.symbolikblau);
        // All seven aspects are checked even for a final form: its card still carries the meaning
        // and the name, although there are no choice lists for them.
        for (PuzzleAspects a : seven)
            QVERIFY(!card.isSolved(a));

        // Each list: every distinct value of its column once, less "Endzeichen".
        for (const PuzzleChoicelistModel &list : master->choiceLists()) {
            const ValueList column = await(gDB().fetchDbColumn(gDB().alephbet, getAlephbetDBColObj(aspectKey(list.aspect))));
            // The set folds values shared by several letters into one, which is what the chips are
            // expected to do.
            QSet<QString> expected;
            for (const Value &v : column)
                if (*v != "Endzeichen")
                    expected.insert(*v);
            const QStringList texts = textsOf(list);
            QCOMPARE(QSet<QString>(texts.begin(), texts.end()), expected);
            // Equal sets alone would hide a doubled chip: A, A, B and A, B give the same set. The
            // sizes, 3 against 2, tell them apart.
            QCOMPARE(texts.size(), expected.size());
            for (const PuzzleDraggableModel &d : list.draggables)
                QCOMPARE(d.aspect, list.aspect);
            // The letter's own value is among the chips of its aspect.
            QVERIFY(texts.contains(card.valueOf(list.aspect)));
        }
    }

    void numbersKeepTheDatabaseOrder()
    {
        useAsset();
        // Taken straight from the column and neither sorted nor reduced, so the comparison below
        // is strict about order and count.
        QStringList databaseOrder;
        for (const Value &v : await(gDB().fetchDbColumn(gDB().alephbet, gDB().alephbet.zahl)))
            databaseOrder.append(*v);
        // One difference among seeds 2 to 4 is enough. Two seeds can happen to give the same
        // order, so demanding a difference from each would be too strict.
        bool latDiffers = false;
        // Seed 1 serves as the reference for the Latin letters; its own number list is checked
        // after the loop.
        const auto a = build(QStringLiteral("ב"), 1);
        for (quint64 seed = 2; seed <= 4; ++seed) {
            const auto b = build(QStringLiteral("ב"), seed);
            QCOMPARE(textsOf(*listOf(*b, PuzzleAspects::zahl)), databaseOrder);
            latDiffers = latDiffers || textsOf(*listOf(*a, PuzzleAspects::lat_buchstabe))
                                           != textsOf(*listOf(*b, PuzzleAspects::lat_buchstabe));
        }
        QCOMPARE(textsOf(*listOf(*a, PuzzleAspects::zahl)), databaseOrder);
        QVERIFY(latDiffers);
    }

    // Uses three letters with values such as L1, b3 and n2, changed so that exclusion and merging
    // can be read off the chip lists. The puzzle is built for h3, the letter at index 2, which
    // keeps a meaning of its own.
    void endzeichenAndSharedValues()
    {
        LetterDb::Content c = LetterDb::distinct(1);
        c.letters[0].values["bedeutung"] = QStringLiteral("Endzeichen");
        c.letters[1].values["bedeutung"] = QStringLiteral("Endzeichen");
        c.letters[1].values["lat_buchstabe"] = QStringLiteral("L3"); // shared with letter 3
        c.letters[2].values["name"] = QStringLiteral("Endzeichen x"); // only the exact text goes
        LetterDb::use(c, dir.filePath(QStringLiteral("endzeichen.db")));
        auto master = build(QStringLiteral("h3"));
        QCOMPARE(aspectsOf(*master), seven);
        // Two of the three meanings are "Endzeichen" and drop out, leaving b3 alone, so no sorting
        // is needed.
        QCOMPARE(textsOf(*listOf(*master, PuzzleAspects::bedeutung)), QStringList{"b3"});
        // The column holds L1, L3, L3 and gives two chips. The list is shuffled, hence the sorting
        // before the comparison.
        QCOMPARE(sorted(textsOf(*listOf(*master, PuzzleAspects::lat_buchstabe))), QStringList({"L1", "L3"}));
        QCOMPARE(sorted(textsOf(*listOf(*master, PuzzleAspects::name))), QStringList({"Endzeichen x", "n1", "n2"}));
    }

    // The change is SQL run after the three letters are inserted. The error is a part of the
    // expected message; an empty one means that the build must succeed.
    void failures_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing letter") << "h9" << "" << "No element";
        QTest::newRow("doubled letter") << "h1" << "UPDATE alephbet SET hebrbuchstabe = 'h1' WHERE id = 2"
                                        << "Too many elements";
        QTest::newRow("own value empty") << "h1" << "UPDATE alephbet SET symbolikblau = NULL WHERE id = 1"
                                         << "The letter h1 has no value in column symbolikblau";
        // The chips come from the whole column, so a gap in letter 3 stops the puzzle of h1 as
        // well.
        QTest::newRow("other letter's value empty") << "h1" << "UPDATE alephbet SET schreibweise = NULL WHERE id = 3"
                                                    << "no value in column schreibweise";
        // In SQLite the precision of %c repeats the character, so this writes a name of 1001 times
        // x.
        QTest::newRow("own value too long") << "h1" << "UPDATE alephbet SET name = printf('%.1001c', 'x') WHERE id = 1"
                                            << "column name is 1001 characters long";
        // Adds M1 to M98 to the three Latin letters already there, which makes 101 distinct
        // values. The columns filled with one constant gain just one value each.
        QTest::newRow("too many chips")
            << "h1"
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 98) "
               "INSERT INTO alephbet (hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, symbolikrot, "
               "symbolikblau) SELECT 'x'||i, 'z'||i, 's', 'b', 'M'||i, 'n', 'r', 'u' FROM n"
            << "Column latbuchstabe gives 101 choices";
        // A final form has no meaning list, so an empty meaning elsewhere is harmless.
        QTest::newRow("final form skips empty meaning") << "ך" << "UPDATE alephbet SET hebrbuchstabe = 'ך' WHERE id = 1;"
                                                                  "UPDATE alephbet SET bedeutung = NULL WHERE id = 2"
                                                        << "";
    }

    void failures()
    {
        QFETCH(QString, letter);
        QFETCH(QString, change);
        QFETCH(QString, error);
        // The row's tag gives each case a file of its own, so a change made for one row cannot
        // leak into the next.
        const QString path = dir.filePath(QStringLiteral("fail-%1.db").arg(QTest::currentDataTag()));
        // An empty change only adds a stray semicolon, which SQL accepts as an empty statement.
        // The comparison also stops the test if the change itself fails to run.
        QCOMPARE(makeDatabase(path, LetterDb::distinct(1).sql() + change + ";"), QString());
        useDatabase(path);
        ConsoleCapture console;
        const auto failure = failureOf(PuzzleMaster::create(letter, RandomSource::seeded(1)));
        if (error.isEmpty()) {
            QCOMPARE(failure, std::nullopt);
            return;
        }
        // Compares by containment, since some rows name only the telling part of a longer message.
        QVERIFY2(failure && failure->contains(error), qPrintable(failure.value_or("no failure")));
        QVERIFY(!console.lines.contains("PuzzleChoiceLists ready!"));
    }

    // Deletes the context object right after the start. The build itself runs to its end, but
    // neither the success nor the failure callback may be called.
    void screenGoneBeforeReady()
    {
        useAsset();
        ConsoleCapture console;
        auto *screen = new QObject;
        bool called = false;
        Tasks::start(PuzzleMaster::create(QStringLiteral("א")), screen,
                     [&](std::unique_ptr<PuzzleMaster>) { called = true; }, [&](const QString &) { called = true; });
        delete screen;
        // The line shows that the build really finished; otherwise the missing callback would
        // prove nothing.
        QTRY_COMPARE(console.lines.count("PuzzleChoiceLists ready!"), 1);
        // Runs the event loop a little longer, so that a delivery still queued after the ready
        // line would show up before the check.
        QTest::qWait(10);
        QVERIFY(!called);
    }

private:
    // Takes the list by value, so sorting leaves the caller's order alone.
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
};

QTEST_GUILESS_MAIN(TestPuzzleMaster)
#include "tst_puzzle_master.moc"
