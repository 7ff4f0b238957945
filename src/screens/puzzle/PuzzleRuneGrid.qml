import QtQuick
import Korvalin

// The letters of the puzzle in square cells, row by row from the left. The
// arrow keys move the focus through the grid as it is seen.
Grid {
    id: runeGrid
    objectName: "runeGrid"

    required property PuzzleOverviewState overview
    required property real cellSide
    // The page height; desktop sizes are fractions of it.
    required property real hc

    function focusCell(index) {
        const cell = cells.itemAt(index)
        if (cell && cell.enabled)
            cell.forceActiveFocus()
    }

    columns: overview.columns

    Repeater {
        id: cells
        model: runeGrid.overview.gridLabels

        PuzzleRuneCell {
            side: runeGrid.cellSide
            hc: runeGrid.hc
            inert: runeGrid.overview._checkDisableButton(modelData)
            onChosen: runeGrid.overview.tapCell(modelData)
            onStep: (by) => runeGrid.focusCell(index + by)
            onStepRow: (by) => runeGrid.focusCell(index + by * runeGrid.columns)
        }
    }
}
