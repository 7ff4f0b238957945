import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Aussprache anhören": plays the letter's spoken name, or with `word` set a
// word or a vowel sign's example syllable. The key A presses the page's one
// main button; buttons on the rows of a list leave it (`shortcutEnabled`).
// Hidden while there is nothing to hear or sound is off ("Ton" on the
// options page).
CourseButton {
    id: speaker
    objectName: "speakerButton"

    property string letter
    // A word's or a syllable's pointed spelling: played instead of the letter.
    property string word
    // What a screen reader calls the button for the word (Sound.wordButtonName).
    property string wordName
    // Whether the key A presses it: on for a page's one main button.
    property bool shortcutEnabled: true
    // False where the name is the question: a screen reader then hears the
    // button without the letter's name.
    property bool namesLetter: true
    // The speaker alone, without the words (the screen reader's name stays).
    property bool compact: false
    // The width with the words, compact or not: where a page has room for them.
    readonly property real fullWidth: leftPadding + fontSize * 1.6 + words.advanceWidth + fontSize

    TextMetrics {
        id: words
        font.family: Theme.crayon
        font.pixelSize: speaker.fontSize
        text: speaker.text
    }

    visible: (letter !== "" || word !== "") && Sound.on
    text: Sound.buttonText
    // A finger's height on phones, a mouse's on desktops.
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Layout.desktop ? 24 : 44)
    leftPadding: fontSize * 0.8
    rightPadding: compact ? fontSize * 0.8 : fontSize
    Accessible.name: word !== "" ? (wordName !== "" ? wordName : text) : namesLetter ? Sound.buttonName(letter) : text
    onClicked: word !== "" ? Sound.playWord(word) : Sound.play(letter)

    Shortcut {
        sequence: "A"
        enabled: speaker.shortcutEnabled && speaker.visible && speaker.enabled
        onActivated: speaker.clicked()
    }

    contentItem: Row {
        spacing: speaker.fontSize * 0.4
        Canvas {
            id: icon
            width: speaker.fontSize * 1.2
            height: width
            anchors.verticalCenter: parent.verticalCenter
            onWidthChanged: requestPaint()
            onPaint: {
                const c = getContext("2d")
                const s = width
                c.reset()
                c.fillStyle = speaker.textColor
                c.strokeStyle = speaker.textColor
                c.lineWidth = Math.max(1, s * 0.08)
                c.beginPath()
                c.moveTo(s * 0.08, s * 0.36)
                c.lineTo(s * 0.28, s * 0.36)
                c.lineTo(s * 0.52, s * 0.14)
                c.lineTo(s * 0.52, s * 0.86)
                c.lineTo(s * 0.28, s * 0.64)
                c.lineTo(s * 0.08, s * 0.64)
                c.closePath()
                c.fill()
                for (const r of [0.18, 0.32]) {
                    c.beginPath()
                    c.arc(s * 0.52, s * 0.5, s * r * 1.2, -Math.PI / 4, Math.PI / 4)
                    c.stroke()
                }
            }
            Accessible.ignored: true
        }
        Text {
            visible: !speaker.compact
            text: speaker.text
            anchors.verticalCenter: parent.verticalCenter
            font.family: Theme.crayon
            font.pixelSize: speaker.fontSize
            color: speaker.textColor
            Accessible.ignored: true
        }
    }
}
