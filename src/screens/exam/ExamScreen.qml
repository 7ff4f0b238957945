import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The exam ("Prüfung"): one question at a time without a verdict, then the
// result. Everything it shows and decides comes from ExamScreenState.
// The questions take the question page's keys; Escape leaves (asking first
// while answers would be lost).
QuestionShell {
    id: page
    objectName: "ExamScreen"

    readonly property alias exam: state
    readonly property alias leaveDialog: leaveDialog

    ended: state.view === ExamScreenState.Result
    keyboardUser: question.keyboardUser
    onEndFocusWanted: (reason) => result.focusFirst(reason)
    Accessible.name: "Prüfung"

    ExamScreenState {
        id: state
        onChanged: page.followFocus()
        onLeaveConfirmationRequested: leaveDialog.open()
        onCloseRequested: page.close()
    }
    Component.onCompleted: state.open()

    // The question's keys work wherever on the page the focus is.
    Keys.forwardTo: [question]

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
    ShellMessage {
        shell: page
        visible: page.exam.view === ExamScreenState.Failed
        text: "Die Prüfung konnte nicht zusammengestellt werden: die Buchstabendaten sind nicht lesbar."
        detail: page.exam.errorText
        detailShown: true
        backText: "Zurück zur Auswahl"
    }

    ConfirmDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        heading: state.leaveQuestion
        question: state.leaveDetail
        cancelText: state.leaveStayLabel
        confirmText: state.leaveConfirmLabel
        textSize: page.desktop ? page.height * 0.03 : 15
        onAccepted: state.confirmLeave()
        onClosed: page.followFocus()
    }

    BackButton {
        id: back
        objectName: "backButton"
        closesPage: false
        onClicked: state.leave()
    }
}
