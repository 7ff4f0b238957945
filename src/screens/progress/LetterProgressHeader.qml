import QtQuick
import Korvalin

// The top of a letter's view: the glyph on its mastery colour, its name and
// how well it is known.
Row {
    id: header

    property LetterProgressState progress
    property real textSize: 15

    spacing: textSize

    Rectangle {
        width: header.textSize * 4
        height: width
        radius: width * 0.16
        color: header.progress.colour
        border.color: "#99ffffff"
        Text {
            anchors.centerIn: parent
            text: header.progress.letter
            color: "white"
            font.family: Theme.ezra
            font.pixelSize: parent.height * 0.6
            Accessible.ignored: true
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: header.width - header.textSize * 5
        Text {
            objectName: "letterTitle"
            width: parent.width
            text: header.progress.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: header.textSize * 1.8
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text + ": " + header.progress.masteryText
        }
        Text {
            objectName: "letterMastery"
            width: parent.width
            text: header.progress.masteryText
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: header.textSize * 1.1
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }
}
