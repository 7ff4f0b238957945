import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The exam ("Prüfung"): one question at a time without a verdict, then the
// result. Everything it shows and decides comes from ExamScreenState.
// The questions take the question page's keys; Escape leaves (asking first
// while answers would be lost).
FocusScope {
    id: page
    objectName: "ExamScreen"

    readonly property alias exam: state
    readonly property alias leaveDialog: leaveDialog
    readonly property bool desktop: Layout.desktop

    Accessible.role: Accessible.Pane
    Accessible.name: "Prüfung"

    ExamScreenState {
        id: state
        onChanged: page.followFocus()
        onLeaveConfirmationRequested: leaveDialog.open()
        onCloseRequested: page.close()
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
    PageMessage {
        objectName: "messageView"
        visible: page.exam.view === ExamScreenState.Failed
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, page.desktop ? page.height * 1.2 : 600)
        spacing: page.desktop ? page.height * 0.03 : 16
        text: "Die Prüfung konnte nicht zusammengestellt werden: die Buchstabendaten sind nicht lesbar."
        textSize: page.desktop ? page.height * 0.05 : 20
        detail: page.exam.errorText
        detailShown: true
        detailFont.pixelSize: page.desktop ? page.height * 0.022 : 12
        backText: "Zurück zur Auswahl"
        button.fontSize: page.desktop ? page.height * 0.045 : 16
        onBack: page.close()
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
