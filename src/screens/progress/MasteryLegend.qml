import QtQuick
import Korvalin

// What the tiles' colours mean: the rule in words, a swatch before each line.
Column {
    id: legend
    objectName: "masteryLegend"

    property var entries: []
    property real textSize: 15

    spacing: textSize * 0.3

    Repeater {
        model: legend.entries
        delegate: Row {
            required property var modelData
            spacing: legend.textSize * 0.5
            Rectangle {
                width: legend.textSize
                height: legend.textSize
                radius: 3
                color: parent.modelData.colour
                border.color: "#99ffffff"
                anchors.top: parent.top
                anchors.topMargin: legend.textSize * 0.2
            }
            Text {
                width: legend.width - legend.textSize * 1.5
                text: parent.modelData.text
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: legend.textSize * 0.85
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
