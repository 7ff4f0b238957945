import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalin

// Asks before the record is reset (or a file replaced) and names what would
// be lost. "Abbrechen" has the focus, so Return alone never deletes
// anything; Escape cancels.
Dialog {
    id: dialog
    objectName: "resetDialog"

    property string heading: "Lernstand zurücksetzen?"
    property string confirmText: "Zurücksetzen"
    property string question
    property real textSize: 15

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, textSize * 34)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: textSize

    onOpened: cancel.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        color: Theme.board
        radius: 16
        border.color: "white"
        border.width: 2
    }

    contentItem: Column {
        spacing: dialog.textSize
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.heading

        Text {
            width: parent.width
            text: dialog.heading
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize * 1.4
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "resetQuestion"
            width: parent.width
            text: dialog.question
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize
            lineHeight: 1.15
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            anchors.right: parent.right
            spacing: dialog.textSize

            CourseButton {
                id: cancel
                objectName: "resetCancel"
                text: "Abbrechen"
                fontSize: dialog.textSize
                KeyNavigation.right: confirm
                onClicked: dialog.reject()
            }
            CourseButton {
                id: confirm
                objectName: "resetConfirm"
                text: dialog.confirmText
                fontSize: dialog.textSize
                fillColor: "#99B71C1C"
                KeyNavigation.left: cancel
                onClicked: dialog.accept()
            }
        }
    }
}
