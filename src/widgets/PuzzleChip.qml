import QtQuick
import Korvalin

// A rounded chip of the puzzle: white outline, white "CoolCrayon" text, on a
// background that is transparent unless given. It takes no more room than its
// text needs; a text wider than `maxWidth` wraps instead of overflowing.
Rectangle {
    id: chip

    property string text
    property real fontSize: 14
    property real hPad: 4
    property real vPad: 0
    property real outline: 1
    property real maxWidth: 100000
    // An empty slot still needs to be seen and aimed at.
    property real minTextWidth: 0
    property color fill: "transparent"

    color: fill
    radius: 30
    border.color: "white"
    border.width: outline
    implicitWidth: Math.max(minTextWidth, Math.min(label.implicitWidth, maxWidth - 2 * hPad - 2 * outline))
                   + 2 * hPad + 2 * outline
    implicitHeight: label.implicitHeight + 2 * vPad + 2 * outline
    width: implicitWidth
    height: implicitHeight

    Text {
        id: label
        objectName: "chipText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.maxWidth - 2 * chip.hPad - 2 * chip.outline)
        text: chip.text
        color: "white"
        font.family: Theme.crayon
        font.pixelSize: chip.fontSize
        font.weight: Font.Normal
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
