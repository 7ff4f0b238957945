// The letter grid: its 28 labels, the order of the four-column grid, which
// arrangement each system and window shape gets, and that the inert cell
// opens nothing.
#include "platform/platform.h"
#include "screens/puzzle/puzzle_overview_screen.h"

#include <QSignalSpy>
#include <QTest>

using Platform::OsKind;

namespace {
// Twenty-two letters followed by the five final forms make 27, one short of the 28 cells that fill
// both a 7 by 4 and a 4 by 7 grid. The inert cell takes the last place.
const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");

QStringList split(const QString &s) { return s.split(QLatin1Char(' ')); }

// Rows of a grid with `columns` cells each, as space-separated text.
QStringList rows(const QStringList &cells, int columns)
{
    QStringList out;
    // mid() returns only what is left at the end of the list, so a count that does not divide by
    // `columns` would show up as a shorter last row.
    for (int i = 0; i < cells.size(); i += columns)
        out.append(cells.mid(i, columns).join(QLatin1Char(' ')));
    return out;
}
} // namespace

class TestPuzzleOverview : public QObject
{
    Q_OBJECT

private slots:
    // The system kind is global to the process, so it is put back after every test function and
    // data row. Otherwise a row that chose Android would change the columns of the next test.
    void cleanup() { Platform::setOsKind(OsKind::Linux); }

    void labelsAreTheLettersThenTheInertCell()
    {
        PuzzleOverviewState state;
        state.setLetters(letters);
        const QStringList first = state.labels();
        QCOMPARE(first.size(), 28);
        QCOMPARE(first.mid(0, 27).join(QString()), letters);
        QCOMPARE(first.last(), QStringLiteral("\u00B7"));
        // Every drawing makes the list anew and never grows it.
        for (int i = 0; i < 5; ++i) {
            // Redrawing and turning the window are mixed here because either could append to the
            // label list instead of replacing it. The list taken before the loop must still be
            // equal afterwards.
            state.redraw();
            state.setLandscape(i % 2 == 0);
        }
        QCOMPARE(state.labels(), first);
    }

    void portraitOrderTurnsRowsIntoColumns()
    {
        PuzzleOverviewState state;
        state.setLetters(letters);
        // The order is a transposition: the cell in row r and column c takes label c * 7 + r. Row
        // 0 therefore holds labels 0, 7, 14 and 21, which are א ח ס ת, and row 6 ends with label
        // 27, the inert cell.
        const QStringList sorted = PuzzleOverviewState::_sortListForPortrait(state.labels());
        QCOMPARE(sorted.size(), 28);
        const QStringList expected = {
            QStringLiteral("א ח ס ת"), QStringLiteral("ב ט ע ך"), QStringLiteral("ג י פ ם"),
            QStringLiteral("ד כ צ ן"), QStringLiteral("ה ל ק ף"), QStringLiteral("ו מ ר ץ"),
            QStringLiteral("ז נ ש \u00B7"),
        };
        QCOMPARE(rows(sorted, 4), expected);
        // The seven-column grid keeps the labels as they are.
        QCOMPARE(rows(state.labels(), 7).first(), QStringLiteral("א ב ג ד ה ו ז"));
        QCOMPARE(rows(state.labels(), 7).last(), QStringLiteral("ת ך ם ן ף ץ \u00B7"));
    }

    // The first two rows give the desktop systems opposite window shapes and still expect seven
    // columns. Only the Android and macOS portrait rows expect four.
    void arrangement_data()
    {
        QTest::addColumn<OsKind>("os");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("firstRow");

        QTest::newRow("linux upright window") << OsKind::Linux << false << 7 << "א ב ג ד ה ו ז";
        QTest::newRow("windows wide window") << OsKind::Windows << true << 7 << "א ב ג ד ה ו ז";
        QTest::newRow("android landscape") << OsKind::Android << true << 7 << "א ב ג ד ה ו ז";
        QTest::newRow("android portrait") << OsKind::Android << false << 4 << "א ח ס ת";
        QTest::newRow("macos portrait") << OsKind::MacOS << false << 4 << "א ח ס ת";
    }

    void arrangement()
    {
        QFETCH(OsKind, os);
        QFETCH(bool, landscape);
        QFETCH(int, columns);
        QFETCH(QString, firstRow);
        Platform::setOsKind(os);
        PuzzleOverviewState state;
        state.setLetters(letters);
        state.setLandscape(landscape);
        QCOMPARE(state.columns(), columns);
        QCOMPARE(state.gridLabels().size(), 28);
        // The first row is enough to tell the two orders apart, since its second cell is ב in the
        // plain order and ח in the portrait order.
        QCOMPARE(state.gridLabels().mid(0, columns), split(firstRow));
    }

    void turningAPhoneSwitchesTheGrid()
    {
        Platform::setOsKind(OsKind::Android);
        PuzzleOverviewState state;
        state.setLetters(letters);
        // Landscape is set before the spy exists, so the single signal counted below belongs to
        // the turn to portrait alone.
        state.setLandscape(true);
        QSignalSpy changed(&state, &PuzzleOverviewState::arrangementChanged);
        state.setLandscape(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.columns(), 4);
        QCOMPARE(state.gridLabels().last(), QStringLiteral("\u00B7"));
        // Index 24 starts the seventh row of the four-column grid, as six full rows hold 6 * 4 =
        // 24 cells.
        QCOMPARE(state.gridLabels().mid(24), split(QStringLiteral("ז נ ש \u00B7")));
    }

    void tapOpensOnlyLetters()
    {
        PuzzleOverviewState state;
        state.setLetters(letters);
        QSignalSpy open(&state, &PuzzleOverviewState::openPuzzle);
        state.tapCell(QStringLiteral("\u00B7"));
        QCOMPARE(open.count(), 0);
        QVERIFY(PuzzleOverviewState::_checkDisableButton(QStringLiteral("\u00B7")));
        QVERIFY(!PuzzleOverviewState::_checkDisableButton(QStringLiteral("ם")));
        state.tapCell(QStringLiteral("ם"));
        state.tapCell(QStringLiteral("ם")); // the same letter again at once
        // Two quick taps give two signals: the state does not hold back a repeated letter, so
        // whoever receives the signal has to expect repeats.
        QCOMPARE(open.count(), 2);
        QCOMPARE(open.at(1).at(0).toString(), QStringLiteral("ם"));
        QCOMPARE(state.labels().size(), 28);
    }
};

// The state is tested without any window, so a core application without GUI is enough.
QTEST_GUILESS_MAIN(TestPuzzleOverview)
#include "tst_puzzle_overview.moc"
