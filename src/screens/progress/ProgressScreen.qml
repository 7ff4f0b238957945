import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Mein Lernstand": the letters as the octave chart with the days and exams
// practised, the best result of each unit, puzzles, card box and exams, and
// the letters most often wrong. Everything comes from LernstandState and
// ProgressScreenState; this file lists the page's parts.
ScrollingPage {
    id: page
    objectName: "ProgressScreen"
    viewName: "progressView"
    title: "Mein Lernstand"
    loading: words.loading

    readonly property alias lernstand: pictures
    readonly property alias words: words

    function refresh() {
        words.refresh()
        pictures.refresh()
    }

    ProgressScreenState {
        id: words
    }
    LernstandState {
        id: pictures
    }
    Component.onCompleted: refresh()
    // A practice round changes the card box and the mistakes.
    StackView.onActivated: refresh()

    LernstandSection {
        width: parent.width
        lernstand: pictures
        textSize: page.textSize
        headingSize: page.headingSize
        onLetterOpened: (letter) => page.StackView.view.openScreen(pictures.letterScreen,
                                                                   pictures.letterProperties(letter))
        onFocusMoved: (item) => page.ensureVisible(item)
    }

    Flow {
        width: parent.width
        spacing: page.desktop ? page.h * 0.03 : 12
        readonly property real columnWidth: page.twoColumns ? (width - spacing) / 2 : width

        UnitResults {
            width: parent.columnWidth
            units: words.units
            textSize: page.textSize
            headingSize: page.headingSize
        }
        Column {
            width: parent.columnWidth
            spacing: page.gap

            RecordSummary {
                width: parent.width
                progress: words
                textSize: page.textSize
                headingSize: page.headingSize
            }
            WeakLetters {
                width: parent.width
                letters: words.weakLetters
                emptyText: words.weakLettersEmptyText
                textSize: page.textSize
                headingSize: page.headingSize
                onPractise: (index) => page.StackView.view.openScreen(words.cardBoxScreen,
                                                                      words.practiseProperties(index))
                onFocusMoved: (item) => page.ensureVisible(item)
            }
        }
    }
}
