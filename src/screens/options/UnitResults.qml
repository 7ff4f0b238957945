import QtQuick
import Korvalin

// The best result of each of the 14 units and when it was reached.
OptionsSection {
    id: section
    objectName: "unitResults"

    property var units: []
    property real textSize: 15

    title: "Übungseinheiten – bestes Ergebnis"

    Repeater {
        model: section.units
        delegate: Item {
            id: row
            objectName: "unitResult"
            required property var modelData
            width: parent ? parent.width : 0
            height: Math.max(name.height, result.height)
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ": " + modelData.best + ", " + modelData.when

            Text {
                id: name
                width: parent.width * 0.52
                text: row.modelData.title
                color: Theme.levelColors[row.modelData.level - 1].replace("#99", "#FF")
                font.family: Theme.crayon
                font.pixelSize: section.textSize
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Text {
                id: result
                anchors.left: name.right
                anchors.leftMargin: section.textSize * 0.5
                anchors.right: parent.right
                text: row.modelData.best + "  " + row.modelData.when
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: section.textSize
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
        }
    }
}
