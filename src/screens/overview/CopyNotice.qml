import QtQuick
import Korvalin

// A failed copy of the documents on Android: the course goes on without
// them, and the learner is told so.
Rectangle {
    id: notice
    objectName: "copyNotice"

    required property string text
    // The page height up to 850; desktop sizes are fractions of it.
    required property real hc

    visible: text !== ""
    width: Math.min(parent.width - 32, noticeText.implicitWidth + 24)
    height: noticeText.height + 12
    radius: 8
    color: "#CC000000"
    border.color: "white"
    border.width: 1
    Text {
        id: noticeText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, notice.parent.width - 56)
        text: notice.text
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: Math.round(Layout.desktop ? 0.025 * notice.hc : 14)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
