import QtQuick
import Korvalin

// A lesson's heading: its number, the letters it adds, and whether the
// learner has met them all.
Column {
    id: heading

    required property var lesson
    required property int number
    required property var drills
    required property real textSize

    signal drill(string kind, int lesson)

    topPadding: heading.textSize
    bottomPadding: 4
    spacing: 2
    Accessible.role: Accessible.Heading
    Accessible.name: lesson.title + ", " + lesson.letters + (lesson.reached ? ", lesbar" : "")

    Row {
        spacing: heading.textSize
        Text {
            text: heading.lesson.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: heading.textSize * 1.4
        }
        Text {
            height: parent.height
            verticalAlignment: Text.AlignBottom
            bottomPadding: 2
            visible: heading.lesson.reached
            text: "✓ lesbar"
            color: "#A5D6A7"
            font.pixelSize: heading.textSize
        }
    }
    Text {
        width: heading.width
        text: heading.lesson.letters
        color: Theme.text
        opacity: 0.85
        font.pixelSize: heading.textSize
        wrapMode: Text.WordWrap
    }
    WordDrillButtons {
        drills: heading.drills
        lesson: heading.number
        textSize: heading.textSize * 0.9
        onDrill: (kind, lesson) => heading.drill(kind, lesson)
    }
}
