import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// Mobile: one list, the text area followed by the level buttons, two by two,
// and the training menu's button.
Item {
    id: arrangement

    required property TrainingLevelsOverviewState overview
    // The page height up to 850 and up to 700, the window width.
    required property real hc
    required property real hb
    required property real windowWidth
    required property bool landscape
    required property real textSize
    required property real textMargin

    signal levelChosen(string routeName)

    Flickable {
        id: mobileList
        objectName: "overviewMobileList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: mobileColumn.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: OverviewScrollBar {
            objectName: "overviewMobileScrollBar"
            thickness: 10
        }
        Column {
            id: mobileColumn
            width: mobileList.width
            OverviewTextArea {
                width: parent.width
                overview: arrangement.overview
                hc: arrangement.hc
                pageWidth: arrangement.width
                windowWidth: arrangement.windowWidth
                landscape: arrangement.landscape
                textSize: arrangement.textSize
                textMargin: arrangement.textMargin
            }
            Item { width: 1; height: 10 }
            LevelButtonRow {
                anchors.horizontalCenter: parent.horizontalCenter
                levels: arrangement.overview.levels.slice(0, 2)
                hb: arrangement.hb
                onLevelChosen: (routeName) => arrangement.levelChosen(routeName)
            }
            Item { width: 1; height: 15 }
            LevelButtonRow {
                anchors.horizontalCenter: parent.horizontalCenter
                levels: arrangement.overview.levels.slice(2, 4)
                hb: arrangement.hb
                onLevelChosen: (routeName) => arrangement.levelChosen(routeName)
            }
            Repeater {
                model: arrangement.overview.menus
                Column {
                    required property var modelData
                    width: parent.width
                    Item { width: 1; height: 15 }
                    LevelButton {
                        level: modelData
                        hb: arrangement.hb
                        x: 10
                        width: parent.width - 20
                        onClicked: arrangement.levelChosen(level.routeName)
                    }
                }
            }
            // The last button scrolls clear of the floating back button.
            Item { width: 1; height: 64 }
        }
    }
}
