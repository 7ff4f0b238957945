import QtQuick
import Korvalin

// One word: pointed, in the course's Hebrew font, on the right as it is
// read, beside its speaker; its meaning and transcription on the left; a
// mark when readable. The key A speaks the current row's word.
Item {
    id: row

    required property var word
    required property real textSize
    property bool current: false

    signal pressed()

    implicitHeight: Math.max(hebrew.implicitHeight, meaning.implicitHeight, speaker.implicitHeight) + (Layout.desktop ? 10 : 14)
    Accessible.role: Accessible.ListItem
    Accessible.name: word.german + ", gelesen " + word.transcription + (word.readable ? ", lesbar" : "")

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: row.current ? 0.16 : 0.05
        radius: 6
    }
    Text {
        id: mark
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.textSize * 1.4
        text: row.word.readable ? "✓" : ""
        color: "#A5D6A7"
        font.pixelSize: row.textSize * 1.2
    }
    Column {
        id: meaning
        anchors.left: mark.right
        // Clear of the Hebrew's lines, which may be narrower than its box.
        anchors.right: hebrew.right
        anchors.rightMargin: hebrew.contentWidth + 12
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: row.word.german
            color: Theme.text
            font.pixelSize: row.textSize
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: row.word.transcription
            color: Theme.text
            opacity: 0.8
            font.italic: true
            font.pixelSize: row.textSize * 0.9
            wrapMode: Text.WordWrap
        }
    }
    Text {
        id: hebrew
        anchors.right: speaker.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        // A long entry wraps between its words rather than crowd out the meaning.
        width: Math.min(implicitWidth, row.width * 0.45)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignRight
        text: row.word.pointed
        color: Theme.text
        font.family: Theme.ezra
        font.pixelSize: row.textSize * 2
    }
    SpeakerButton {
        id: speaker
        objectName: "wordSpeaker"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        word: row.word.pointed
        wordName: Sound.wordButtonName(row.word.transcription)
        compact: true
        fontSize: Layout.desktop ? row.textSize : row.textSize * 1.3
        // A tap is the button's; keys reach the word through the list.
        focusPolicy: Qt.NoFocus
        shortcutEnabled: row.current
    }
    TapHandler {
        onTapped: row.pressed()
    }
}
