import QtQuick
import Korvalin

// How far a quiz has come, in the bottom-right corner of its page.
Text {
    objectName: "progressText"

    property bool desktop: Layout.desktop
    // The page height; desktop sizes are fractions of it.
    property real h: 600

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.rightMargin: desktop ? h * 0.02 : 10
    anchors.bottomMargin: desktop ? h * 0.02 : 10
    color: Theme.text
    font.family: Theme.crayon
    font.pixelSize: desktop ? h * 0.035 : 14
    horizontalAlignment: Text.AlignRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text.split("\n").join(", ")
}
