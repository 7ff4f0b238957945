import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A reading drill: ten words, each asked on the question page, then the
// round's end. The state decides everything; this file lists the parts.
QuestionShell {
    id: page
    objectName: "WordDrillScreen"

    // "lesen", "hoeren" or "lautieren".
    property string kind: "lesen"
    // One lesson; 0: every lesson reached.
    property int lesson: 0

    readonly property alias drillState: drill

    ended: drill.view === WordDrillState.Finished
    keyboardUser: question.keyboardUser
    onEndFocusWanted: (reason) => end.focusButton(reason)
    Accessible.name: drill.title

    WordDrillState {
        id: drill
        kind: page.kind
        lesson: page.lesson
        onChanged: page.followFocus()
    }
    Component.onCompleted: drill.open()
    // The question's keys work wherever on the page the focus is.
    Keys.forwardTo: [question]

    Background {
        anchors.fill: parent
    }
    LoadingView {
        anchors.fill: parent
        visible: drill.view === WordDrillState.Loading
        backButtonShown: false
    }
    WordDrillQuestion {
        id: question
        anchors.fill: parent
        drillState: drill
        desktop: page.desktop
        h: page.h
        visible: drill.view === WordDrillState.Question || drill.view === WordDrillState.Answered
        focus: visible
    }
    WordDrillEnd {
        id: end
        anchors.centerIn: parent
        width: page.messageWidth
        drillState: drill
        desktop: page.desktop
        h: page.h
        visible: drill.view === WordDrillState.Finished
        onDone: page.close()
    }
    BackButton {
        objectName: "drillBackButton"
    }
}
