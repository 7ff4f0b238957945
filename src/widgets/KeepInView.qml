import QtQuick

// Keeps an item in view in the list that scrolls it (the nearest Flickable
// above it) each time `active` turns true, e.g. when it takes the keyboard
// focus.
QtObject {
    required property Item item
    property bool active: false

    onActiveChanged: if (active) reveal()

    function reveal() {
        let flick = item.parent
        while (flick && !(flick instanceof Flickable))
            flick = flick.parent
        if (!flick)
            return
        const r = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height)
        if (r.y < flick.contentY)
            flick.contentY = Math.max(0, r.y - 8)
        else if (r.y + r.height > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height), r.y + r.height - flick.height + 8)
    }
}
