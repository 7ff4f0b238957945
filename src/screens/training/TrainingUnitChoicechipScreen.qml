import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The quiz page of one training unit. Everything it shows and every decision
// comes from TrainingUnitChoicechipScreenState; this file lays out and binds.
// Keys: 1-9 pick the choice at that place, arrows and Tab walk the choices,
// Return or Space picks the focused one or presses "Weiter", Escape leaves.
FocusScope {
    id: page
    objectName: "TrainingUnitChoicechipScreen"

    required property var gameModel
    required property string title
    required property color color
    // The result is graded for the exam list's length, not for 48 units.
    property bool scaledGrading: false

    readonly property alias unitState: unit
    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    // Texts keep clear of the window's sides, whatever task is drawn.
    readonly property real textMargin: Math.max(6, 0.04 * width)
    readonly property var bloc: ExamUnitProvider.bloc
    // Set by the first key a learner uses; the focus is then kept visible.
    property bool keyboardUser: false

    Accessible.role: Accessible.Pane
    Accessible.name: page.title

    TrainingUnitChoicechipScreenState {
        id: unit
        gameModel: page.gameModel
        bloc: page.bloc
        scaledGrading: page.scaledGrading
        onChanged: page.followFocus()
    }
    Component.onCompleted: unit.open()

    function close() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }

    // Where the keyboard focus goes when the view changes under it.
    function followFocus() {
        if (page.StackView.view && page.StackView.status !== StackView.Active)
            return
        if (!page.activeFocus)
            page.forceActiveFocus()
        if (unit.view === TrainingUnitChoicechipScreenState.Result)
            result.backButton.forceActiveFocus(page.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else if (unit.pickable && !quiz.chipFocused() && page.keyboardUser)
            quiz.focusChip(0)
    }

    function pickByKey(index) {
        unit.pick(index)
        if (unit.hasSelected)
            quiz.focusWeiter()
    }

    Keys.onPressed: (event) => {
        const view = unit.view
        if (event.key === Qt.Key_Escape && !back.visible) {
            // No back button while generating or on the result: leave all the same.
            page.close()
            event.accepted = true
            return
        }
        if (view === TrainingUnitChoicechipScreenState.Result) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                page.close()
                event.accepted = true
            }
            return
        }
        if (view !== TrainingUnitChoicechipScreenState.Quiz)
            return
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            page.keyboardUser = true
            page.pickByKey(event.key - Qt.Key_1)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            page.keyboardUser = true
            if (unit.weiterBtnEnable)
                unit.weiter()
            event.accepted = true
        } else if (!unit.hasSelected && (event.key === Qt.Key_Right || event.key === Qt.Key_Down
                                         || event.key === Qt.Key_Left || event.key === Qt.Key_Up)) {
            page.keyboardUser = true
            quiz.focusChip(0)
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
        unit: page.unitState
        title: page.title
        taskColor: page.color
        desktop: page.desktop
        h: page.h
        textMargin: page.textMargin
    }

    // The learner's verdict for a screen reader, after each pick.
    Item {
        objectName: "verdictStatus"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: unit.verdictText
        Accessible.ignored: unit.verdictText.length === 0
    }

    QuizProgressText {
        visible: quiz.visible
        desktop: page.desktop
        h: page.h
        text: unit.progressText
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
    PageMessage {
        objectName: "messageView"
        readonly property bool failed: unit.view === TrainingUnitChoicechipScreenState.Failed
        visible: failed || unit.view === TrainingUnitChoicechipScreenState.Empty
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, page.desktop ? page.h * 1.2 : 600)
        spacing: page.desktop ? page.h * 0.03 : 16
        text: failed ? "Die Buchstabendaten konnten nicht gelesen werden."
                     : "Diese Übungseinheit enthält keine Aufgaben."
        textSize: page.desktop ? page.h * 0.05 : 20
        detail: unit.errorText
        detailShown: failed
        detailFont.pixelSize: page.desktop ? page.h * 0.022 : 12
        backText: "Zurück zur Übersicht"
        button.fontSize: page.desktop ? page.h * 0.045 : 16
        button.leftPadding: page.desktop ? page.h * 0.04 : 20
        button.rightPadding: page.desktop ? page.h * 0.04 : 20
        onBack: page.close()
    }

    BackButton {
        id: back
        objectName: "backButton"
        visible: unit.backButtonShown
    }
}
