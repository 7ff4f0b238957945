import QtQuick
import QtQuick.Dialogs
import QtQuick.Window

// The system's dialogs that choose the file to save the record to, or to
// load one from. They only choose: what happens with the file is the state's.
Item {
    id: dialogs

    readonly property alias saveDialog: saveDialog
    readonly property alias loadDialog: loadDialog
    property var nameFilters: []
    property url folder

    signal savePicked(url file)
    signal loadPicked(url file)

    // What had the focus before a dialog opened gets it back when it closes:
    // otherwise nothing on the page has it, and Escape no longer leaves.
    property Item focusBefore: null
    function askWhereToSave(suggestedName) {
        focusBefore = Window.activeFocusItem
        saveDialog.selectedFile = dialogs.folder + "/" + suggestedName
        saveDialog.open()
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

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Lernstand sichern"
        fileMode: FileDialog.SaveFile
        acceptLabel: "Sichern"
        rejectLabel: "Abbrechen"
        nameFilters: dialogs.nameFilters
        defaultSuffix: "db"
        currentFolder: dialogs.folder
        onAccepted: dialogs.savePicked(selectedFile)
        onVisibleChanged: if (!visible) dialogs.giveFocusBack()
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
