import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The course's button: a translucent fill, a white outline with corner
// radius 30 and a white label in "CoolCrayon". Tab reaches it; Return, Enter
// and Space press it. A label never loses letters: one that does not fit
// shrinks (down to 0.7 of its size) and then wraps. A button drawn smaller
// than a finger still takes one.
Button {
    id: control

    property color fillColor: "transparent"
    property real fontSize: 16
    property real borderWidth: 1
    property color textColor: Theme.text

    focusPolicy: Qt.StrongFocus
    padding: 6
    leftPadding: 16
    rightPadding: 16
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    containmentMask: TouchArea { control: control }

    contentItem: Text {
        text: control.text
        font.family: Theme.crayon
        font.pixelSize: control.fontSize
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, Math.floor(control.fontSize * 0.7))
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 24
        radius: 30
        color: control.fillColor
        border.color: "white"
        border.width: control.visualFocus ? control.borderWidth + 2 : control.borderWidth

        // Pressed and hovered states lighten the fill a little.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: control.down ? 0.25 : control.hovered ? 0.1 : 0
        }
    }
}
