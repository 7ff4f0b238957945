import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A notice about the learner's record at the bottom of the window, below the
// page, until the learner closes it: German text, the file or the reason in a
// small second line.
Rectangle {
    id: banner

    required property RecordNotice notice

    objectName: "recordNotice"
    visible: notice.shown
    height: column.implicitHeight + 24
    radius: 12
    color: Theme.board
    border.color: "white"
    border.width: 1

    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.text + " " + notice.detail

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 4

        Text {
            width: parent.width
            text: banner.notice.text
            wrapMode: Text.WordWrap
            font.family: Theme.crayon
            font.pixelSize: Layout.desktop ? 20 : 16
            color: Theme.text
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: banner.notice.detail
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.text
            opacity: 0.8
        }
    }

    CourseButton {
        id: closeButton
        objectName: "recordNoticeClose"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "OK"
        fontSize: Layout.desktop ? 20 : 16
        Accessible.name: "Hinweis schließen"
        onClicked: banner.notice.dismiss()
    }
}
