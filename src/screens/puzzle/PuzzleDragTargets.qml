import QtQuick
import Korvalin

// The frame of drop targets: one slot per aspect of the letter. It takes only
// choice chips ("chip") of a slot's aspect while that slot is empty; a wrong
// value stays on red and can be dragged ("wrong") onto the trash can, tapped,
// or removed with Delete. The slots live in `targets`, which the puzzle
// screen keeps for its whole life; this item can be rebuilt at any time.
Rectangle {
    id: frame
    objectName: "puzzleDragTargets"

    required property PuzzleDragTargetsState targets
    // The height of the puzzle screen's body; desktop sizes are fractions of it.
    required property real hc
    // The page's drag image: begin(item, kind, text, aspect, point), move(point), finish().
    required property var dragController

    readonly property bool desktop: Layout.desktop
    readonly property real gap: desktop ? 0.015 * hc : 6
    readonly property real borderWidth: desktop ? 0.0125 * hc : 5
    readonly property real innerWidth: width - 2 * borderWidth
    readonly property real minTouch: desktop ? 24 : 44
    // The number of slots never changes, so the slot items live as long as
    // the frame and keep their focus while their texts change.
    readonly property int slotCount: targets.targets.length
    readonly property alias dropArea: dropArea

    width: desktop ? 0.825 * hc : 330
    height: desktop ? 0.4 * hc : 250
    color: "transparent"
    border.width: borderWidth
    border.color: targets.allSolved ? "#4CAF50" : "white"

    Accessible.role: Accessible.Grouping
    Accessible.name: targets.allSolved ? "Alle Aspekte zugeordnet" : "Rahmen für die Aspekte"

    component Slot: Item {
        id: slot
        // Inline components do not see the ids of this file.
        required property var host
        // Position in the frame's order: the first three share a row.
        property int position
        readonly property var modelData: host.targets.targets[position]
        readonly property string aspect: modelData.aspect
        readonly property bool wrong: modelData.state === "wrong"
        readonly property bool removable: modelData.removable
        property bool dragging: false

        objectName: "slot_" + aspect
        implicitWidth: chip.width
        implicitHeight: chip.height
        // Stays a Tab stop while it holds the focus, so that Delete does not drop it.
        activeFocusOnTab: removable || activeFocus

        Accessible.role: removable ? Accessible.Button : Accessible.StaticText
        Accessible.name: modelData.accessibleName
        Accessible.onPressAction: if (removable) host.targets.removeWrongValue(aspect)
        Keys.onDeletePressed: if (removable) host.targets.removeWrongValue(aspect)
        Keys.onReturnPressed: if (removable) host.targets.removeWrongValue(aspect)
        Keys.onEnterPressed: if (removable) host.targets.removeWrongValue(aspect)

        PuzzleChip {
            id: chip
            objectName: "slotChip"
            text: slot.dragging ? "" : slot.modelData.text
            // An empty slot keeps the width of its text while the value is dragged away.
            minTextWidth: slot.dragging ? shadow.implicitWidth : 3 * fontSize
            fill: slot.removable && !slot.dragging ? "#F44336" : "transparent"
            fontSize: host.desktop ? 0.034 * host.hc : 14
            hPad: host.desktop ? 0.01 * host.hc : 4
            vPad: host.desktop ? 0.002 * host.hc : 0
            radius: host.desktop ? 0.15 * host.hc : 30
            outline: host.desktop ? 0.0025 * host.hc : 1
            maxWidth: host.innerWidth - 2 * host.gap
            border.width: slot.activeFocus ? outline + 2 : outline

            Text {
                id: shadow
                visible: false
                text: slot.modelData.text
                font.family: Theme.crayon
                font.pixelSize: chip.fontSize
            }
        }

        // Only a wrong value can be picked up; its grab area is never smaller
        // than a finger. At most one slot is wrong at a time.
        Item {
            id: grab
            enabled: slot.removable
            visible: enabled
            anchors.centerIn: parent
            width: Math.max(parent.width, host.minTouch)
            height: Math.max(parent.height, host.minTouch)
            z: 2

            TapHandler {
                onTapped: host.targets.removeWrongValue(slot.aspect)
            }
            DragHandler {
                id: drag
                target: null
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                onActiveChanged: {
                    if (active) {
                        slot.dragging = true
                        host.dragController.begin(chip, "wrong", slot.modelData.text, slot.aspect,
                                              centroid.scenePressPosition)
                    } else {
                        host.dragController.finish()
                        slot.dragging = false
                    }
                }
                onCentroidChanged: if (active) host.dragController.move(centroid.scenePosition)
            }
            HoverHandler { cursorShape: Qt.OpenHandCursor }
        }
    }

    Column {
        id: slotsColumn
        anchors.centerIn: parent
        spacing: frame.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: frame.gap
            Repeater {
                model: Math.min(3, frame.slotCount)
                Slot {
                    required property int index
                    host: frame
                    position: index
                }
            }
        }
        Repeater {
            model: Math.max(0, frame.slotCount - 3)
            Slot {
                required property int index
                host: frame
                position: index + 3
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    // The band of the frame that the slots cover, across its full inner width.
    DropArea {
        id: dropArea
        objectName: "frameDropArea"
        x: frame.borderWidth
        width: frame.innerWidth
        y: slotsColumn.y
        height: slotsColumn.height
        keys: ["chip"]
        onEntered: (drag) => { drag.accepted = frame.targets.willAccept(drag.source.payloadAspect) }
        onDropped: (drop) => {
            if (frame.targets.acceptChip(drop.source.payloadText, drop.source.payloadAspect))
                drop.accept(Qt.MoveAction)
        }
    }
}
