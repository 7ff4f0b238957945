import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalin

// Asks before an exam in progress is left. "Nein, weitermachen" has the
// focus, so Return alone never throws the answers away; Escape stays too.
Dialog {
    id: dialog
    objectName: "leaveDialog"

    required property ExamScreenState exam
    property real textSize: 15

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, textSize * 30)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: textSize

    onOpened: stay.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        color: Theme.board
        radius: 16
        border.color: "white"
        border.width: 2
    }

    contentItem: Column {
        spacing: dialog.textSize
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.exam.leaveQuestion + " " + dialog.exam.leaveDetail

        Text {
            objectName: "leaveQuestion"
            width: parent.width
            text: dialog.exam.leaveQuestion
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize * 1.4
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "leaveDetail"
            width: parent.width
            text: dialog.exam.leaveDetail
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // Side by side where they fit, else one above the other.
        Flow {
            width: parent.width
            spacing: dialog.textSize
            layoutDirection: Qt.RightToLeft

            CourseButton {
                id: stay
                objectName: "leaveStay"
                text: dialog.exam.leaveStayLabel
                fontSize: dialog.textSize
                KeyNavigation.left: confirm
                KeyNavigation.tab: confirm
                onClicked: dialog.reject()
            }
            CourseButton {
                id: confirm
                objectName: "leaveConfirm"
                text: dialog.exam.leaveConfirmLabel
                fontSize: dialog.textSize
                fillColor: "#99B71C1C"
                KeyNavigation.right: stay
                KeyNavigation.tab: stay
                onClicked: dialog.accept()
            }
        }
    }
}
