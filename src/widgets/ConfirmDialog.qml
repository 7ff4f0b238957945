import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalin

// Asks before something that cannot be undone (resetting the record,
// replacing a file, leaving an exam) and says what would be lost. The safe
// answer has the focus, so Return alone never loses anything; Escape takes
// the safe answer too. The two answers stand side by side where they fit,
// else one above the other.
Dialog {
    id: dialog

    property string heading
    property string question
    property string cancelText: "Abbrechen"
    property string confirmText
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
            objectName: "confirmHeading"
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
            objectName: "confirmQuestion"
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
        Flow {
            width: parent.width
            spacing: dialog.textSize
            layoutDirection: Qt.RightToLeft

            CourseButton {
                id: confirm
                objectName: "confirmAccept"
                text: dialog.confirmText
                fontSize: dialog.textSize
                fillColor: "#99B71C1C"
                KeyNavigation.left: cancel
                KeyNavigation.tab: cancel
                onClicked: dialog.accept()
            }
            CourseButton {
                id: cancel
                objectName: "confirmCancel"
                text: dialog.cancelText
                fontSize: dialog.textSize
                KeyNavigation.right: confirm
                KeyNavigation.tab: confirm
                onClicked: dialog.reject()
            }
        }
    }
}
