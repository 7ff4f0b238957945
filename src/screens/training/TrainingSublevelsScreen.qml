import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The training units of one level as a column of coloured buttons; a button
// opens its unit by route name.
Item {
    id: page
    objectName: "TrainingSublevelsScreen"

    required property string title
    required property var sublevelModels

    readonly property bool desktop: Layout.desktop
    // Above a height of 750 texts, gaps and buttons stop growing.
    readonly property real hc: Math.min(height, 750)
    // The page fills the window, so its shape is the window's.
    readonly property bool landscape: width > height
    readonly property real buttonMargin: desktop ? width * 0.3 : (landscape ? 80 : 20)

    Accessible.role: Accessible.Pane
    Accessible.name: "Training " + title

    function openUnit(routeName) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.openRoute(routeName)
    }

    TrainingSublevelsScreenState {
        id: state
        sublevelModels: page.sublevelModels
    }

    Background {
        anchors.fill: parent
    }

    Flickable {
        id: list
        objectName: "sublevelList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: list.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: content
            width: list.width

            Item { objectName: "gapTop"; width: 1; height: page.desktop ? page.hc * 0.02 : 10 }
            Text {
                objectName: "heading"
                width: parent.width
                text: "Training"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.hc * 0.075 : 34
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { objectName: "gapHeading"; width: 1; height: page.desktop ? page.hc * 0.0001 : 10 }
            Text {
                objectName: "levelTitle"
                width: parent.width
                text: page.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.hc * 0.075 : 34
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { objectName: "gapTitle"; width: 1; height: page.desktop ? page.hc * 0.03 : 10 }

            Repeater {
                id: buttons
                model: state.buttons

                SublevelButton {
                    width: content.width
                    hc: page.hc
                    margin: page.buttonMargin
                    onOpened: (routeName) => page.openUnit(routeName)
                    onFocusWanted: (index) => page.focusButton(index)
                }
            }
        }
    }

    // Up and Down walk the buttons as Tab does.
    function focusButton(index) {
        const entry = buttons.itemAt(index)
        if (entry)
            entry.children[0].forceActiveFocus(Qt.TabFocusReason)
    }

    BackButton {
        objectName: "backButton"
    }
}
