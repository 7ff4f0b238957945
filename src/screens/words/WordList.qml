import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The words, a row each, under their lesson's heading; arrow keys move
// through them and a screen reader hears each row whole.
ListView {
    id: list

    required property var state
    required property real textSize

    signal drill(string kind, int lesson)

    model: state.words
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    section.property: "lesson"
    section.delegate: WordLessonHeading {
        required property string section
        width: ListView.view.width - 14
        lesson: list.state.lessons[Number(section) - 1]
        number: Number(section)
        drills: list.state.drills
        textSize: list.textSize
        onDrill: (kind, lesson) => list.drill(kind, lesson)
    }
    delegate: WordRow {
        required property var modelData
        required property int index
        // Clear of the scroll bar.
        width: ListView.view.width - 14
        word: modelData
        textSize: list.textSize
        current: list.activeFocus && ListView.isCurrentItem
        onPressed: list.currentIndex = index
    }
}
