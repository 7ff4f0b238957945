import QtQuick
import Korvalin

// The trash can: takes wrong values out of the frame, nothing else.
Image {
    id: trashCan
    objectName: "trashCan"

    required property PuzzleState puzzleState
    required property real hc

    width: Layout.desktop ? 0.15 * hc : 60
    height: width
    source: Assets.url("pics/puzzle/trashcan.png")
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: "Papierkorb"

    DropArea {
        objectName: "trashDropArea"
        anchors.fill: parent
        keys: ["wrong"]
        onDropped: (drop) => {
            if (trashCan.puzzleState.dragTargets.removeWrongValue(drop.source.payloadAspect))
                drop.accept(Qt.MoveAction)
        }
    }
}
