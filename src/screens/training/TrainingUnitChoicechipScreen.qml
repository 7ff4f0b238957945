import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The quiz page of one training unit. Everything it shows and every decision
// comes from TrainingUnitChoicechipScreenState; this file lays out and binds.
// Keys: 1-9 pick the choice at that place, arrows and Tab walk the choices,
// Return or Space picks the focused one or presses "Weiter", Escape leaves.
FocusScope {
    id: page
    objectName: "TrainingUnitChoicechipScreen"

    required property var gameModel
    required property string title
    required property color color
    // The result is graded for the exam list's length, not for 48 units.
    property bool scaledGrading: false

    readonly property alias unitState: unit
    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    // Texts keep clear of the window's sides, whatever task is drawn.
    readonly property real textMargin: Math.max(6, 0.04 * width)
    readonly property var bloc: ExamUnitProvider.bloc
    // Set by the first key a learner uses; the focus is then kept visible.
    property bool keyboardUser: false

    Accessible.role: Accessible.Pane
    Accessible.name: page.title

    TrainingUnitChoicechipScreenState {
        id: unit
        gameModel: page.gameModel
        bloc: page.bloc
        scaledGrading: page.scaledGrading
        onChanged: page.followFocus()
    }
    Component.onCompleted: unit.open()

    function close() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }

    // Where the keyboard focus goes when the view changes under it.
    function followFocus() {
        if (page.StackView.view && page.StackView.status !== StackView.Active)
            return
        if (!page.activeFocus)
            page.forceActiveFocus()
        if (unit.view === TrainingUnitChoicechipScreenState.Result)
            backToOverview.forceActiveFocus(page.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else if (unit.pickable && !chipFocused() && page.keyboardUser)
            focusChip(0)
    }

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

    function pickByKey(index) {
        unit.pick(index)
        if (unit.hasSelected)
            weiter.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onPressed: (event) => {
        const view = unit.view
        if (event.key === Qt.Key_Escape && !back.visible) {
            // No back button while generating or on the result: leave all the same.
            page.close()
            event.accepted = true
            return
        }
        if (view === TrainingUnitChoicechipScreenState.Result) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                page.close()
                event.accepted = true
            }
            return
        }
        if (view !== TrainingUnitChoicechipScreenState.Quiz)
            return
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            page.keyboardUser = true
            page.pickByKey(event.key - Qt.Key_1)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            page.keyboardUser = true
            if (unit.weiterBtnEnable)
                unit.weiter()
            event.accepted = true
        } else if (!unit.hasSelected && (event.key === Qt.Key_Right || event.key === Qt.Key_Down
                                         || event.key === Qt.Key_Left || event.key === Qt.Key_Up)) {
            page.keyboardUser = true
            page.focusChip(0)
            event.accepted = true
        }
    }

    Background {
        anchors.fill: parent
        visible: !loading.visible
    }

    // ---- loading view (generating, or waiting for a unit) -----------------
    LoadingView {
        id: loading
        anchors.fill: parent
        // While generating the page has no back button of its own.
        backButtonShown: !back.visible
        visible: unit.view === TrainingUnitChoicechipScreenState.Loading
                 || unit.view === TrainingUnitChoicechipScreenState.Waiting
    }

    // ---- quiz view ----------------------------------------------------------
    Flickable {
        id: quiz
        objectName: "quizView"
        anchors.fill: parent
        visible: unit.view === TrainingUnitChoicechipScreenState.Quiz
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: quiz.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        function ensureVisible(item) {
            const y = item.mapToItem(column, 0, 0).y
            if (y < contentY)
                contentY = Math.max(0, y - 8)
            else if (y + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, y + item.height - height + 8)
        }

        Column {
            id: column
            width: quiz.width
            // Keeps the last line clear of the progress text and the back button.
            bottomPadding: page.desktop ? page.h * 0.16 : 64

            Item { width: 1; height: page.desktop ? page.h * 0.02 : 10 }
            Text {
                objectName: "unitTitle"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: page.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Hebrew tasks follow the title directly.
            Item { width: 1; height: unit.taskIsHebrew ? 0 : 10 }
            Text {
                id: task
                objectName: "taskText"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: unit.task
                color: page.color
                font.family: unit.taskIsHebrew ? Theme.ezra : Theme.crayon
                font.bold: true
                font.pixelSize: unit.taskIsHebrew ? (page.desktop ? page.h * 0.125 : 50)
                                                  : (page.desktop ? page.h * 0.075 : 30)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: "Aufgabe: " + unit.task
                                 + (unit.additionalTasks.length > 0 ? ", dazu " + unit.additionalTasks : "")
            }
            Text {
                objectName: "additionalTasks"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: ReadingOrder.inOrder(unit.additionalTasks)
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.h * 0.05 : 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.ignored: true // part of the task's name
            }
            Item { width: 1; height: page.desktop ? page.h * 0.03 : 12 }

            // choiceList: the chips in rows that wrap, each row centred.
            Item {
                id: flow
                objectName: "choiceFlow"
                x: page.desktop ? page.width * 0.05 : 10
                width: parent.width - 2 * x
                height: laidHeight
                property real laidHeight: 0
                readonly property real spacing: page.desktop ? page.h * 0.012 : 8
                readonly property real rowSpacing: 5

                // Runs at once on every change, so a tap right after a new unit
                // finds each chip where it is seen.
                function layout() {
                    const rows = []
                    let row = []
                    let used = 0
                    for (let i = 0; i < chips.count; ++i) {
                        const chip = chips.itemAt(i)
                        if (!chip)
                            continue
                        const extra = row.length > 0 ? spacing : 0
                        if (row.length > 0 && used + extra + chip.width > width) {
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
                    model: unit.choices
                    onItemAdded: flow.layout()
                    onItemRemoved: flow.layout()

                    delegate: AbstractButton {
                        id: chip
                        objectName: "choiceChip"
                        required property int index
                        required property string title
                        required property bool hebrew
                        required property bool selected
                        required property color fill
                        required property string verdict

                        readonly property real fontSize: hebrew ? (page.desktop ? page.h * 0.075 : 30)
                                                                : (page.desktop ? page.h * 0.045 : 16)
                        // Rounded up: a label laid out in exactly its own
                        // width can break onto a second line.
                        width: Math.min(Math.ceil(implicitWidth), flow.width)
                        containmentMask: TouchArea { control: chip }
                        leftPadding: fontSize * 0.7
                        rightPadding: fontSize * 0.7
                        topPadding: hebrew ? fontSize * 0.1 : fontSize * 0.3
                        bottomPadding: hebrew ? fontSize * 0.1 : fontSize * 0.3
                        // A tap does not take the focus: the keys stay with the page.
                        focusPolicy: Qt.TabFocus
                        // Also after a pick: Tab then reads out each choice's verdict.
                        activeFocusOnTab: true
                        onWidthChanged: flow.layout()
                        onHeightChanged: flow.layout()
                        onActiveFocusChanged: if (activeFocus) quiz.ensureVisible(chip)

                        // A tap picks; once picked, the state ignores every tap.
                        onClicked: unit.pick(index)
                        Keys.onReturnPressed: page.pickByKey(index)
                        Keys.onEnterPressed: page.pickByKey(index)
                        Keys.onSpacePressed: page.pickByKey(index)
                        Keys.onRightPressed: page.focusChip(index + 1)
                        Keys.onDownPressed: page.focusChip(index + 1)
                        Keys.onLeftPressed: page.focusChip(index - 1)
                        Keys.onUpPressed: page.focusChip(index - 1)

                        Accessible.role: Accessible.Button
                        Accessible.name: title
                        Accessible.description: verdict.length > 0 ? verdict
                                                                   : "Auswahl " + (index + 1) + " von " + chips.count
                        Accessible.onPressAction: unit.pick(index)

                        HoverHandler { cursorShape: unit.pickable ? Qt.PointingHandCursor : Qt.ArrowCursor }

                        contentItem: Text {
                            text: chip.title
                            color: Theme.text
                            font.family: chip.hebrew ? Theme.ezra : Theme.crayon
                            font.pixelSize: chip.fontSize
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                        }
                        background: Rectangle {
                            radius: Math.min(height / 2, page.desktop ? page.h * 0.04 : 16)
                            color: chip.fill
                            // The pick keeps a stronger outline, so it reads without its colour.
                            border.color: "white"
                            border.width: chip.selected ? 3 : 1
                            Rectangle {
                                // Keyboard focus: a second ring outside the outline.
                                anchors.fill: parent
                                anchors.margins: -4
                                radius: parent.radius + 4
                                color: "transparent"
                                border.color: "white"
                                border.width: 2
                                visible: chip.visualFocus
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: page.desktop ? page.h * 0.04 : 20 }
            Button {
                id: weiter
                objectName: "weiterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                containmentMask: TouchArea { control: weiter }
                text: "Weiter"
                enabled: unit.weiterBtnEnable
                focusPolicy: Qt.StrongFocus
                readonly property color tone: enabled ? "#FFFFFF" : "#757575"
                leftPadding: page.desktop ? page.h * 0.04 : 20
                rightPadding: leftPadding
                topPadding: page.desktop ? page.h * 0.012 : 6
                bottomPadding: topPadding
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: unit.weiter()
                Keys.onReturnPressed: unit.weiter()
                Keys.onEnterPressed: unit.weiter()
                onClicked: unit.weiter()
                HoverHandler { cursorShape: weiter.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
                contentItem: Text {
                    text: weiter.text
                    color: weiter.tone
                    font.family: Theme.crayon
                    font.pixelSize: page.desktop ? page.h * 0.045 : 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: weiter.down ? "#40ffffff" : weiter.hovered ? "#1affffff" : "transparent"
                    border.color: weiter.tone
                    border.width: weiter.visualFocus ? 3 : 1
                }
            }
        }
    }

    // The learner's verdict for a screen reader, after each pick.
    Item {
        objectName: "verdictStatus"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: unit.verdictText
        Accessible.ignored: unit.verdictText.length === 0
    }

    Text {
        id: progress
        objectName: "progressText"
        visible: quiz.visible
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: page.desktop ? page.h * 0.02 : 10
        anchors.bottomMargin: page.desktop ? page.h * 0.02 : 10
        text: unit.progressText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: page.desktop ? page.h * 0.035 : 14
        horizontalAlignment: Text.AlignRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text.split("\n").join(", ")
    }

    // ---- result view ----------------------------------------------------------
    Column {
        id: result
        objectName: "resultView"
        visible: unit.view === TrainingUnitChoicechipScreenState.Result
        anchors.centerIn: parent
        width: parent.width
        spacing: page.desktop ? page.h * 0.03 : 16

        Text {
            objectName: "resultText"
            width: parent.width
            text: unit.resultText
            color: Theme.text
            font.family: Theme.crayon
            font.bold: true
            font.pixelSize: page.desktop ? page.h * 0.06 : 24
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text.replace("\n", " ")
        }
        Image {
            objectName: "feedbackPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            source: result.visible ? unit.feedbackPictureUrl : ""
            // 4:3 pictures: as large as the height allows, never wider than the page.
            height: Math.min(page.desktop ? page.h * 0.5 : 260, (page.width - 20) * 0.75,
                             page.height * (page.desktop ? 0.5 : 0.45))
            width: height * 4 / 3
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.ignored: true
        }
        CourseButton {
            id: backToOverview
            objectName: "backToOverview"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zurück zur Übersicht"
            fontSize: page.desktop ? page.h * 0.045 : 16
            leftPadding: page.desktop ? page.h * 0.04 : 20
            rightPadding: leftPadding
            topPadding: page.desktop ? page.h * 0.012 : 6
            bottomPadding: topPadding
            onClicked: page.close()
        }
    }

    // ---- a unit that cannot run: the reason and a way back -----------------------
    Column {
        id: message
        objectName: "messageView"
        readonly property bool failed: unit.view === TrainingUnitChoicechipScreenState.Failed
        visible: failed || unit.view === TrainingUnitChoicechipScreenState.Empty
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, page.desktop ? page.h * 1.2 : 600)
        spacing: page.desktop ? page.h * 0.03 : 16

        Text {
            objectName: "messageText"
            width: parent.width
            text: message.failed ? "Die Buchstabendaten konnten nicht gelesen werden."
                                 : "Diese Übungseinheit enthält keine Aufgaben."
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: page.desktop ? page.h * 0.05 : 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Text {
            objectName: "errorDetail"
            width: parent.width
            visible: message.failed
            text: unit.errorText
            color: Theme.text
            opacity: 0.8
            font.pixelSize: page.desktop ? page.h * 0.022 : 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CourseButton {
            objectName: "messageBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zurück zur Übersicht"
            fontSize: page.desktop ? page.h * 0.045 : 16
            leftPadding: page.desktop ? page.h * 0.04 : 20
            rightPadding: leftPadding
            onClicked: page.close()
        }
    }

    BackButton {
        id: back
        objectName: "backButton"
        visible: unit.backButtonShown
    }
}
