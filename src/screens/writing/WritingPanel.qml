import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// Beside the slate: the letter and its name with the speaker, the two ways
// to write, what the judge says, and Vormachen, Löschen, Prüfen, Weiter.
Flickable {
    id: panel
    objectName: "writingPanel"

    required property WritingScreenState writing
    required property Item slate
    required property real fontSize

    contentWidth: width
    contentHeight: column.height
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: panel.width
        spacing: panel.fontSize * 0.7

        Text {
            objectName: "writingTitle"
            width: parent.width
            text: "Schreiben: " + panel.writing.letterName + "  " + panel.writing.letter
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: panel.fontSize * 1.6
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: "Schreiben: " + panel.writing.letterName
        }

        SpeakerButton {
            anchors.horizontalCenter: parent.horizontalCenter
            letter: panel.writing.letter
            fontSize: panel.fontSize
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: panel.fontSize * 0.5
            WritingModeButton {
                objectName: "tracingButton"
                text: "Nachspuren"
                chosen: !panel.writing.fromMemory
                fontSize: panel.fontSize
                width: (column.width - parent.spacing) / 2
                onClicked: panel.writing.fromMemory = false
            }
            WritingModeButton {
                objectName: "memoryButton"
                text: "Aus dem Gedächtnis"
                chosen: panel.writing.fromMemory
                fontSize: panel.fontSize
                width: (column.width - parent.spacing) / 2
                onClicked: panel.writing.fromMemory = true
            }
        }

        Text {
            objectName: "writingMessage"
            width: parent.width
            text: panel.writing.message
            color: panel.writing.messageColor
            font.family: Theme.crayon
            font.pixelSize: panel.fontSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flow {
            width: parent.width
            spacing: panel.fontSize * 0.5
            CourseButton {
                objectName: "demonstrateButton"
                text: "Vormachen"
                fontSize: panel.fontSize
                enabled: !panel.slate.demonstrating
                onClicked: panel.slate.demonstrate()
            }
            CourseButton {
                objectName: "clearButton"
                text: "Löschen"
                fontSize: panel.fontSize
                enabled: panel.writing.hasInk
                onClicked: panel.writing.clear()
            }
            CourseButton {
                objectName: "checkButton"
                text: "Prüfen"
                fontSize: panel.fontSize
                visible: panel.writing.fromMemory
                enabled: panel.writing.canCheck
                onClicked: panel.writing.check()
            }
            CourseButton {
                objectName: "nextButton"
                text: "Weiter"
                fontSize: panel.fontSize
                onClicked: panel.writing.next()
            }
        }
    }
}
