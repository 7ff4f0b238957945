import QtQuick

// The back arrow: a shaft and two strokes meeting at the left tip, on a 24
// grid like the usual icon, drawn at any size without a picture.
Item {
    id: arrow
    property real size: 24
    property color color: "white"
    readonly property real unit: size / 24
    readonly property real stroke: 2 * unit

    width: size
    height: size

    Rectangle {
        x: 4 * arrow.unit
        y: 12 * arrow.unit - arrow.stroke / 2
        width: 16 * arrow.unit
        height: arrow.stroke
        radius: height / 2
        color: arrow.color
        antialiasing: true
    }
    Repeater {
        model: [-45, 45]
        Rectangle {
            required property real modelData
            x: 4 * arrow.unit - arrow.stroke / 2
            y: 12 * arrow.unit - arrow.stroke / 2
            width: 8 * Math.SQRT2 * arrow.unit + arrow.stroke / 2
            height: arrow.stroke
            radius: height / 2
            color: arrow.color
            antialiasing: true
            transformOrigin: Item.Left
            // Pivot on the stroke's own centre line at the tip.
            transform: Rotation { origin.x: arrow.stroke / 2; origin.y: arrow.stroke / 2; angle: modelData }
        }
    }
}
