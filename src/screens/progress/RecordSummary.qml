import QtQuick
import Korvalin

// Solved puzzles, the card box's compartments, the words read and the last exams.
Column {
    id: summary

    property ProgressScreenState progress
    property real textSize: 15
    property real headingSize: 19

    spacing: headingSize * 0.6

    PanelSection {
        objectName: "puzzleSummary"
        width: parent.width
        title: "Puzzles"
        headingSize: summary.headingSize
        Line { text: summary.progress.puzzlesText }
        Text {
            objectName: "solvedLetters"
            width: parent.width
            visible: text.length > 0
            text: summary.progress.solvedLetters
            color: Theme.text
            font.family: Theme.ezra
            font.pixelSize: summary.textSize * 1.6
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: "Gelöst: " + text
        }
    }

    PanelSection {
        objectName: "cardBoxSummary"
        width: parent.width
        title: "Zettelkasten"
        headingSize: summary.headingSize
        Line { text: summary.progress.cardBoxText }
    }

    PanelSection {
        objectName: "wordsSummary"
        width: parent.width
        title: "Wörter"
        headingSize: summary.headingSize
        Line { text: summary.progress.wordsText }
    }

    PanelSection {
        objectName: "examHistory"
        width: parent.width
        title: "Letzte Prüfungen"
        headingSize: summary.headingSize
        Line {
            visible: text.length > 0
            text: summary.progress.examsEmptyText
        }
        Repeater {
            model: summary.progress.exams
            delegate: Line {
                objectName: "examEntry"
                required property var modelData
                text: modelData.when + ":  " + modelData.grade + "  (" + modelData.score + ")"
            }
        }
    }

    component Line: Text {
        width: parent ? parent.width : 0
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: summary.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
