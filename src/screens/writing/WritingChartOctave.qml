import QtQuick
import Korvalin

// One octave of the chart (or the final forms) under its name, its letters
// right to left as they are read: a row on a wide window, a column top to
// bottom where nine cells a row would be too small.
Column {
    id: octave

    required property var rowData
    required property real cell
    required property bool upright
    required property real fontSize
    signal letterChosen(string letter)

    readonly property color colour: ["#ceaae2", "#f6a084", "#fad678", "#86d6ce"][rowData.octave] ?? "white"
    spacing: cell * 0.08

    Text {
        objectName: "octaveTitle"
        anchors.right: octave.upright ? undefined : parent.right
        anchors.horizontalCenter: octave.upright ? parent.horizontalCenter : undefined
        text: octave.rowData.title
        color: octave.colour
        font.family: Theme.crayon
        font.pixelSize: octave.fontSize
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Grid {
        columns: octave.upright ? 1 : octave.rowData.cells.length
        spacing: octave.cell * 0.08
        layoutDirection: Qt.RightToLeft
        Repeater {
            model: octave.rowData.cells
            WritingChartCell {
                required property var modelData
                objectName: "chartLetter_" + modelData.letter
                cellData: modelData
                octaveColour: octave.colour
                width: octave.cell
                height: octave.cell
                fontSize: octave.cell * 0.5
                onClicked: octave.letterChosen(modelData.letter)
            }
        }
    }
}
