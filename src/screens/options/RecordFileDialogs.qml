import QtQuick
import QtQuick.Dialogs
import QtQuick.Window

// The dialogs that choose the file to save the record to (our own), or to
// load one from (Qt's). They only choose: what happens with the file is the
// state's.
Item {
    id: dialogs

    readonly property alias saveDialog: saveDialog
    readonly property alias loadDialog: loadDialog
    property var nameFilters: []
    property url folder
    property real textSize: 15

    signal savePicked(url file)
    signal loadPicked(url file)

    // What had the focus before a dialog opened gets it back when it closes:
    // otherwise nothing on the page has it, and Escape no longer leaves.
    property Item focusBefore: null
    function askWhereToSave(suggestedName) {
        focusBefore = Window.activeFocusItem
        saveDialog.ask(dialogs.folder, suggestedName)
    }
    function askWhatToLoad() {
        focusBefore = Window.activeFocusItem
        loadDialog.open()
    }
    function giveFocusBack() {
        if (focusBefore)
            focusBefore.forceActiveFocus()
        focusBefore = null
    }

    // Qt 6.4's own save dialog lost the name on a change of folder and cut a
    // typed path to its name.
    RecordSaveDialog {
        id: saveDialog
        objectName: "saveDialog"
        textSize: dialogs.textSize
        // The focus first, so a question that follows (Datei ersetzen?) keeps it.
        onClosed: {
            dialogs.giveFocusBack()
            if (chosenFile.toString() !== "")
                dialogs.savePicked(chosenFile)
        }
    }
    FileDialog {
        id: loadDialog
        objectName: "loadDialog"
        title: "Lernstand laden"
        fileMode: FileDialog.OpenFile
        acceptLabel: "Laden"
        rejectLabel: "Abbrechen"
        nameFilters: dialogs.nameFilters
        currentFolder: dialogs.folder
        onAccepted: dialogs.loadPicked(selectedFile)
        onVisibleChanged: if (!visible) dialogs.giveFocusBack()
    }
}
