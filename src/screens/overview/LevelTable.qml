import QtQuick
import Korvalin

// Two fixed columns: the four levels, each a disc with its number and what it
// asks, with gap rows between them.
Column {
    id: levelTable
    objectName: "levelTable"

    required property TrainingLevelsOverviewState overview
    // The page height up to 850 and the page width; sizes are fractions of them.
    required property real hc
    required property real pageWidth
    required property bool landscape
    required property real textSize

    readonly property bool desktop: Layout.desktop
    readonly property real firstColumn: desktop ? 0.09 * hc : pageWidth * (landscape ? 0.05 : 0.09)
    readonly property real secondColumn: desktop ? 0.81 * hc : pageWidth * (landscape ? 0.64 : 0.85)
    readonly property real gapRow: desktop ? 0.015 * hc : 6
    readonly property real disc: desktop ? 0.04 * hc : 20

    Repeater {
        model: levelTable.overview.levels
        LevelTableRow {
            firstColumn: levelTable.firstColumn
            secondColumn: levelTable.secondColumn
            gapRow: levelTable.gapRow
            disc: levelTable.disc
            textSize: levelTable.textSize
        }
    }
}
