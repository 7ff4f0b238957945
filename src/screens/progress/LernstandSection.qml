import QtQuick
import Korvalin

// The learner's progress as pictures: the letters as the octave chart with
// the legend of their colours, then practice over time.
PanelSection {
    id: section
    objectName: "lernstand"

    property LernstandState lernstand
    property real textSize: 15

    signal letterOpened(string letter)
    signal focusMoved(Item item)

    title: "Überblick"

    Text {
        width: parent.width
        visible: text.length > 0
        text: section.lernstand.lettersMissingText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    LetterChart {
        width: parent.width
        rows: section.lernstand.rows
        textSize: section.textSize
        onOpened: (letter) => section.letterOpened(letter)
        onFocusMoved: (item) => section.focusMoved(item)
    }
    MasteryLegend {
        width: parent.width
        entries: section.lernstand.legend
        textSize: section.textSize
    }
    Item { width: 1; height: section.textSize * 0.4 }
    DayChart {
        width: parent.width
        bars: section.lernstand.dayBars
        maxValue: section.lernstand.dayMax
        caption: section.lernstand.dayCaption
        summary: section.lernstand.daySummary
        textSize: section.textSize
    }
    Item { width: 1; height: section.textSize * 0.4 }
    ExamChart {
        width: parent.width
        points: section.lernstand.examPoints
        caption: section.lernstand.examCaption
        summary: section.lernstand.examSummary
        textSize: section.textSize
    }
}
