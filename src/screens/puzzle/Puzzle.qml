import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The puzzle of one letter: the chips of the current aspect in a scrolling
// row, the frame they are dragged into, the trash can for wrong values, the
// arrows, the next button and the closing dialog. Chips are placed by drag,
// by tap or from the keyboard; all three end in the same judging.
Item {
    id: page
    objectName: "puzzlePage"

    required property string letter

    readonly property bool desktop: Layout.desktop
    readonly property real hc: height
    readonly property real wc: width
    readonly property real sc: Window.height > 0 ? Window.height : height
    readonly property bool landscape: width > height
    // The mobile layout held sideways puts the frame beside the chips.
    readonly property bool halves: !desktop && landscape
    readonly property real minTouch: desktop ? 24 : 44
    readonly property alias puzzleState: puzzle
    readonly property alias chipRow: chipRow
    readonly property alias frame: frameLoader.item
    readonly property alias trashCan: trashCan
    readonly property alias nextButton: nextButton
    readonly property alias feedbackDialog: feedback
    readonly property alias dragImage: dragImage

    function close() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }

    // A choice chip, sized for the layout mode.
    component ChoiceChip: PuzzleChip {
        property real hc
        fontSize: Layout.desktop ? 0.035 * hc : 14
        hPad: Layout.desktop ? 0.015 * hc : 4
        vPad: Layout.desktop ? 0.004 * hc : 0
        radius: Layout.desktop ? 0.15 * hc : 30
        outline: Layout.desktop ? 0.0025 * hc : 1
    }

    // An arrow picture in a white circle; its touch area is never smaller
    // than a finger.
    component ArrowButton: AbstractButton {
        id: arrow
        property real hc
        property url source
        readonly property real side: Layout.desktop ? 0.065 * hc : 30
        width: Math.max(side, Layout.desktop ? 24 : 44)
        height: width
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        contentItem: Item {}
        background: Rectangle {
            anchors.centerIn: parent
            width: arrow.side
            height: arrow.side
            radius: width / 2
            color: arrow.down ? "#40ffffff" : "transparent"
            border.color: "white"
            border.width: (Layout.desktop ? 0.0025 * arrow.hc : 1) + (arrow.visualFocus ? 2 : 0)
            Image {
                anchors.fill: parent
                source: arrow.source
                fillMode: Image.Stretch
            }
        }
    }

    PuzzleState {
        id: puzzle
        letter: page.letter
        onScrollToStart: rowScope.restart()
        onFeedbackDialogRequested: feedback.open()
        onCloseRequested: page.close()
    }
    Component.onCompleted: puzzle.start()

    LoadingView {
        anchors.fill: parent
        visible: !puzzle.loaded && puzzle.failure === ""
    }

    // The master could not be built: say so and offer the way back.
    Item {
        objectName: "puzzleFailure"
        anchors.fill: parent
        visible: puzzle.failure !== ""

        Background {
            anchors.fill: parent
        }
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, page.desktop ? 0.9 * page.hc : 340)
            spacing: page.desktop ? 0.03 * page.hc : 16

            Text {
                width: parent.width
                text: "Das Puzzle zu „" + page.letter + "“ kann nicht geladen werden."
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.045 * page.hc : 18
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Text {
                width: parent.width
                text: puzzle.failure
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.03 * page.hc : 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            CourseButton {
                objectName: "failureBackButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Zurück zur Auswahl"
                fontSize: page.desktop ? 0.035 * page.sc : 16
                onClicked: page.close()
            }
        }
        BackButton {
            enabled: parent.visible
        }
    }

    Item {
        id: content
        objectName: "puzzleContent"
        anchors.fill: parent
        visible: puzzle.loaded

        Background {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            // Room below for the back and next buttons; held sideways they
            // sit below the two halves anyway.
            contentHeight: arrangement.height + (page.halves ? 0 : page.desktop ? 0.12 * page.hc : 64)
            interactive: contentHeight > height + 1 && !rowScope.chipArmed
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: arrangement
                columns: page.halves ? 2 : 1

                // The letter, the instruction, the aspect, its chips and the arrows.
                Column {
                    id: upper
                    width: page.halves ? page.wc - lower.width : page.wc

                    Item { width: 1; height: page.desktop ? 0.01 * page.hc : 30 }
                    Text {
                        objectName: "puzzleLetter"
                        width: parent.width
                        text: page.letter
                        color: Theme.text
                        font.family: Theme.ezra
                        font.pixelSize: page.desktop ? 0.115 * page.hc : 46
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.role: Accessible.Heading
                        Accessible.name: "Buchstabe " + page.letter
                    }
                    Text {
                        objectName: "headText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 32
                        text: puzzle.headText
                        color: Theme.text
                        font.family: Theme.crayon
                        font.pixelSize: page.desktop ? 0.035 * page.hc : 14
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item { width: 1; height: page.desktop ? 0.01 * page.hc : 20 }
                    Text {
                        objectName: "aspectLabel"
                        width: parent.width
                        text: puzzle.aspectLabel
                        color: Theme.text
                        font.family: Theme.crayon
                        font.pixelSize: page.desktop ? 0.045 * page.hc : 18
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.role: Accessible.Heading
                        Accessible.name: "Aspekt " + text
                    }
                    Item { width: 1; height: page.desktop ? 0.01 * page.hc : 5 }

                    // The chip row. Left and Right walk along it, Return places
                    // the chip that has the focus.
                    FocusScope {
                        id: rowScope
                        objectName: "chipRowScope"
                        width: parent.width
                        height: page.desktop ? 0.09 * page.hc : Math.max(page.minTouch, chipHeight)
                        activeFocusOnTab: true

                        property int currentIndex: 0
                        // A chip picked up by a long press stops the row from scrolling.
                        property bool chipArmed: false
                        readonly property real chipHeight: probe.height
                        readonly property real space: page.desktop ? 0.0075 * page.hc : 3

                        function restart() {
                            scrollAnimation.stop()
                            chipRow.contentX = chipRow.originX
                            currentIndex = 0
                        }
                        function focusChip(index) {
                            if (index < 0 || index >= chips.count)
                                return
                            currentIndex = index
                            // A row just filled is placed only before the next
                            // frame; a key pressed earlier must see its places.
                            chipLine.forceLayout()
                            const item = chips.itemAt(index)
                            scrollAnimation.stop()
                            if (item.x < chipRow.contentX)
                                chipRow.contentX = item.x
                            else if (item.x + item.width > chipRow.contentX + chipRow.width)
                                chipRow.contentX = item.x + item.width - chipRow.width
                        }

                        Accessible.role: Accessible.List
                        Accessible.name: puzzle.aspectLabel
                        Keys.onLeftPressed: focusChip(currentIndex - 1)
                        Keys.onRightPressed: focusChip(currentIndex + 1)
                        Keys.onReturnPressed: puzzle.placeChip(currentIndex)
                        Keys.onEnterPressed: puzzle.placeChip(currentIndex)
                        Keys.onSpacePressed: puzzle.placeChip(currentIndex)

                        // The height of one chip, for the strip.
                        ChoiceChip {
                            id: probe
                            hc: page.hc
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

                            ScrollBar.horizontal: ScrollBar {
                                objectName: "chipScrollBar"
                                visible: page.desktop
                                policy: ScrollBar.AlwaysOn
                                padding: 0
                                minimumSize: chipRow.width > 0 ? Math.min(1, 18 / chipRow.width) : 0
                                contentItem: Rectangle {
                                    implicitHeight: 0.012 * page.hc
                                    radius: 15
                                    color: "white"
                                    // Nothing to scroll, nothing to show.
                                    visible: chipRow.maxOffset > chipRow.minOffset
                                }
                                background: Item {}
                            }

                            Row {
                                id: chipLine
                                height: chipRow.height - (page.desktop ? 0.012 * page.hc : 0)

                                Repeater {
                                    id: chips
                                    model: puzzle.chips

                                    Item {
                                        id: cell
                                        required property string modelData
                                        required property int index
                                        readonly property string text: modelData
                                        readonly property alias chip: chip
                                        property bool armed: false

                                        objectName: "choiceChip"
                                        width: Math.max(chip.width, page.minTouch) + 2 * rowScope.space
                                        height: chipLine.height
                                        focus: index === rowScope.currentIndex

                                        Accessible.role: Accessible.Button
                                        Accessible.name: modelData
                                        Accessible.onPressAction: puzzle.placeChip(index)

                                        ChoiceChip {
                                            id: chip
                                            hc: page.hc
                                            anchors.centerIn: parent
                                            text: cell.modelData
                                            border.width: cell.activeFocus ? outline + 2 : outline
                                        }

                                        TapHandler {
                                            id: tap
                                            longPressThreshold: 0.5
                                            onTapped: {
                                                rowScope.currentIndex = cell.index
                                                puzzle.placeChip(cell.index)
                                            }
                                            onLongPressed: if (!page.desktop) {
                                                cell.armed = true
                                                rowScope.chipArmed = true
                                            }
                                            onPressedChanged: if (!pressed && !drag.active) cell.disarm()
                                        }
                                        DragHandler {
                                            id: drag
                                            target: null
                                            // Mobile: only after the long press, so a swipe scrolls the row.
                                            dragThreshold: page.desktop ? Qt.styleHints.startDragDistance
                                                                        : (cell.armed ? 1 : 10000)
                                            grabPermissions: PointerHandler.CanTakeOverFromAnything
                                            onActiveChanged: {
                                                if (active) {
                                                    dragImage.begin(chip, "chip", cell.modelData, puzzle.aspect,
                                                                    centroid.scenePressPosition)
                                                } else {
                                                    dragImage.finish()
                                                    cell.disarm()
                                                }
                                            }
                                            onCentroidChanged: if (active) dragImage.move(centroid.scenePosition)
                                        }
                                        function disarm() {
                                            armed = false
                                            rowScope.chipArmed = false
                                        }
                                        HoverHandler { cursorShape: Qt.OpenHandCursor }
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

                    Item { width: 1; height: page.desktop ? 0.02 * page.hc : 10 }

                    Item {
                        width: parent.width
                        height: Math.max(arrowLeft.height, page.minTouch)
                        ArrowButton {
                            id: arrowLeft
                            objectName: "arrowLeft"
                            hc: page.hc
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            source: Assets.url("pics/puzzle/arrowleft.png")
                            Accessible.name: "Nach links blättern"
                            onClicked: {
                                scrollAnimation.stop()
                                scrollAnimation.to = puzzle.arrowLeft(chipRow.contentX, chipRow.minOffset, page.wc)
                                scrollAnimation.start()
                            }
                        }
                        ArrowButton {
                            objectName: "arrowRight"
                            hc: page.hc
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: Assets.url("pics/puzzle/arrowright.png")
                            Accessible.name: "Nach rechts blättern"
                            onClicked: {
                                scrollAnimation.stop()
                                scrollAnimation.to = puzzle.arrowRight(chipRow.contentX, chipRow.maxOffset, page.wc)
                                scrollAnimation.start()
                            }
                        }
                    }
                }

                // The frame and the trash can: below each other on a phone,
                // side by side on the desktop.
                Column {
                    id: lower
                    // Held sideways, the frame's half widens where the frame
                    // is wider than half the window, so the arrows keep clear.
                    width: page.halves ? Math.max(page.wc / 2, lowerGrid.width + 12) : page.wc

                    Item { width: 1; height: page.desktop ? 0 : (page.halves ? 40 : 10) }
                    Grid {
                        id: lowerGrid
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: page.desktop ? 2 : 1
                        columnSpacing: 0.1 * page.hc
                        rowSpacing: page.halves ? 10 : 20
                        horizontalItemAlignment: Grid.AlignHCenter
                        verticalItemAlignment: Grid.AlignVCenter

                        // Made only once the frame's state exists; it may be
                        // rebuilt, the slots live in that state.
                        Loader {
                            id: frameLoader
                            active: puzzle.dragTargets !== null
                            sourceComponent: PuzzleDragTargets {
                                targets: puzzle.dragTargets
                                hc: page.hc
                                dragController: dragImage
                            }
                        }

                        Image {
                            id: trashCan
                            objectName: "trashCan"
                            width: page.desktop ? 0.15 * page.hc : 60
                            height: width
                            source: Assets.url("pics/puzzle/trashcan.png")
                            fillMode: Image.PreserveAspectFit
                            Accessible.role: Accessible.Graphic
                            Accessible.name: "Papierkorb"

                            // Takes wrong values out of the frame, nothing else.
                            DropArea {
                                objectName: "trashDropArea"
                                anchors.fill: parent
                                keys: ["wrong"]
                                onDropped: (drop) => {
                                    if (puzzle.dragTargets.removeWrongValue(drop.source.payloadAspect))
                                        drop.accept(Qt.MoveAction)
                                }
                            }
                        }
                    }
                }
            }
        }

        BackButton {
            objectName: "backButton"
            enabled: content.visible
            arrowSize: page.desktop ? 0.045 * page.hc : 18
            anchors.leftMargin: page.desktop ? 0.05 * page.hc : 20
            anchors.bottomMargin: page.desktop ? 0.05 * page.hc : 20
        }

        Button {
            id: nextButton
            objectName: "nextButton"
            readonly property real visualHeight: page.desktop ? 0.06 * page.sc : 20
            readonly property color ink: enabled ? "white" : "#757575"
            // At the bottom right on an upright phone, else at the bottom
            // centre; on a desktop window where the content reaches down to
            // it there (an instruction on two lines), at the bottom right
            // beside the frame.
            readonly property bool atRight: page.desktop ? arrangement.height > y - 0.01 * page.hc
                                                         : !page.landscape

            text: puzzle.nextLabel
            enabled: puzzle.finished || puzzle.nextEnabled
            height: Math.max(visualHeight, page.minTouch)
            leftPadding: page.desktop ? 0.04 * page.sc : 24
            rightPadding: leftPadding
            topPadding: 0
            bottomPadding: 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: page.desktop ? 0.05 * page.hc : 20
            x: atRight ? parent.width - width - 20 : (parent.width - width) / 2
            focusPolicy: Qt.StrongFocus

            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: puzzle.pressNext()

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            contentItem: Text {
                text: nextButton.text
                color: nextButton.ink
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.035 * page.sc : 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                implicitWidth: 120
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: nextButton.visualHeight
                    radius: page.desktop ? 0.15 * page.sc : 30
                    color: nextButton.down ? "#40ffffff" : nextButton.hovered ? "#1affffff" : "transparent"
                    border.color: nextButton.ink
                    border.width: (page.desktop ? 0.0025 * page.sc : 0.5) + (nextButton.visualFocus ? 2 : 0)
                }
            }
        }
    }

    // What follows the pointer while a chip or a wrong value is dragged: the
    // same chip on grey. Its payload is what the drop targets test.
    PuzzleChip {
        id: dragImage
        objectName: "dragImage"
        visible: false
        z: 100
        fill: "#9E9E9E"

        property string payloadKind
        property string payloadText
        property string payloadAspect
        property point grabOffset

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
            const topLeft = source.mapToItem(page, 0, 0)
            const p = page.mapFromItem(null, scenePoint.x, scenePoint.y)
            grabOffset = Qt.point(p.x - topLeft.x, p.y - topLeft.y)
            x = topLeft.x
            y = topLeft.y
            visible = true
            Drag.active = true
        }
        function move(scenePoint) {
            const p = page.mapFromItem(null, scenePoint.x, scenePoint.y)
            x = p.x - grabOffset.x
            y = p.y - grabOffset.y
        }
        // Drops where the pointer is; whatever is refused just disappears
        // here and stays where it came from.
        function finish() {
            let taken = false
            if (Drag.active)
                taken = Drag.drop() !== Qt.IgnoreAction
            Drag.active = false
            visible = false
            return taken
        }
    }

    // _showFeedbackDialog: the closing dialog.
    Popup {
        id: feedback
        objectName: "feedbackDialog"
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        margins: page.desktop ? 0.025 * page.hc : 10
        padding: 0
        width: Math.min(page.desktop ? 0.75 * page.hc : 300, page.wc - 2 * margins)
        height: Math.min(dialogColumn.implicitHeight + 2 * panel.border.width, page.height - 2 * margins)
        background: Item {}

        contentItem: Rectangle {
            id: panel
            color: "white"
            border.color: "#449E00"
            border.width: page.desktop ? 0.0125 * page.hc : 5

            Flickable {
                anchors.fill: parent
                anchors.margins: panel.border.width
                contentWidth: width
                contentHeight: dialogColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Column {
                    id: dialogColumn
                    width: parent.width
                    readonly property color green: "#449E00"

                    Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: page.desktop ? 0.25 * page.hc : 100
                        height: width
                        source: Assets.url("pics/check_green.png")
                        fillMode: Image.PreserveAspectFit
                        Accessible.ignored: true
                    }
                    Item { width: 1; height: page.desktop ? 0.015 * page.hc : 6 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Item { width: page.desktop ? 0.025 * page.hc : 10; height: 1 }
                        Text {
                            objectName: "bravoText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Bravo"
                            color: dialogColumn.green
                            font.family: Theme.crayon
                            font.pixelSize: page.desktop ? 0.075 * page.hc : 30
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Item { width: page.desktop ? 0.015 * page.hc : 6; height: 1 }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: page.desktop ? 0.0875 * page.hc : 35
                            height: width
                            source: Assets.url("pics/smiley-green.png")
                            fillMode: Image.PreserveAspectFit
                            Accessible.ignored: true
                        }
                    }
                    Item { width: 1; height: page.desktop ? 0.01 * page.hc : 4 }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2 * (page.desktop ? 0.025 * page.hc : 10)
                        text: "Du hast alle Aspekte zu diesem Buchstaben richtig zugeordnet! Jetzt kannst Du das nächste hebräische Zeichen auswählen ..."
                        color: dialogColumn.green
                        font.family: Theme.crayon
                        font.pixelSize: page.desktop ? 0.04 * page.hc : 16
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item { width: 1; height: page.desktop ? 0.015 * page.hc : 6 }
                    Button {
                        id: closeButton
                        objectName: "closeDialogButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Schließen"
                        focus: true
                        implicitWidth: Math.max(page.desktop ? 0.25 * page.hc : 100, contentItem.implicitWidth + 32)
                        implicitHeight: Math.max(page.desktop ? 0.1 * page.hc : page.minTouch, contentItem.implicitHeight + 8)
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: clicked()
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: feedback.close()
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        contentItem: Text {
                            text: closeButton.text
                            color: "white"
                            font.family: Theme.crayon
                            font.pixelSize: page.desktop ? 0.04 * page.hc : 16
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            color: closeButton.down ? "#CC449E00" : "#99449E00"
                            border.color: "#449E00"
                            border.width: (page.desktop ? 0.005 * page.hc : 2) + (closeButton.visualFocus ? 2 : 0)
                            radius: page.desktop ? 0.15 * page.hc : 30
                        }
                    }
                    Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }
                }
            }
        }
    }
}
