import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// One round of the card box on the question page. The state decides
// everything; this file lists the parts. Escape leaves.
QuestionShell {
    id: page
    objectName: "CardBoxScreen"

    // Aspect keys asked ("bedeutung", "zahl"); empty: both.
    property var aspects: []
    // Letters to practise now, due or not.
    property var focusLetters: []
    // Today's due cards of every aspect.
    property bool today: false

    readonly property alias boxState: box

    ended: box.view === CardBoxScreenState.Finished || box.view === CardBoxScreenState.NothingDue
           || box.view === CardBoxScreenState.Failed
    keyboardUser: card.keyboardUser
    onEndFocusWanted: (reason) => end.focusButton(reason)
    Accessible.name: box.title

    CardBoxScreenState {
        id: box
        aspects: page.aspects
        focusLetters: page.focusLetters
        today: page.today
        onChanged: page.followFocus()
    }
    Component.onCompleted: box.open()

    // The end page leads back to the page the round was started on (the
    // option form, today's work, the Lernstand, a letter's view) and names it.
    function returnPage() {
        const stack = page.StackView.view
        if (!stack || page.StackView.index < 1)
            return null
        return stack.get(page.StackView.index - 1, StackView.DontLoad)
    }

    // The question's keys work wherever on the page the focus is.
    Keys.forwardTo: [box.writingCard ? writingCard : card]

    Background {
        anchors.fill: parent
    }
    LoadingView {
        anchors.fill: parent
        visible: box.view === CardBoxScreenState.Loading
    }
    CardBoxCardView {
        id: card
        anchors.fill: parent
        boxState: box
        desktop: page.desktop
        h: page.h
        visible: (box.view === CardBoxScreenState.Question || box.view === CardBoxScreenState.Answered)
                 && !box.writingCard
        focus: visible
    }
    CardBoxWritingView {
        id: writingCard
        anchors.fill: parent
        boxState: box
        desktop: page.desktop
        h: page.h
        visible: box.writingCard
        focus: visible
    }
    CardBoxEndView {
        id: end
        anchors.centerIn: parent
        width: page.messageWidth
        boxState: box
        desktop: page.desktop
        h: page.h
        visible: page.ended
        backText: visible ? box.backText(page.returnPage()?.objectName ?? "") : ""
        onDone: page.close()
    }
    BackButton {
        id: back
        visible: box.view !== CardBoxScreenState.Loading
    }
}
