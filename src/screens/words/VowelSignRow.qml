import QtQuick
import Korvalin

// One sign: its syllable large in the course's Hebrew font on the right,
// as it is read, beside its speaker; its name, what it says and the
// syllable's reading on the left.
Item {
    id: row

    required property var sign
    required property real textSize

    implicitHeight: Math.max(example.implicitHeight, words.implicitHeight, speaker.implicitHeight) + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: sign.name + ": " + sign.sound + ", gelesen " + sign.transcription

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.05
        radius: 6
    }
    Column {
        id: words
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: example.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: row.sign.name
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: row.textSize * 1.3
        }
        Text {
            width: parent.width
            text: row.sign.sound
            color: Theme.text
            font.pixelSize: row.textSize
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: "gelesen: " + row.sign.transcription
            color: Theme.text
            opacity: 0.8
            font.italic: true
            font.pixelSize: row.textSize * 0.9
        }
    }
    Text {
        id: example
        anchors.right: speaker.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.sign.example
        color: Theme.text
        font.family: Theme.ezra
        font.pixelSize: row.textSize * 2.6
    }
    SpeakerButton {
        id: speaker
        objectName: "syllableSpeaker"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        word: row.sign.example
        wordName: Sound.syllableButtonName(row.sign.transcription)
        compact: true
        fontSize: Layout.desktop ? row.textSize : row.textSize * 1.3
        // Thirteen on the page: Tab reaches each, the key A none.
        shortcutEnabled: false
    }
}
