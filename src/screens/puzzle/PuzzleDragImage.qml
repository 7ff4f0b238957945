import QtQuick
import Korvalin

// What follows the pointer while a chip or a wrong value is dragged: the
// same chip on grey. Its payload is what the drop targets test.
PuzzleChip {
    id: dragImage
    objectName: "dragImage"

    // The item it moves over: its coordinates are this item's.
    required property Item area

    property string payloadKind
    property string payloadText
    property string payloadAspect
    property point grabOffset

    visible: false
    z: 100
    fill: "#9E9E9E"

    Drag.keys: [payloadKind]
    Drag.hotSpot.x: grabOffset.x
    Drag.hotSpot.y: grabOffset.y
    Drag.supportedActions: Qt.MoveAction

    function begin(source, kind, value, aspect, scenePoint) {
        payloadKind = kind
        payloadText = value
        payloadAspect = aspect
        text = value
        fontSize = source.fontSize
        hPad = source.hPad
        vPad = source.vPad
        radius = source.radius
        outline = source.outline
        maxWidth = source.maxWidth
        const topLeft = source.mapToItem(area, 0, 0)
        const p = area.mapFromItem(null, scenePoint.x, scenePoint.y)
        grabOffset = Qt.point(p.x - topLeft.x, p.y - topLeft.y)
        x = topLeft.x
        y = topLeft.y
        visible = true
        Drag.active = true
    }
    function move(scenePoint) {
        const p = area.mapFromItem(null, scenePoint.x, scenePoint.y)
        x = p.x - grabOffset.x
        y = p.y - grabOffset.y
    }
    // Drops where the pointer is; whatever is refused just disappears here
    // and stays where it came from.
    function finish() {
        let taken = false
        if (Drag.active)
            taken = Drag.drop() !== Qt.IgnoreAction
        Drag.active = false
        visible = false
        return taken
    }
}
