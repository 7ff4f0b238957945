import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A question asked with a row of chips, as the quiz unit, the card box and
// the exam ask it: the page's own question on top (this item's children),
// the chips, "Weiter" and the progress line, in a list that scrolls when the
// page is too short. What a pick means is the page's: picked(index) and
// weiter() go to its state, which hands back the chips and what is enabled.
// Keys: 1-9 pick the chip at that place, arrows and Tab walk the chips,
// Return, Enter and Space pick the focused chip or press "Weiter"; A plays
// the task's letter or word once it may be heard (SpeakerButton).
FocusScope {
    id: shell

    // The heading over the question: the unit, the card box or the exam.
    property string title
    // Room beside the heading where the page keeps its texts clear of the edges.
    property real titleMargin: 0
    // The heading's name for tests and the snapshot tool.
    property alias titleName: heading.objectName
    default property alias question: header.data
    property alias chips: choices.model
    // A pick would count now: the arrows reach the chips, the hand pointer shows.
    property bool pickable: true
    property bool weiterEnabled: false
    property alias weiterText: weiter.text
    property string progressText
    // What a screen reader hears after a pick; "" while there is nothing to hear.
    property string verdictText
    // A page that lets the learner hear the task's letter keeps room for the
    // speaker button; it shows while `spokenLetter` names a letter.
    property bool speaks: false
    property alias spokenLetter: speaker.letter
    // A word to hear instead, and the button's name for a screen reader.
    property alias spokenWord: speaker.word
    property alias spokenWordName: speaker.wordName
    // False while the heard name is the question (SpeakerButton.namesLetter).
    property alias speakerNamesLetter: speaker.namesLetter
    property bool desktop: Layout.desktop
    // The page height; desktop sizes are fractions of it.
    property real h: height
    // Room under "Weiter" on a phone, clear of the progress line and the back button.
    property real bottomSpace: 64
    // Set by the first key a learner uses; the focus is then kept visible.
    property bool keyboardUser: false
    readonly property alias interactive: scroller.interactive

    signal picked(int index)
    signal weiter()

    // After a pick by key, "Weiter" is the next key's place.
    function pickedByKey() {
        shell.keyboardUser = true
        if (shell.weiterEnabled)
            weiter.forceActiveFocus(Qt.TabFocusReason)
    }

    // A new question for a learner on the keys: its first chip takes the focus.
    function followFocus() {
        if (shell.keyboardUser && shell.visible && shell.activeFocus && shell.pickable && !choices.chipFocused())
            choices.focusChip(0)
    }
    // A turn later: the chips of the new question are there then.
    Connections {
        target: shell.chips
        function onModelReset() { Qt.callLater(shell.followFocus) }
    }

    Keys.onPressed: (event) => {
        const key = event.key
        if (!shell.visible)
            return
        if (key >= Qt.Key_1 && key <= Qt.Key_9 && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            shell.picked(key - Qt.Key_1)
            shell.pickedByKey()
        } else if (key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space) {
            if (shell.weiterEnabled)
                shell.weiter()
        } else if (shell.pickable && (key === Qt.Key_Right || key === Qt.Key_Down
                                      || key === Qt.Key_Left || key === Qt.Key_Up)) {
            choices.focusChip(0)
        } else {
            return
        }
        shell.keyboardUser = true
        event.accepted = true
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            width: scroller.width
            bottomPadding: shell.desktop ? shell.h * 0.16 : shell.bottomSpace

            Item { width: 1; height: shell.desktop ? shell.h * 0.02 : 10 }
            Text {
                id: heading
                objectName: "questionTitle"
                x: shell.titleMargin
                width: parent.width - 2 * shell.titleMargin
                text: shell.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: shell.desktop ? shell.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Column {
                id: header
                width: parent.width
            }
            Item {
                width: parent.width
                height: shell.speaks ? speaker.implicitHeight + (shell.desktop ? shell.h * 0.02 : 8) : 0
                visible: shell.speaks
                SpeakerButton {
                    id: speaker
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    fontSize: shell.desktop ? shell.h * 0.03 : 15
                    KeepInView { item: speaker; active: speaker.activeFocus }
                }
            }
            Item { width: 1; height: shell.desktop ? shell.h * 0.03 : 12 }
            ChoiceChipFlow {
                id: choices
                x: shell.desktop ? shell.width * 0.05 : 10
                width: parent.width - 2 * x
                desktop: shell.desktop
                h: shell.h
                pickable: shell.pickable
                onPicked: (index) => shell.picked(index)
                onPickedByKey: shell.pickedByKey()
            }
            Item { width: 1; height: shell.desktop ? shell.h * 0.04 : 20 }
            WeiterButton {
                id: weiter
                anchors.horizontalCenter: parent.horizontalCenter
                desktop: shell.desktop
                h: shell.h
                enabled: shell.weiterEnabled
                onClicked: shell.weiter()
                KeepInView { item: weiter; active: weiter.activeFocus }
            }
        }
    }

    // The verdict for a screen reader, after each pick.
    Item {
        objectName: "verdictStatus"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: shell.verdictText
        Accessible.ignored: shell.verdictText.length === 0
    }

    QuizProgressText {
        desktop: shell.desktop
        h: shell.h
        text: shell.progressText
    }
}
