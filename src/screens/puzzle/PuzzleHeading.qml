import QtQuick
import Korvalin

// The top of the puzzle: the letter with its spoken name, the instruction and
// the aspect asked.
Column {
    id: heading

    required property PuzzleState puzzleState
    required property string letter
    required property real hc

    readonly property bool desktop: Layout.desktop

    Item { width: 1; height: heading.desktop ? 0.01 * heading.hc : 30 }
    Item {
        width: parent.width
        height: letterText.height
        Text {
            id: letterText
            objectName: "puzzleLetter"
            width: parent.width
            text: heading.letter
            color: Theme.text
            font.family: Theme.ezra
            font.pixelSize: heading.desktop ? 0.115 * heading.hc : 46
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: "Buchstabe " + heading.letter
        }
        // Beside the letter, as small as a finger allows; it appears once
        // hearing the name gives nothing away.
        SpeakerButton {
            letter: heading.puzzleState.spokenLetter
            compact: true
            fontSize: heading.desktop ? 0.035 * heading.hc : 16
            x: (parent.width + letterText.contentWidth) / 2 + fontSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Text {
        objectName: "headText"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        text: heading.puzzleState.headText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: heading.desktop ? 0.035 * heading.hc : 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: heading.desktop ? 0.01 * heading.hc : 20 }
    Text {
        objectName: "aspectLabel"
        width: parent.width
        text: heading.puzzleState.aspectLabel
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: heading.desktop ? 0.045 * heading.hc : 18
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: "Aspekt " + text
    }
}
