import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Ton": whether the letters' names are spoken, as two choices like the
// round size above it. The sound service keeps it in the learner's record.
Column {
    id: setting
    objectName: "soundSetting"

    property real textSize: 15
    signal focusMoved(Item item)

    width: parent ? parent.width : 0
    spacing: textSize * 0.3

    Text {
        id: label
        width: parent.width
        text: "Ton"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: setting.textSize
        Accessible.ignored: true
    }
    Row {
        spacing: setting.textSize * 0.6
        Accessible.role: Accessible.Grouping
        Accessible.name: label.text

        Repeater {
            model: [{ on: true, text: "An" }, { on: false, text: "Aus" }]
            delegate: CourseButton {
                id: choice
                required property var modelData
                readonly property bool chosen: Sound.on === modelData.on
                objectName: modelData.on ? "soundOn" : "soundOff"
                text: modelData.text
                fontSize: setting.textSize
                leftPadding: setting.textSize
                rightPadding: setting.textSize
                borderWidth: chosen ? 3 : 1
                fillColor: chosen ? "#59ffffff" : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: "Ton " + modelData.text
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: Sound.on = modelData.on
                Keys.onSpacePressed: Sound.on = modelData.on
                onActiveFocusChanged: if (activeFocus) setting.focusMoved(choice)
            }
        }
    }
}
