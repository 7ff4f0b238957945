import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// Desktop: the text list, and the level buttons in a panel on the right.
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
        id: textList
        objectName: "overviewTextList"
        width: parent.width - buttonPanel.width
        height: parent.height
        contentWidth: width
        contentHeight: desktopText.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: OverviewScrollBar {
            objectName: "overviewScrollBar"
            thickness: 15
            policy: ScrollBar.AlwaysOn
        }
        OverviewTextArea {
            id: desktopText
            width: textList.width
            overview: arrangement.overview
            hc: arrangement.hc
            pageWidth: arrangement.width
            windowWidth: arrangement.windowWidth
            landscape: arrangement.landscape
            textSize: arrangement.textSize
            textMargin: arrangement.textMargin
        }
    }
    LevelButtonPanel {
        id: buttonPanel
        anchors.right: parent.right
        width: 250
        height: parent.height
        levels: arrangement.overview.levels
        menus: arrangement.overview.menus
        hc: arrangement.hc
        hb: arrangement.hb
        onLevelChosen: (routeName) => arrangement.levelChosen(routeName)
    }
}
