import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The round floating back button: transparent, with a back arrow. Pressing
// it closes the page it stands on. Desktop layout: regular size, bottom-left,
// resting on the bottom edge, arrow 0.045 of the window height. Mobile layout:
// small, floating near the bottom-left corner, arrow 18. Escape, Alt+Left and
// the Back key press it (the page stack looks for it).
RoundButton {
    id: control

    readonly property bool isBackButton: true
    // Stands in its parent's bottom-left corner; false leaves placement to the page.
    property bool floating: true
    // Closes the page; false leaves the action to onClicked.
    property bool closesPage: true
    property bool small: !Layout.desktop
    property real arrowSize: Layout.desktop ? Window.height * 0.045 : 18
    readonly property real margin: 16

    // Emits clicked as a press would; the page stack calls it for the keys.
    function activate() {
        clicked()
    }

    // The page that holds this button: the ancestor that sits in a StackView.
    function page() {
        let item = control
        while (item && item.parent) {
            if (item.parent.currentItem !== undefined && typeof item.parent.pop === "function")
                return item
            item = item.parent
        }
        return null
    }

    width: Math.max(small ? 40 : 56, arrowSize + 16)
    height: width
    padding: 0
    flat: true
    focusPolicy: Qt.StrongFocus
    anchors.left: floating && parent ? parent.left : undefined
    anchors.bottom: floating && parent ? parent.bottom : undefined
    anchors.leftMargin: margin
    anchors.bottomMargin: Layout.desktop ? 0 : margin
    z: 10

    Accessible.role: Accessible.Button
    Accessible.name: "Zurück"
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    containmentMask: TouchArea { control: control }

    contentItem: Item {
        BackArrow {
            anchors.centerIn: parent
            size: control.arrowSize
        }
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? "#40ffffff" : control.hovered ? "#1affffff" : "transparent"
        border.color: "white"
        border.width: control.visualFocus ? 2 : 0
    }

    onClicked: {
        if (!closesPage)
            return
        const p = page()
        if (p && p.parent.currentItem === p)
            p.parent.pop()
    }
}
