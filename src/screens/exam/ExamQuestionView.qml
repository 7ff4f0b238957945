import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// One question of the exam: what is asked, the letter or value, the options
// as chips in the quiz's look, and "Weiter". A pick is only marked; it can be
// changed until "Weiter".
FocusScope {
    id: view

    property ExamScreenState exam
    property bool desktop: true
    readonly property real h: height
    // Set by the first key a learner uses; the focus is then kept visible.
    property bool keyboardUser: false

    function pickByKey(index) {
        view.keyboardUser = true
        view.exam.pick(index)
        if (view.exam.weiterEnabled)
            weiter.forceActiveFocus(Qt.TabFocusReason)
    }

    function next() {
        view.exam.weiter()
        if (view.keyboardUser)
            chips.focusChip(0)
    }

    Keys.onPressed: (event) => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            view.pickByKey(event.key - Qt.Key_1)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            view.keyboardUser = true
            if (view.exam.weiterEnabled)
                view.next()
            event.accepted = true
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down
                   || event.key === Qt.Key_Left || event.key === Qt.Key_Up) {
            view.keyboardUser = true
            chips.focusChip(0)
            event.accepted = true
        }
    }

    Flickable {
        id: scroller
        objectName: "examQuestion"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        function ensureVisible(item) {
            const y = item.mapToItem(column, 0, 0).y
            if (y < contentY)
                contentY = Math.max(0, y - 8)
            else if (y + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, y + item.height - height + 8)
        }

        Column {
            id: column
            width: scroller.width
            bottomPadding: view.desktop ? view.h * 0.16 : 64

            Item { width: 1; height: view.desktop ? view.h * 0.02 : 10 }
            Text {
                objectName: "examTitle"
                width: parent.width
                text: "Prüfung"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: view.desktop ? view.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "examPrompt"
                width: parent.width
                text: view.exam.prompt
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: view.desktop ? view.h * 0.04 : 17
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.ignored: true // part of the task's name
            }
            Item { width: 1; height: view.exam.taskIsHebrew ? 0 : 10 }
            Text {
                objectName: "examTask"
                width: parent.width
                text: view.exam.task
                color: Theme.text
                font.family: view.exam.taskIsHebrew ? Theme.ezra : Theme.crayon
                font.bold: true
                font.pixelSize: view.exam.taskIsHebrew ? (view.desktop ? view.h * 0.125 : 50)
                                                       : (view.desktop ? view.h * 0.06 : 26)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: view.exam.prompt + " " + view.exam.task
            }
            Item { width: 1; height: view.desktop ? view.h * 0.03 : 12 }

            ChoiceChipFlow {
                id: chips
                x: view.desktop ? view.width * 0.05 : 10
                width: parent.width - 2 * x
                model: view.exam.choices
                desktop: view.desktop
                h: view.h
                pickable: true
                onPicked: (index) => view.exam.pick(index)
                onPickedByKey: (index) => view.pickByKey(index)
                onFocusMoved: (item) => scroller.ensureVisible(item)
            }

            Item { width: 1; height: view.desktop ? view.h * 0.04 : 20 }
            WeiterButton {
                id: weiter
                objectName: "weiterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.exam.weiterLabel
                enabled: view.exam.weiterEnabled
                desktop: view.desktop
                h: view.h
                onClicked: view.next()
            }
        }
    }

    Text {
        objectName: "progressText"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: view.desktop ? view.h * 0.02 : 10
        anchors.bottomMargin: view.desktop ? view.h * 0.02 : 10
        text: view.exam.progressText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: view.desktop ? view.h * 0.035 : 14
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
