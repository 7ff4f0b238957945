import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The settings: the round size of the card box, sound, the daily reminder,
// and resetting the record.
PanelSection {
    id: section
    objectName: "settings"

    property OptionsScreenState options
    property real textSize: 15

    signal resetAsked()
    signal focusMoved(Item item)

    title: "Einstellungen"

    Text {
        id: label
        width: parent.width
        text: "Karten pro Runde"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize
        Accessible.ignored: true
    }
    Row {
        objectName: "cardsPerRound"
        spacing: section.textSize * 0.6
        Accessible.role: Accessible.Grouping
        Accessible.name: label.text

        Repeater {
            model: section.options.cardsPerRoundChoices
            delegate: CourseButton {
                id: choice
                objectName: "cardsPerRound" + modelData
                required property int modelData
                readonly property bool chosen: section.options.cardsPerRound === modelData
                text: String(modelData)
                fontSize: section.textSize
                leftPadding: section.textSize
                rightPadding: section.textSize
                borderWidth: chosen ? 3 : 1
                fillColor: chosen ? "#59ffffff" : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData + " Karten pro Runde"
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: section.options.cardsPerRound = modelData
                Keys.onSpacePressed: section.options.cardsPerRound = modelData
                onActiveFocusChanged: if (activeFocus) section.focusMoved(choice)
            }
        }
    }

    Item { width: 1; height: section.textSize * 0.4 }
    OptionsSoundSetting {
        textSize: section.textSize
        onFocusMoved: (item) => section.focusMoved(item)
    }

    Item { width: 1; height: section.textSize * 0.4 }
    OptionsReminderSetting {
        textSize: section.textSize
        onFocusMoved: (item) => section.focusMoved(item)
    }

    Item { width: 1; height: section.textSize * 0.4 }
    CourseButton {
        id: reset
        objectName: "resetButton"
        text: "Lernstand zurücksetzen"
        fontSize: section.textSize
        fillColor: "#66B71C1C"
        enabled: section.options.canReset
        opacity: enabled ? 1 : 0.5
        onClicked: section.resetAsked()
        onActiveFocusChanged: if (activeFocus) section.focusMoved(reset)
    }
    Text {
        objectName: "resetNote"
        width: parent.width
        visible: text !== ""
        text: section.options.resetNote
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize * 0.85
    }
}
