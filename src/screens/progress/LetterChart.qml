import QtQuick
import Korvalin

// The 27 letters as the octave chart of the guide's cover: a row per octave,
// read from right to left, the final forms last, each row's name at its right.
Column {
    id: chart
    objectName: "letterChart"

    property var rows: []
    property real textSize: 15

    signal opened(string letter)
    signal focusMoved(Item item)

    // Eight tiles and the row's name fit the width; on a narrow page the
    // name stands above its row. A tile is never smaller than a finger (a
    // mouse on desktops): where eight of those do not fit, a row goes on in a
    // second line.
    readonly property bool labelAbove: width < textSize * 28
    readonly property real labelWidth: labelAbove ? 0 : textSize * 5.5
    readonly property real leastTile: Layout.desktop ? 24 : 44
    readonly property real tileSide: Math.max(leastTile, Math.min((width - labelWidth) / 8.6, textSize * 3.4))

    spacing: tileSide * 0.12

    Repeater {
        model: chart.rows
        delegate: Item {
            id: rowItem
            required property var modelData
            width: chart.width
            height: tiles.y + tiles.height

            Text {
                id: label
                anchors.right: parent.right
                y: chart.labelAbove ? 0 : (chart.tileSide - height) / 2
                width: chart.labelAbove ? chart.width : chart.labelWidth - chart.tileSide * 0.3
                horizontalAlignment: Text.AlignRight
                text: rowItem.modelData.label
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: chart.textSize * 0.9
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Flow {
                id: tiles
                x: 0
                y: chart.labelAbove ? label.height + 2 : 0
                width: chart.width - chart.labelWidth
                spacing: chart.tileSide * 0.08
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: rowItem.modelData.tiles
                    delegate: LetterTile {
                        required property var modelData
                        tileData: modelData
                        side: chart.tileSide
                        onOpened: (letter) => chart.opened(letter)
                        onActiveFocusChanged: if (activeFocus) chart.focusMoved(this)
                    }
                }
            }
        }
    }
}
