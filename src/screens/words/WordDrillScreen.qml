import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A reading drill: ten words, each asked on the question page, then the
// round's end. The state decides everything; this file lists the parts.
FocusScope {
    id: page
    objectName: "WordDrillScreen"

    // "lesen", "hoeren" or "lautieren".
    property string kind: "lesen"
    // One lesson; 0: every lesson reached.
    property int lesson: 0

    readonly property alias drillState: drill
    readonly property bool desktop: Layout.desktop
    readonly property real h: height

    Accessible.role: Accessible.Pane
    Accessible.name: drill.title

    WordDrillState {
        id: drill
        kind: page.kind
        lesson: page.lesson
        onChanged: page.followFocus()
    }
    Component.onCompleted: drill.open()

    function followFocus() {
        if (page.StackView.view && page.StackView.status !== StackView.Active)
            return
        if (!page.activeFocus)
            page.forceActiveFocus()
        if (drill.view === WordDrillState.Finished)
            end.focusButton(question.keyboardUser)
    }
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
        width: Math.min(parent.width - 40, page.desktop ? page.h * 1.2 : 600)
        drillState: drill
        desktop: page.desktop
        h: page.h
        visible: drill.view === WordDrillState.Finished
        onDone: page.StackView.view.pop()
    }
    BackButton {
        objectName: "drillBackButton"
    }
}
