import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Optionen": the way to "Mein Lernstand", carrying the record to a file and
// back, the settings, and resetting the record. Everything comes from
// OptionsScreenState and RecordTransferState; this file lists the page's
// parts.
ScrollingPage {
    id: page
    objectName: "OptionsScreen"
    viewName: "optionsView"
    title: "Optionen"
    loading: state.loading

    readonly property alias options: state
    readonly property alias transfer: transferState
    readonly property alias fileDialogs: fileDialogs
    readonly property alias resetDialog: resetDialog

    OptionsScreenState {
        id: state
    }
    RecordTransferState {
        id: transferState
        onLoaded: state.refresh()
    }
    Component.onCompleted: state.open()
    // A practice round changes what a reset would delete.
    StackView.onActivated: state.refresh()

    CourseButton {
        id: progressButton
        objectName: "progressButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Mein Lernstand"
        fontSize: page.headingSize
        onClicked: page.StackView.view.openScreen("ProgressScreen", {})
        onActiveFocusChanged: if (activeFocus) page.ensureVisible(progressButton)
    }

    Flow {
        width: parent.width
        spacing: page.desktop ? page.h * 0.03 : 12
        readonly property real columnWidth: page.twoColumns ? (width - spacing) / 2 : width

        RecordTransfer {
            width: parent.columnWidth
            transfer: transferState
            textSize: page.textSize
            headingSize: page.headingSize
            onSaveAsked: fileDialogs.askWhereToSave(transferState.suggestedFileName())
            onLoadAsked: fileDialogs.askWhatToLoad()
            onFocusMoved: (item) => page.ensureVisible(item)
        }
        OptionsSettings {
            width: parent.columnWidth
            options: state
            textSize: page.textSize
            headingSize: page.headingSize
            onResetAsked: resetDialog.open()
            onFocusMoved: (item) => page.ensureVisible(item)
        }
    }

    RecordFileDialogs {
        id: fileDialogs
        nameFilters: transferState.nameFilters()
        folder: transferState.folder
        textSize: page.textSize
        onSavePicked: (file) => transferState.save(file)
        onLoadPicked: (file) => transferState.load(file)
    }

    // A save onto a file that is there already asks first.
    ConfirmDialog {
        id: overwriteDialog
        objectName: "overwriteDialog"
        heading: "Datei ersetzen?"
        confirmText: "Ersetzen"
        question: transferState.overwriteQuestion
        textSize: page.textSize
        onAccepted: transferState.confirmOverwrite()
        onRejected: transferState.cancelOverwrite()
    }
    Connections {
        target: transferState
        function onChanged() {
            if (transferState.overwriteQuestion !== "" && !overwriteDialog.opened)
                overwriteDialog.open()
        }
    }

    ConfirmDialog {
        id: resetDialog
        objectName: "resetDialog"
        heading: "Lernstand zurücksetzen?"
        confirmText: "Zurücksetzen"
        question: state.resetQuestion
        textSize: page.textSize
        onAccepted: state.resetRecord()
    }
}
