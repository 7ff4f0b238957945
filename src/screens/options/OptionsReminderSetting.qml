import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Tägliche Erinnerung": on or off, the time in half-hour steps, and a line
// saying what is set up or why not. ReminderState decides everything.
Column {
    id: setting
    objectName: "reminderSetting"

    property real textSize: 15
    signal focusMoved(Item item)

    readonly property alias reminder: reminderState
    width: parent ? parent.width : 0
    spacing: textSize * 0.3

    ReminderState {
        id: reminderState
        Component.onCompleted: open()
    }

    Text {
        id: label
        width: parent.width
        text: "Tägliche Erinnerung"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: setting.textSize
        Accessible.ignored: true
    }
    Flow {
        width: parent.width
        spacing: setting.textSize * 0.6

        Repeater {
            model: [{ on: true, text: "An" }, { on: false, text: "Aus" }]
            delegate: CourseButton {
                id: choice
                required property var modelData
                fontSize: setting.textSize
                leftPadding: setting.textSize
                rightPadding: setting.textSize
                enabled: reminderState.available && !reminderState.busy
                onActiveFocusChanged: if (activeFocus) setting.focusMoved(choice)
                readonly property bool chosen: reminderState.on === modelData.on
                objectName: modelData.on ? "reminderOn" : "reminderOff"
                text: modelData.text
                borderWidth: chosen ? 3 : 1
                fillColor: chosen ? "#59ffffff" : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: "Tägliche Erinnerung " + modelData.text
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: reminderState.on = modelData.on
                Keys.onSpacePressed: reminderState.on = modelData.on
            }
        }
        Row {
            spacing: setting.textSize * 0.4
            enabled: reminderState.timeUsed
            opacity: enabled ? 1 : 0.5
            CourseButton {
                id: earlier
                objectName: "reminderEarlier"
                fontSize: setting.textSize
                leftPadding: setting.textSize
                rightPadding: setting.textSize
                enabled: !reminderState.busy
                onActiveFocusChanged: if (activeFocus) setting.focusMoved(earlier)
                text: "‹"
                Accessible.name: "Erinnerung eine halbe Stunde früher"
                onClicked: reminderState.earlier()
            }
            Text {
                objectName: "reminderTime"
                anchors.verticalCenter: parent.verticalCenter
                text: reminderState.timeText
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: setting.textSize
                Accessible.role: Accessible.StaticText
                Accessible.name: "Uhrzeit " + text
            }
            CourseButton {
                id: later
                objectName: "reminderLater"
                fontSize: setting.textSize
                leftPadding: setting.textSize
                rightPadding: setting.textSize
                enabled: !reminderState.busy
                onActiveFocusChanged: if (activeFocus) setting.focusMoved(later)
                text: "›"
                Accessible.name: "Erinnerung eine halbe Stunde später"
                onClicked: reminderState.later()
            }
        }
    }
    Text {
        objectName: "reminderStatus"
        width: parent.width
        text: reminderState.statusText
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: setting.textSize * 0.85
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "reminderDetail"
        width: parent.width
        visible: text !== ""
        text: reminderState.detailText
        wrapMode: Text.Wrap
        color: Theme.text
        opacity: 0.8
        font.pixelSize: setting.textSize * 0.7
    }
}
