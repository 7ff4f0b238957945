import QtQuick
import QtQuick.Dialogs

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

    function askWhereToSave(suggestedName) {
        saveDialog.selectedFile = dialogs.folder + "/" + suggestedName
        saveDialog.open()
    }
    function askWhatToLoad() {
        loadDialog.open()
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
    }
}
