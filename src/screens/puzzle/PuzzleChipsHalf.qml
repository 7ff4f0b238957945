import QtQuick
import Korvalin

// The upper half of the puzzle: the letter, the instruction, the aspect, its
// chips and the arrows.
Column {
    id: upper

    required property PuzzleState puzzleState
    required property string letter
    required property real hc
    required property real wc
    required property real minTouch
    // What follows the pointer while a chip is dragged.
    required property Item dragImage

    readonly property bool desktop: Layout.desktop
    readonly property alias chipRow: chipStrip
    readonly property alias chipList: chipStrip.list

    PuzzleHeading {
        width: parent.width
        puzzleState: upper.puzzleState
        letter: upper.letter
        hc: upper.hc
    }
    Item { width: 1; height: upper.desktop ? 0.01 * upper.hc : 5 }
    PuzzleChipRow {
        id: chipStrip
        width: parent.width
        puzzleState: upper.puzzleState
        hc: upper.hc
        wc: upper.wc
        minTouch: upper.minTouch
        dragImage: upper.dragImage
    }
    Item { width: 1; height: upper.desktop ? 0.02 * upper.hc : 10 }
    PuzzleArrows {
        width: parent.width
        hc: upper.hc
        minTouch: upper.minTouch
        onScrollLeft: chipStrip.scrollLeft()
        onScrollRight: chipStrip.scrollRight()
    }
}
