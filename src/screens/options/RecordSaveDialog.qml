import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts as QL
import QtQuick.Templates as T
import Korvalin

// "Lernstand sichern": the folder shown with a way up and its contents, and
// the file's name. "Sichern" and Enter in the name field choose alike; the
// file chosen is `chosenFile` once the dialog has closed (empty when
// cancelled). Every decision is SaveDialogState's.
Dialog {
    id: dialog

    property real textSize: 15
    readonly property alias dialogState: saveState
    property url chosenFile

    function ask(folder, suggestedName) {
        chosenFile = ""
        saveState.start(folder, suggestedName)
        open()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, textSize * 36) : 400
    height: parent ? Math.min(parent.height - 32, Layout.desktop ? textSize * 30 : 640) : 400
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: textSize

    // On a phone the keyboard would cover the folders: the field waits for a tap.
    onOpened: {
        if (Layout.desktop) {
            nameField.forceActiveFocus(Qt.TabFocusReason)
            nameField.select(0, saveState.stemLength)
        } else {
            saveButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    SaveDialogState {
        id: saveState
        onChosen: (file) => {
            dialog.chosenFile = file
            dialog.accept()
        }
    }

    background: Rectangle {
        color: Theme.board
        radius: 16
        border.color: "white"
        border.width: 2
    }

    contentItem: QL.ColumnLayout {
        spacing: dialog.textSize * 0.6
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Text {
            id: heading
            QL.Layout.fillWidth: true
            text: "Lernstand sichern"
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize * 1.4
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SaveFolderBar {
            QL.Layout.fillWidth: true
            dialogState: saveState
            textSize: dialog.textSize
        }
        SaveFolderList {
            QL.Layout.fillWidth: true
            QL.Layout.fillHeight: true
            QL.Layout.minimumHeight: rowHeight
            dialogState: saveState
            textSize: dialog.textSize
        }
        Text {
            id: nameLabel
            QL.Layout.fillWidth: true
            text: "Dateiname"
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
        TextField {
            id: nameField
            objectName: "saveNameField"
            QL.Layout.fillWidth: true
            implicitHeight: Layout.desktop ? dialog.textSize * 2 : 44
            text: saveState.name
            onTextEdited: saveState.name = text
            onAccepted: saveState.accept()
            color: Theme.text
            selectionColor: Theme.titleBar
            selectedTextColor: "white"
            font.pixelSize: dialog.textSize
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.role: Accessible.EditableText
            Accessible.name: nameLabel.text
            Accessible.description: hint.text
            background: Rectangle {
                radius: 8
                color: "#26ffffff"
                border.color: "white"
                border.width: nameField.activeFocus ? 2 : 1
            }
        }
        Text {
            id: hint
            objectName: "saveNameHint"
            QL.Layout.fillWidth: true
            visible: text !== ""
            text: saveState.hint
            color: "#FFD180"
            font.family: Theme.crayon
            font.pixelSize: dialog.textSize * 0.9
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            QL.Layout.alignment: Qt.AlignRight
            spacing: dialog.textSize

            CourseButton {
                id: cancelButton
                objectName: "saveCancel"
                text: "Abbrechen"
                fontSize: dialog.textSize
                onClicked: dialog.reject()
            }
            CourseButton {
                id: saveButton
                objectName: "saveAccept"
                text: "Sichern"
                fontSize: dialog.textSize
                fillColor: "#66449E00"
                enabled: saveState.canSave
                onClicked: saveState.accept()
            }
        }
    }
}
