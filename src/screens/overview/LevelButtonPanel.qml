import QtQuick
import Korvalin

// The panel of the level buttons on the right of the desktop overview, one
// below the other; it scrolls when the window is short.
Flickable {
    id: buttonPanel
    objectName: "overviewButtonPanel"

    required property var levels
    // Training/Prüfung, Schreiben, Wörter: below the levels.
    required property var menus
    // The page height up to 850 and up to 700.
    required property real hc
    required property real hb

    signal levelChosen(string routeName)

    contentWidth: width
    contentHeight: desktopButtons.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: desktopButtons
        width: buttonPanel.width
        Item { width: 1; height: 0.025 * buttonPanel.hc }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0.0375 * buttonPanel.hc
            topPadding: 0.13 * buttonPanel.hc
            bottomPadding: spacing
            Repeater {
                model: buttonPanel.levels
                LevelButton {
                    required property var modelData
                    level: modelData
                    hb: buttonPanel.hb
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: buttonPanel.levelChosen(level.routeName)
                }
            }
            Repeater {
                model: buttonPanel.menus
                LevelButton {
                    required property var modelData
                    level: modelData
                    hb: buttonPanel.hb
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: buttonPanel.levelChosen(level.routeName)
                }
            }
        }
    }
}
