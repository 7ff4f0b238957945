import QtQuick
import Korvalin

// The frame and the trash can: below each other on a phone, side by side on
// the desktop.
Column {
    id: lower

    required property PuzzleState puzzleState
    required property real hc
    // Held sideways, a phone shows the frame beside the chips.
    required property bool halves
    // What follows the pointer while a wrong value is dragged.
    required property Item dragImage

    readonly property bool desktop: Layout.desktop
    readonly property alias frame: frameLoader.item
    readonly property alias trashCan: trashCan
    // The frame and the trash can's own width, whatever the column's.
    readonly property real gridWidth: lowerGrid.width

    Item { width: 1; height: lower.desktop ? 0 : (lower.halves ? 40 : 10) }
    Grid {
        id: lowerGrid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: lower.desktop ? 2 : 1
        columnSpacing: 0.1 * lower.hc
        rowSpacing: lower.halves ? 10 : 20
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        // Made only once the frame's state exists; it may be rebuilt, the
        // slots live in that state.
        Loader {
            id: frameLoader
            active: lower.puzzleState.dragTargets !== null
            sourceComponent: PuzzleDragTargets {
                targets: lower.puzzleState.dragTargets
                hc: lower.hc
                dragController: lower.dragImage
            }
        }

        TrashCan {
            id: trashCan
            puzzleState: lower.puzzleState
            hc: lower.hc
        }
    }
}
