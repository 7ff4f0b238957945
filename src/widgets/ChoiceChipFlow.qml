import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The quiz look's choices: one chip per row of `model` (roles title, hebrew,
// selected, fill, verdict), in rows that wrap and are centred. A tap or the
// keys emit picked(index); the state decides whether it counts. Arrows walk
// the chips; Return, Enter and Space pick the focused one, which a scrolling
// page keeps in view.
Item {
    id: flow
    objectName: "choiceFlow"

    property alias model: chips.model
    property bool desktop: Layout.desktop
    property real h: 600
    // A pick is possible now: the hand pointer shows.
    property bool pickable: true

    signal picked(int index)
    // A key picked: the page may move the focus on.
    signal pickedByKey(int index)

    readonly property int count: chips.count
    readonly property real spacing: desktop ? h * 0.012 : 8
    readonly property real rowSpacing: 5
    property real laidHeight: 0
    height: laidHeight

    function chipFocused() {
        for (let i = 0; i < chips.count; ++i)
            if (chips.itemAt(i) && chips.itemAt(i).activeFocus)
                return true
        return false
    }

    function focusChip(index) {
        const chip = chips.itemAt(Math.max(0, Math.min(chips.count - 1, index)))
        if (chip)
            chip.forceActiveFocus(Qt.TabFocusReason)
    }

    // Runs at once on every change, so a tap right after a new card finds
    // each chip where it is seen.
    function layout() {
        const rows = []
        let row = []
        let used = 0
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i)
            if (!chip)
                continue
            if (row.length > 0 && used + spacing + chip.width > width) {
                rows.push({ chips: row, width: used })
                row = []
                used = 0
            }
            used += (row.length > 0 ? spacing : 0) + chip.width
            row.push(chip)
        }
        if (row.length > 0)
            rows.push({ chips: row, width: used })
        let y = 0
        for (const r of rows) {
            let x = (width - r.width) / 2
            let rowHeight = 0
            for (const chip of r.chips)
                rowHeight = Math.max(rowHeight, chip.height)
            for (const chip of r.chips) {
                chip.x = Math.round(x)
                chip.y = Math.round(y + (rowHeight - chip.height) / 2)
                x += chip.width + spacing
            }
            y += rowHeight + rowSpacing
        }
        laidHeight = rows.length > 0 ? y - rowSpacing : 0
    }
    onWidthChanged: layout()

    Repeater {
        id: chips
        onItemAdded: flow.layout()
        onItemRemoved: flow.layout()

        delegate: ChoiceChip {
            id: chip
            desktop: flow.desktop
            h: flow.h
            maxWidth: flow.width
            count: chips.count
            pickable: flow.pickable
            onWidthChanged: flow.layout()
            onHeightChanged: flow.layout()
            onClicked: flow.picked(index)
            onKeyPick: { flow.picked(index); flow.pickedByKey(index) }
            onStep: (by) => flow.focusChip(index + by)
            KeepInView { item: chip; active: chip.activeFocus }
        }
    }
}
