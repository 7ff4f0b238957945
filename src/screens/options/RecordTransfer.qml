import QtQuick
import Korvalin

// Carrying the record: saving a copy to a file, loading one, and what came
// of the last of them, with a small line for a path or a reason.
PanelSection {
    id: section
    objectName: "recordTransfer"

    property RecordTransferState transfer
    property real textSize: 15

    signal saveAsked()
    signal loadAsked()
    signal focusMoved(Item item)

    title: "Lernstand übertragen"

    Text {
        width: parent.width
        text: "Sichere Deinen Lernstand in eine Datei, um ihn auf ein anderes Gerät mitzunehmen, oder lade eine gesicherte Datei dazu."
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Flow {
        width: parent.width
        spacing: section.textSize * 0.6

        CourseButton {
            id: save
            objectName: "saveRecordButton"
            text: "Lernstand sichern …"
            fontSize: section.textSize
            enabled: !section.transfer.busy
            onClicked: section.saveAsked()
            onActiveFocusChanged: if (activeFocus) section.focusMoved(save)
        }
        CourseButton {
            id: load
            objectName: "loadRecordButton"
            text: "Lernstand laden …"
            fontSize: section.textSize
            enabled: !section.transfer.busy
            onClicked: section.loadAsked()
            onActiveFocusChanged: if (activeFocus) section.focusMoved(load)
        }
    }
    Text {
        objectName: "transferMessage"
        width: parent.width
        visible: text.length > 0
        text: section.transfer.message
        color: section.transfer.failed ? "#FFD180" : Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Text {
        objectName: "transferDetail"
        width: parent.width
        visible: text.length > 0
        text: section.transfer.detail
        color: Theme.text
        opacity: 0.8
        font.pixelSize: section.textSize * 0.7
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
