import QtQuick
import Korvalin

// One level of the table: the gap row before it (but the first), its disc
// and its text.
Column {
    id: levelRow

    required property var modelData
    required property int index
    // The table's two columns, the gap above a row and the disc's side.
    required property real firstColumn
    required property real secondColumn
    required property real gapRow
    required property real disc
    required property real textSize

    Item { width: 1; height: levelRow.index > 0 ? levelRow.gapRow : 0 }
    Row {
        objectName: "levelRow" + levelRow.modelData.number
        Accessible.role: Accessible.StaticText
        Accessible.name: levelRow.modelData.label + ": " + levelRow.modelData.tableText
        Item {
            width: levelRow.firstColumn
            height: 2 + levelRow.disc
            Rectangle {
                objectName: "levelDisc" + levelRow.modelData.number
                y: 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: levelRow.disc
                height: levelRow.disc
                radius: levelRow.disc / 2
                color: levelRow.modelData.color
                Text {
                    anchors.centerIn: parent
                    text: levelRow.modelData.number
                    color: Theme.text
                    font.family: Theme.crayon
                    font.pixelSize: Math.round(levelRow.textSize)
                }
            }
        }
        OverviewText {
            objectName: "levelText" + levelRow.modelData.number
            width: levelRow.secondColumn
            topPadding: 2
            textSize: levelRow.textSize
            text: levelRow.modelData.tableText
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }
    }
}
