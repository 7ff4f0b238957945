import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The quiz of a unit: its title, the task, the choices and "Weiter", in a
// list that scrolls when the page is too short. Picks and "Weiter" go to the
// unit's state, which decides whether they count.
Flickable {
    id: quiz
    objectName: "quizView"

    required property TrainingUnitChoicechipScreenState unit
    required property string title
    required property color taskColor
    property bool desktop: Layout.desktop
    // The page height; desktop sizes are fractions of it.
    property real h: 600
    // Texts keep this clear of the page's sides.
    property real textMargin: 6

    function chipFocused() { return choices.chipFocused() }
    function focusChip(index) { choices.focusChip(index) }
    function focusWeiter() { weiter.forceActiveFocus(Qt.TabFocusReason) }

    function ensureVisible(item) {
        const y = item.mapToItem(column, 0, 0).y
        if (y < contentY)
            contentY = Math.max(0, y - 8)
        else if (y + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, y + item.height - height + 8)
    }

    contentWidth: width
    contentHeight: column.height
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: quiz.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    Column {
        id: column
        width: quiz.width
        // Keeps the last line clear of the progress text and the back button.
        bottomPadding: quiz.desktop ? quiz.h * 0.16 : 64

        Item { width: 1; height: quiz.desktop ? quiz.h * 0.02 : 10 }
        Text {
            objectName: "unitTitle"
            x: quiz.textMargin
            width: parent.width - 2 * quiz.textMargin
            text: quiz.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: quiz.desktop ? quiz.h * 0.05 : 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // Hebrew tasks follow the title directly.
        Item { width: 1; height: quiz.unit.taskIsHebrew ? 0 : 10 }
        Text {
            objectName: "taskText"
            x: quiz.textMargin
            width: parent.width - 2 * quiz.textMargin
            text: quiz.unit.task
            color: quiz.taskColor
            font.family: quiz.unit.taskIsHebrew ? Theme.ezra : Theme.crayon
            font.bold: true
            // Whole pixels, the fraction cut off: the size the task always had.
            font.pixelSize: Math.floor(quiz.unit.taskIsHebrew ? (quiz.desktop ? quiz.h * 0.125 : 50)
                                                              : (quiz.desktop ? quiz.h * 0.075 : 30))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: "Aufgabe: " + quiz.unit.task
                             + (quiz.unit.additionalTasks.length > 0 ? ", dazu " + quiz.unit.additionalTasks : "")
        }
        Text {
            objectName: "additionalTasks"
            x: quiz.textMargin
            width: parent.width - 2 * quiz.textMargin
            text: ReadingOrder.inOrder(quiz.unit.additionalTasks)
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: quiz.desktop ? quiz.h * 0.05 : 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true // part of the task's name
        }
        Item { width: 1; height: quiz.desktop ? quiz.h * 0.03 : 12 }
        // choiceList: the chips in rows that wrap, each row centred.
        ChoiceChipFlow {
            id: choices
            x: quiz.desktop ? quiz.width * 0.05 : 10
            width: parent.width - 2 * x
            model: quiz.unit.choices
            desktop: quiz.desktop
            h: quiz.h
            pickable: quiz.unit.pickable
            onPicked: (index) => quiz.unit.pick(index)
            onPickedByKey: (index) => { if (quiz.unit.hasSelected) quiz.focusWeiter() }
            onFocusMoved: (item) => quiz.ensureVisible(item)
        }
        Item { width: 1; height: quiz.desktop ? quiz.h * 0.04 : 20 }
        WeiterButton {
            id: weiter
            anchors.horizontalCenter: parent.horizontalCenter
            desktop: quiz.desktop
            h: quiz.h
            enabled: quiz.unit.weiterBtnEnable
            onClicked: quiz.unit.weiter()
        }
    }
}
