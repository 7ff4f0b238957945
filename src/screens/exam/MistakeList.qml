import QtQuick
import Korvalin

// The wrongly answered questions of an exam: the question, the learner's
// answer and the right one. Each entry takes the Tab focus, so a screen
// reader reads them one by one.
Column {
    id: list
    objectName: "mistakeList"

    property alias model: entries.model
    property real textSize: 14

    signal focusMoved(Item item)

    spacing: textSize * 0.6

    Repeater {
        id: entries
        delegate: Rectangle {
            id: entry
            objectName: "mistake"
            required property int number
            required property string prompt
            required property string task
            required property bool taskHebrew
            required property string picked
            required property string rightAnswer
            required property bool answersHebrew
            required property string spoken

            width: list.width
            height: lines.height + list.textSize
            radius: 10
            color: "#14ffffff"
            border.color: "white"
            border.width: activeFocus ? 3 : 1
            activeFocusOnTab: true
            onActiveFocusChanged: if (activeFocus) list.focusMoved(entry)

            Accessible.role: Accessible.ListItem
            Accessible.name: spoken

            Column {
                id: lines
                x: list.textSize * 0.6
                y: list.textSize * 0.5
                width: parent.width - 2 * x
                spacing: list.textSize * 0.2

                Text {
                    width: parent.width
                    text: entry.number + ". " + entry.prompt
                    color: Theme.text
                    font.family: Theme.crayon
                    font.pixelSize: list.textSize
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    text: entry.task
                    color: Theme.text
                    font.family: entry.taskHebrew ? Theme.ezra : Theme.crayon
                    font.pixelSize: list.textSize * (entry.taskHebrew ? 1.8 : 1.1)
                    horizontalAlignment: Text.AlignLeft
                    LayoutMirroring.enabled: false
                    wrapMode: Text.WordWrap
                }
                Answer { label: "Deine Antwort: "; value: entry.picked; tone: "#EF9A9A" }
                Answer { label: "Richtig: "; value: entry.rightAnswer; tone: "#A5D6A7" }
            }

            // The label stands on the answer's baseline, also beside a large Hebrew letter.
            component Answer: Item {
                property string label
                property string value
                property color tone
                width: parent.width
                height: answerValue.height
                Text {
                    id: answerLabel
                    anchors.baseline: answerValue.baseline
                    text: parent.label
                    color: parent.tone
                    font.family: Theme.crayon
                    font.pixelSize: list.textSize
                }
                Text {
                    id: answerValue
                    x: answerLabel.width
                    width: parent.width - x
                    text: parent.value
                    color: parent.tone
                    font.family: entry.answersHebrew ? Theme.ezra : Theme.crayon
                    font.pixelSize: list.textSize * (entry.answersHebrew ? 1.5 : 1)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
