import QtQuick
import Korvalin

// One chip of the row with its room around it: a tap places it, a drag
// carries it to the frame (on a phone only after a long press, so that a
// swipe scrolls the row).
Item {
    id: cell

    required property string modelData
    required property int index
    // The puzzle page's height; desktop sizes are fractions of it.
    required property real hc
    required property real minTouch
    // Room on each side of the chip.
    required property real space
    required property string aspect
    // What follows the pointer while the chip is dragged.
    required property Item dragImage

    readonly property bool desktop: Layout.desktop
    readonly property string text: modelData
    readonly property alias chip: chip
    // Picked up by a long press: the row stops scrolling while it is.
    property bool armed: false

    // A tap: the row makes this chip the current one and places it.
    signal tapped()
    // A screen reader's press: the row places it.
    signal placeAsked()

    function disarm() {
        armed = false
    }

    objectName: "choiceChip"
    width: Math.max(chip.width, minTouch) + 2 * space

    Accessible.role: Accessible.Button
    Accessible.name: modelData
    Accessible.onPressAction: placeAsked()

    PuzzleChoiceChip {
        id: chip
        hc: cell.hc
        anchors.centerIn: parent
        text: cell.modelData
        border.width: cell.activeFocus ? outline + 2 : outline
    }

    TapHandler {
        id: tap
        longPressThreshold: 0.5
        onTapped: cell.tapped()
        onLongPressed: if (!cell.desktop) cell.armed = true
        onPressedChanged: if (!pressed && !drag.active) cell.disarm()
    }
    DragHandler {
        id: drag
        target: null
        // Mobile: only after the long press, so a swipe scrolls the row.
        dragThreshold: cell.desktop ? Qt.styleHints.startDragDistance : (cell.armed ? 1 : 10000)
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active) {
                cell.dragImage.begin(chip, "chip", cell.modelData, cell.aspect, centroid.scenePressPosition)
            } else {
                cell.dragImage.finish()
                cell.disarm()
            }
        }
        onCentroidChanged: if (active) cell.dragImage.move(centroid.scenePosition)
    }
    HoverHandler { cursorShape: Qt.OpenHandCursor }
}
