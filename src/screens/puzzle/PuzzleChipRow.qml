import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The chips of the current aspect in a row that scrolls sideways. Left and
// Right walk along it, Return places the chip that has the focus.
FocusScope {
    id: rowScope
    objectName: "chipRowScope"

    required property PuzzleState puzzleState
    required property real hc
    required property real wc
    required property real minTouch
    // What follows the pointer while a chip is dragged.
    required property Item dragImage

    readonly property bool desktop: Layout.desktop
    readonly property alias list: chipRow
    property int currentIndex: 0
    // A chip picked up by a long press stops the row from scrolling.
    property bool chipArmed: false
    readonly property real chipHeight: probe.height
    readonly property real space: desktop ? 0.0075 * hc : 3

    function restart() {
        scrollAnimation.stop()
        chipRow.contentX = chipRow.originX
        currentIndex = 0
    }
    function focusChip(index) {
        if (index < 0 || index >= chips.count)
            return
        currentIndex = index
        // A row just filled is placed only before the next frame; a key
        // pressed earlier must see its places.
        chipLine.forceLayout()
        const item = chips.itemAt(index)
        scrollAnimation.stop()
        if (item.x < chipRow.contentX)
            chipRow.contentX = item.x
        else if (item.x + item.width > chipRow.contentX + chipRow.width)
            chipRow.contentX = item.x + item.width - chipRow.width
    }
    function scrollTo(offset) {
        scrollAnimation.stop()
        scrollAnimation.to = offset
        scrollAnimation.start()
    }
    function scrollLeft() { scrollTo(puzzleState.arrowLeft(chipRow.contentX, chipRow.minOffset, wc)) }
    function scrollRight() { scrollTo(puzzleState.arrowRight(chipRow.contentX, chipRow.maxOffset, wc)) }

    height: desktop ? 0.09 * hc : Math.max(minTouch, chipHeight)
    activeFocusOnTab: true

    Accessible.role: Accessible.List
    Accessible.name: puzzleState.aspectLabel
    Keys.onLeftPressed: focusChip(currentIndex - 1)
    Keys.onRightPressed: focusChip(currentIndex + 1)
    Keys.onReturnPressed: puzzleState.placeChip(currentIndex)
    Keys.onEnterPressed: puzzleState.placeChip(currentIndex)
    Keys.onSpacePressed: puzzleState.placeChip(currentIndex)

    // The height of one chip, for the strip.
    PuzzleChoiceChip {
        id: probe
        hc: rowScope.hc
        visible: false
        text: "Ag"
    }

    Flickable {
        id: chipRow
        objectName: "chipRow"
        anchors.fill: parent
        contentWidth: chipLine.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: !rowScope.chipArmed
        readonly property real minOffset: originX
        readonly property real maxOffset: Math.max(originX, originX + contentWidth - width)

        HorizontalWheel {}

        ScrollBar.horizontal: PuzzleChipScrollBar {
            list: chipRow
            hc: rowScope.hc
        }

        Row {
            id: chipLine
            height: chipRow.height - (rowScope.desktop ? 0.012 * rowScope.hc : 0)

            Repeater {
                id: chips
                model: rowScope.puzzleState.chips

                PuzzleChipCell {
                    height: chipLine.height
                    focus: index === rowScope.currentIndex
                    hc: rowScope.hc
                    minTouch: rowScope.minTouch
                    space: rowScope.space
                    aspect: rowScope.puzzleState.aspect
                    dragImage: rowScope.dragImage
                    onTapped: {
                        rowScope.currentIndex = index
                        rowScope.puzzleState.placeChip(index)
                    }
                    onPlaceAsked: rowScope.puzzleState.placeChip(index)
                    onArmedChanged: rowScope.chipArmed = armed
                }
            }
        }
    }
    NumberAnimation {
        id: scrollAnimation
        target: chipRow
        property: "contentX"
        duration: 500
        // 1 - (1 - t)^2: fast at first, slowing towards the end.
        easing.type: Easing.OutQuad
    }
}
