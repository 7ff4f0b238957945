import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The options page: the learner's record at a glance, carrying it to a file
// and back, the round size of the card box, and resetting the record.
// Everything comes from OptionsScreenState and RecordTransferState; this
// file lists the page's parts.
FocusScope {
    id: page
    objectName: "OptionsScreen"

    readonly property alias options: state
    readonly property alias transfer: transferState
    readonly property alias lernstand: lernstandState
    readonly property alias fileDialogs: fileDialogs
    readonly property alias resetDialog: resetDialog
    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    readonly property real textSize: desktop ? h * 0.03 : 15
    readonly property real headingSize: desktop ? h * 0.042 : 19
    // Two columns where the page is wide enough, one otherwise.
    readonly property bool twoColumns: desktop ? width > h * 1.3 : width > 700

    Accessible.role: Accessible.Pane
    Accessible.name: "Optionen"

    OptionsScreenState {
        id: state
        onResetDone: lernstandState.refresh()
    }
    LernstandState {
        id: lernstandState
    }
    RecordTransferState {
        id: transferState
        onLoaded: {
            state.refresh()
            lernstandState.refresh()
        }
    }
    Component.onCompleted: {
        state.open()
        lernstandState.refresh()
    }
    // A practice round changes the card box and the mistakes.
    StackView.onActivated: {
        state.refresh()
        lernstandState.refresh()
    }

    Background {
        anchors.fill: parent
    }

    LoadingView {
        anchors.fill: parent
        visible: state.loading
    }

    Flickable {
        id: scroller
        objectName: "optionsView"
        anchors.fill: parent
        // The page ends above the back button instead of running beneath it.
        anchors.bottomMargin: back.height + back.anchors.bottomMargin
        clip: true
        visible: !state.loading
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        // Keeps a control that takes the keyboard focus in view.
        function ensureVisible(item) {
            const y = item.mapToItem(content, 0, 0).y
            if (y < contentY)
                contentY = Math.max(0, y - 12)
            else if (y + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, y + item.height - height + 12)
        }

        Column {
            id: content
            x: (parent.width - width) / 2
            width: Math.min(scroller.width - (page.desktop ? page.h * 0.08 : 24), page.desktop ? page.h * 2.0 : 900)
            spacing: page.desktop ? page.h * 0.02 : 12
            topPadding: page.desktop ? page.h * 0.03 : 14
            bottomPadding: page.desktop ? page.h * 0.03 : 12

            Text {
                objectName: "optionsTitle"
                width: parent.width
                text: "Optionen – mein Lernstand"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.h * 0.06 : 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            LernstandSection {
                width: parent.width
                lernstand: lernstandState
                textSize: page.textSize
                headingSize: page.headingSize
                onLetterOpened: (letter) => page.StackView.view.openScreen(lernstandState.letterScreen,
                                                                           lernstandState.letterProperties(letter))
                onFocusMoved: (item) => scroller.ensureVisible(item)
            }

            Flow {
                width: parent.width
                spacing: page.desktop ? page.h * 0.03 : 12
                readonly property real columnWidth: page.twoColumns ? (width - spacing) / 2 : width

                UnitResults {
                    width: parent.columnWidth
                    units: state.units
                    textSize: page.textSize
                    headingSize: page.headingSize
                }
                Column {
                    width: parent.columnWidth
                    spacing: page.desktop ? page.h * 0.02 : 12

                    RecordSummary {
                        width: parent.width
                        options: state
                        textSize: page.textSize
                        headingSize: page.headingSize
                    }
                    WeakLetters {
                        width: parent.width
                        letters: state.weakLetters
                        emptyText: state.weakLettersEmptyText
                        textSize: page.textSize
                        headingSize: page.headingSize
                        onPractise: (index) => page.StackView.view.openScreen(state.cardBoxScreen,
                                                                              state.practiseProperties(index))
                        onFocusMoved: (item) => scroller.ensureVisible(item)
                    }
                    RecordTransfer {
                        width: parent.width
                        transfer: transferState
                        textSize: page.textSize
                        headingSize: page.headingSize
                        onSaveAsked: fileDialogs.askWhereToSave(transferState.suggestedFileName())
                        onLoadAsked: fileDialogs.askWhatToLoad()
                        onFocusMoved: (item) => scroller.ensureVisible(item)
                    }
                    OptionsSettings {
                        width: parent.width
                        options: state
                        textSize: page.textSize
                        headingSize: page.headingSize
                        onResetAsked: resetDialog.open()
                        onFocusMoved: (item) => scroller.ensureVisible(item)
                    }
                }
            }
        }
    }

    RecordFileDialogs {
        id: fileDialogs
        nameFilters: transferState.nameFilters()
        folder: transferState.folder
        onSavePicked: (file) => transferState.save(file)
        onLoadPicked: (file) => transferState.load(file)
    }

    // A save onto a file that is there already asks first.
    ResetDialog {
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

    ResetDialog {
        id: resetDialog
        question: state.resetQuestion
        textSize: page.textSize
        onAccepted: state.resetRecord()
    }

    BackButton {
        id: back
        objectName: "backButton"
    }
}
