import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Weiter" in the quiz look: a rounded outline on a transparent fill, white
// when it can be pressed, grey 0xFF757575 when not.
Button {
    id: weiter
    objectName: "weiterButton"

    property bool desktop: Layout.desktop
    property real h: 600

    text: "Weiter"
    focusPolicy: Qt.StrongFocus
    containmentMask: TouchArea { control: weiter }
    readonly property color tone: enabled ? "#FFFFFF" : "#757575"
    leftPadding: desktop ? h * 0.04 : 20
    rightPadding: leftPadding
    topPadding: desktop ? h * 0.012 : 6
    bottomPadding: topPadding
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    HoverHandler { cursorShape: weiter.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    contentItem: Text {
        text: weiter.text
        color: weiter.tone
        font.family: Theme.crayon
        font.pixelSize: weiter.desktop ? weiter.h * 0.045 : 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: weiter.down ? "#40ffffff" : weiter.hovered ? "#1affffff" : "transparent"
        border.color: weiter.tone
        border.width: weiter.visualFocus ? 3 : 1
    }
}
