import QtQuick
import Korvalin

// Level buttons side by side.
Row {
    id: buttonRow

    required property var levels
    // The page height up to 700; desktop sizes are fractions of it.
    required property real hb

    signal levelChosen(string routeName)

    spacing: 10

    Repeater {
        model: buttonRow.levels
        LevelButton {
            required property var modelData
            level: modelData
            hb: buttonRow.hb
            onClicked: buttonRow.levelChosen(level.routeName)
        }
    }
}
