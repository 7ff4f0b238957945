import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// An arrow picture in a white circle; its touch area is never smaller than a
// finger.
AbstractButton {
    id: arrow
    property real hc
    property url source
    readonly property real side: Layout.desktop ? 0.065 * hc : 30
    width: Math.max(side, Layout.desktop ? 24 : 44)
    height: width
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    contentItem: Item {}
    background: Rectangle {
        anchors.centerIn: parent
        width: arrow.side
        height: arrow.side
        radius: width / 2
        color: arrow.down ? "#40ffffff" : "transparent"
        border.color: "white"
        border.width: (Layout.desktop ? 0.0025 * arrow.hc : 1) + (arrow.visualFocus ? 2 : 0)
        Image {
            anchors.fill: parent
            source: arrow.source
            fillMode: Image.Stretch
        }
    }
}
