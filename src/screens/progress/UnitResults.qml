import QtQuick
import Korvalin

// The best result of each of the 14 units and when it was reached.
PanelSection {
    id: section
    objectName: "unitResults"

    property var units: []
    property real textSize: 15

    title: "Übungseinheiten – bestes Ergebnis"

    Repeater {
        model: section.units
        // The unit's name on its own line, its result below it: both read in
        // full even in a narrow column.
        delegate: Column {
            id: row
            objectName: "unitResult"
            required property var modelData
            width: parent ? parent.width : 0
            bottomPadding: section.textSize * 0.3
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ": " + modelData.best + ", " + modelData.when

            Text {
                width: parent.width
                text: row.modelData.title
                color: Theme.levelColors[row.modelData.level - 1].replace("#99", "#FF")
                font.family: Theme.crayon
                font.pixelSize: section.textSize
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                leftPadding: section.textSize
                text: row.modelData.best + "  " + row.modelData.when
                color: Theme.text
                opacity: 0.85
                font.family: Theme.crayon
                font.pixelSize: Math.round(section.textSize * 0.85)
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
        }
    }
}
