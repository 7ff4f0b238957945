import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The green button of the closing dialog.
Button {
    id: closeButton

    required property real hc
    required property real minTouch
    readonly property bool desktop: Layout.desktop

    implicitWidth: Math.max(desktop ? 0.25 * hc : 100, contentItem.implicitWidth + 32)
    implicitHeight: Math.max(desktop ? 0.1 * hc : minTouch, contentItem.implicitHeight + 8)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    contentItem: Text {
        text: closeButton.text
        color: "white"
        font.family: Theme.crayon
        font.pixelSize: closeButton.desktop ? 0.04 * closeButton.hc : 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: closeButton.down ? "#CC449E00" : "#99449E00"
        border.color: "#449E00"
        border.width: (closeButton.desktop ? 0.005 * closeButton.hc : 2) + (closeButton.visualFocus ? 2 : 0)
        radius: closeButton.desktop ? 0.15 * closeButton.hc : 30
    }
}
