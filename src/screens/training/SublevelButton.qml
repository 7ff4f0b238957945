import QtQuick
import Korvalin

// subLevelButton: a unit of the level in its colour, with the gap below it.
// Up and Down ask for the focus to move to the neighbours.
Item {
    id: entry

    required property var modelData
    required property int index
    // The page height up to 750 and the margin on both sides of the button.
    required property real hc
    required property real margin

    signal opened(string routeName)
    signal focusWanted(int index)

    readonly property bool desktop: Layout.desktop

    height: button.height + (desktop ? hc * 0.05 : 0)

    CourseButton {
        id: button
        objectName: "sublevelButton"
        x: entry.margin
        width: Math.max(0, entry.width - 2 * entry.margin)
        height: entry.desktop ? entry.hc * 0.075 : 30
        topPadding: 0
        bottomPadding: 0
        text: entry.modelData.title
        fillColor: entry.modelData.color
        fontSize: entry.desktop ? entry.hc * 0.0375 : 16
        readonly property string routeName: entry.modelData.routeName
        onClicked: entry.opened(routeName)
        Keys.onUpPressed: entry.focusWanted(entry.index - 1)
        Keys.onDownPressed: entry.focusWanted(entry.index + 1)
    }
}
