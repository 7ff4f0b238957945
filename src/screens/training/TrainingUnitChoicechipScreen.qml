import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The quiz page of one training unit. Everything it shows and every decision
// comes from TrainingUnitChoicechipScreenState; this file lays out and binds.
// The quiz takes the question page's keys; Escape leaves even while the unit
// is generated, and Return, Enter or Space leave the result.
QuestionShell {
    id: page
    objectName: "TrainingUnitChoicechipScreen"

    required property var gameModel
    required property string title
    required property color color
    // The result is graded for the exam list's length, not for 48 units.
    property bool scaledGrading: false

    readonly property alias unitState: unit
    // Texts keep clear of the window's sides, whatever task is drawn.
    readonly property real textMargin: Math.max(6, 0.04 * width)
    readonly property var bloc: ExamUnitProvider.bloc

    ended: unit.view === TrainingUnitChoicechipScreenState.Result
    keyboardUser: quiz.keyboardUser
    onEndFocusWanted: (reason) => result.backButton.forceActiveFocus(reason)
    Accessible.name: page.title

    TrainingUnitChoicechipScreenState {
        id: unit
        gameModel: page.gameModel
        bloc: page.bloc
        scaledGrading: page.scaledGrading
        onChanged: page.followFocus()
    }
    Component.onCompleted: unit.open()

    // The question's keys work wherever on the page the focus is.
    Keys.forwardTo: [quiz]
    Keys.onPressed: (event) => {
        const closing = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
        // No back button while generating or on the result: leave all the same.
        if ((event.key === Qt.Key_Escape && !back.visible)
                || (closing && unit.view === TrainingUnitChoicechipScreenState.Result)) {
            page.close()
            event.accepted = true
        }
    }

    Background {
        anchors.fill: parent
        visible: !loading.visible
    }

    // Generating, or waiting for a unit.
    LoadingView {
        id: loading
        anchors.fill: parent
        // While generating the page has no back button of its own.
        backButtonShown: !back.visible
        visible: unit.view === TrainingUnitChoicechipScreenState.Loading
                 || unit.view === TrainingUnitChoicechipScreenState.Waiting
    }

    UnitQuizView {
        id: quiz
        anchors.fill: parent
        visible: unit.view === TrainingUnitChoicechipScreenState.Quiz
        focus: visible
        unit: page.unitState
        title: page.title
        taskColor: page.color
        desktop: page.desktop
        h: page.h
        textMargin: page.textMargin
    }

    UnitResultView {
        id: result
        visible: unit.view === TrainingUnitChoicechipScreenState.Result
        anchors.centerIn: parent
        width: parent.width
        resultText: unit.resultText
        pictureUrl: unit.feedbackPictureUrl
        desktop: page.desktop
        h: page.h
        onBack: page.close()
    }

    // A unit that cannot run: the reason and a way back.
    ShellMessage {
        readonly property bool failed: unit.view === TrainingUnitChoicechipScreenState.Failed
        shell: page
        visible: failed || unit.view === TrainingUnitChoicechipScreenState.Empty
        text: failed ? "Die Buchstabendaten konnten nicht gelesen werden."
                     : "Diese Übungseinheit enthält keine Aufgaben."
        detail: unit.errorText
        detailShown: failed
        backText: "Zurück zur Übersicht"
    }

    BackButton {
        id: back
        objectName: "backButton"
        visible: unit.backButtonShown
    }
}
