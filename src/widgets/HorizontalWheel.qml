import QtQuick

// Lets a mouse's vertical wheel scroll the horizontal row it is declared in:
// most desktop mice have no other wheel. Turning it down moves the row on to
// the right. A sideways wheel or swipe is left to the row itself.
WheelHandler {
    id: wheel

    // Pixels per notch of the wheel (a notch is 120 eighths of a degree).
    property real step: 80

    target: null
    orientation: Qt.Vertical
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad

    onWheel: (event) => {
        const row = wheel.parent
        if (Math.abs(event.angleDelta.x) > Math.abs(event.angleDelta.y))
            return
        const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * step
        const first = row.originX
        const last = row.originX + row.contentWidth - row.width
        row.contentX = Math.max(first, Math.min(last, row.contentX - delta))
    }
}
