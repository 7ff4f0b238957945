import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The card on screen: the round's title, the letter, which aspect is
// asked, eight choices and "Weiter", with the compartments in the corner.
Item {
    id: view
    objectName: "cardView"

    required property CardBoxScreenState boxState
    property bool desktop: Layout.desktop
    property real h: height

    function chipFocused() { return choices.chipFocused() }
    function focusChip(index) { choices.focusChip(index) }

    // The page's keys while a card is shown; true when a key was used.
    function handleKey(event) {
        if (!visible)
            return false
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            pickByKey(event.key - Qt.Key_1)
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            boxState.weiter()
        } else if (!boxState.hasSelected && (event.key === Qt.Key_Right || event.key === Qt.Key_Down
                                             || event.key === Qt.Key_Left || event.key === Qt.Key_Up)) {
            choices.focusChip(0)
        } else {
            return false
        }
        event.accepted = true
        return true
    }

    function pickByKey(index) {
        boxState.pick(index)
        if (boxState.hasSelected)
            weiter.forceActiveFocus(Qt.TabFocusReason)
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
            // Keeps the last line clear of the progress text and the back button.
            bottomPadding: view.desktop ? view.h * 0.16 : 72

            Item { width: 1; height: view.desktop ? view.h * 0.02 : 10 }
            Text {
                objectName: "cardBoxTitle"
                width: parent.width
                text: view.boxState.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: view.desktop ? view.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "taskText"
                width: parent.width
                text: view.boxState.task
                color: Theme.text
                font.family: Theme.ezra
                font.bold: true
                font.pixelSize: view.desktop ? view.h * 0.125 : 50
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: "Aufgabe: " + view.boxState.task + ", " + view.boxState.askedText
            }
            Text {
                objectName: "askedText"
                width: parent.width
                text: view.boxState.askedText
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: view.desktop ? view.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true // part of the task's name
            }
            Item { width: 1; height: view.desktop ? view.h * 0.03 : 12 }
            ChoiceChipFlow {
                id: choices
                x: view.desktop ? view.width * 0.05 : 10
                width: parent.width - 2 * x
                model: view.boxState.choices
                desktop: view.desktop
                h: view.h
                pickable: !view.boxState.hasSelected
                onPicked: (index) => view.boxState.pick(index)
                onPickedByKey: (index) => { if (view.boxState.hasSelected) weiter.forceActiveFocus(Qt.TabFocusReason) }
            }
            Item { width: 1; height: view.desktop ? view.h * 0.04 : 20 }
            WeiterButton {
                id: weiter
                anchors.horizontalCenter: parent.horizontalCenter
                desktop: view.desktop
                h: view.h
                enabled: view.boxState.weiterEnabled
                onClicked: view.boxState.weiter()
            }
        }
    }

    // The verdict for a screen reader, after each pick.
    Item {
        objectName: "verdictStatus"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: view.boxState.verdictText
        Accessible.ignored: view.boxState.verdictText.length === 0
    }

    QuizProgressText {
        desktop: view.desktop
        h: view.h
        text: view.boxState.progressText
    }
}
