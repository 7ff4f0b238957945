import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The exam ("Prüfung"): one question at a time without a verdict, then the
// result. Everything it shows and decides comes from ExamScreenState.
// Keys: 1-9 pick the option at that place, arrows and Tab walk the options,
// Return or Space picks the focused one or presses "Weiter", Escape leaves.
FocusScope {
    id: page
    objectName: "ExamScreen"

    readonly property alias exam: state
    readonly property bool desktop: Layout.desktop

    Accessible.role: Accessible.Pane
    Accessible.name: "Prüfung"

    ExamScreenState {
        id: state
        onChanged: page.followFocus()
    }
    Component.onCompleted: state.open()

    function close() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }

    function followFocus() {
        if (page.StackView.view && page.StackView.status !== StackView.Active)
            return
        if (state.view === ExamScreenState.Result)
            result.focusFirst(question.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else if (!page.activeFocus)
            page.forceActiveFocus()
    }

    Background {
        anchors.fill: parent
    }

    LoadingView {
        anchors.fill: parent
        visible: state.view === ExamScreenState.Loading
    }

    ExamQuestionView {
        id: question
        anchors.fill: parent
        visible: state.view === ExamScreenState.Question
        focus: visible
        exam: state
        desktop: page.desktop
    }

    ExamResultView {
        id: result
        anchors.fill: parent
        // The list ends above the back button instead of running beneath it.
        anchors.bottomMargin: back.height + back.anchors.bottomMargin
        clip: true
        h: page.height
        visible: state.view === ExamScreenState.Result
        exam: state
        desktop: page.desktop
        onClose: page.close()
    }

    // Letters that cannot be read: the reason and a way back.
    Column {
        objectName: "messageView"
        visible: state.view === ExamScreenState.Failed
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, page.desktop ? page.height * 1.2 : 600)
        spacing: page.desktop ? page.height * 0.03 : 16

        Text {
            objectName: "messageText"
            width: parent.width
            text: "Die Prüfung konnte nicht zusammengestellt werden: die Buchstabendaten sind nicht lesbar."
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: page.desktop ? page.height * 0.05 : 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: state.errorText
            color: Theme.text
            opacity: 0.8
            font.pixelSize: page.desktop ? page.height * 0.022 : 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CourseButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zurück zur Auswahl"
            fontSize: page.desktop ? page.height * 0.045 : 16
            onClicked: page.close()
        }
    }

    BackButton {
        id: back
        objectName: "backButton"
    }
}
