import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The start page: the title, two paragraphs, the row of the 27 letter cards
// and the button on to the training levels. A tap on a card opens its full
// view, which the card flies into and back out of.
FocusScope {
    id: page
    objectName: "WelcomeScreen"

    readonly property bool desktop: Layout.desktop
    // Texts and gaps stop growing at 750; the cards keep growing with the height.
    readonly property real hc: Math.min(height, 750)
    readonly property real windowHeight: Window.height
    readonly property real windowWidth: Window.width
    readonly property real cardSide: desktop ? 0.2 * height : 80
    // Texts keep clear of the window's sides: at least the card row's 6,
    // more on wide windows.
    readonly property real textMargin: Math.max(6, 0.04 * windowWidth)
    readonly property var cardImageNames: welcome.cardImageNames
    // Cards are decoded at the size shown (in steps, so a resize rarely
    // decodes again), not at the pictures' own size.
    readonly property int cardDecodeSide: Math.ceil(cardSide * Screen.devicePixelRatio / 32) * 32
    readonly property alias cardRow: cardRow
    readonly property alias welcomeState: welcome
    readonly property alias nextButton: nextButton
    readonly property alias todayPart: todayPart
    readonly property alias todayState: todayState
    // The card whose full view is open: it leaves its place in the row while
    // it is shown in the middle of the page.
    property string flyingCard: ""
    // The picture of this page the card flies over; kept here, since the
    // page that shows it only gets its address.
    property var backdropGrab: null

    // The place of a card in the window, or null when it is not built.
    function cardRect(name) {
        const item = cardRow.itemAtIndex(cardImageNames.indexOf(name))
        if (!item || !item.picture)
            return null
        return item.picture.mapToItem(null, 0, 0, item.picture.width, item.picture.height)
    }

    function openCard(name) {
        const stack = page.StackView.view
        if (!stack || stack.currentItem !== page || stack.busy || flyingCard !== "")
            return
        flyingCard = name
        const push = function(grab) {
            page.backdropGrab = grab || null
            if (stack.currentItem !== page)
                return
            const origin = cardRect(name)
            stack.openScreen("WelcomeScreenCardDetail", {
                cardImageName: name,
                backdrop: grab ? grab.url : "",
                originRect: origin,
                findOrigin: function() { return page.cardRect(name) }
            }, StackView.Immediate)
        }
        // A picture of this page without the card lets the card fly over it.
        if (!page.grabToImage(push))
            push(null)
    }

    function openOverview() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("TrainingLevelsOverview", {})
    }

    // Keeps an item reached by the keyboard on screen.
    function reveal(item) {
        const r = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        if (r.y < list.contentY)
            list.contentY = Math.max(0, r.y)
        else if (r.y + r.height > list.contentY + list.height)
            list.contentY = Math.min(list.contentHeight - list.height, r.y + r.height - list.height)
    }

    function openToday() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("CardBoxScreen", todayState.roundProperties())
    }

    function openProgress() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("ProgressScreen", {})
    }

    StackView.onActivated: {
        flyingCard = ""
        backdropGrab = null
        // Back from a round: the count has changed. Never before the first frame.
        if (welcome.shown)
            todayState.refresh()
    }

    TodayState {
        id: todayState
    }

    WelcomeScreenState {
        id: welcome
        window: page.Window.window
        // The button's page is made ready while the learner reads this one.
        // Not rehearsed on phones: there its start copies the documents.
        onShownChanged: {
            if (shown)
                todayState.refresh()
            const stack = page.StackView.view
            if (shown && stack && typeof stack.prepareScreen === "function")
                stack.prepareScreen("TrainingLevelsOverview", page.desktop)
        }
    }

    Background {
        anchors.fill: parent
        wanted: welcome.shown
    }

    Flickable {
        id: list
        objectName: "welcomeList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: list.width

            WelcomeIntro {
                width: parent.width
                welcome: page.welcomeState
                hc: page.hc
                textMargin: page.textMargin
            }
            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }
            WelcomeCardRow {
                id: cardRow
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0, page.windowWidth - 12)
                height: page.cardSide
                welcome: page.welcomeState
                cardImageNames: page.cardImageNames
                cardSide: page.cardSide
                cardDecodeSide: page.cardDecodeSide
                flyingCard: page.flyingCard
                onActiveFocusChanged: if (activeFocus) page.reveal(cardRow)
                onCardOpened: (name) => page.openCard(name)
            }
            Item {
                width: 1
                height: (page.desktop ? 0.075 * page.hc : 30) + (todayPart.visible ? todayPart.height + 8 : 0)
            }
        }
    }

    CourseButton {
        id: nextButton
        objectName: "welcomeNextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: todayPart.visible ? todayPart.top : parent.bottom
        anchors.bottomMargin: todayPart.visible ? 8 : 16
        z: 2
        text: welcome.buttonLabel
        height: page.desktop ? 0.06 * page.windowHeight : 20
        fontSize: page.desktop ? 0.045 * page.windowHeight : 18
        borderWidth: page.desktop ? 0.0025 * page.windowHeight : 0.5
        topPadding: 0
        bottomPadding: 0
        leftPadding: page.desktop ? 0.03 * page.windowHeight : 16
        rightPadding: leftPadding
        onClicked: page.openOverview()
    }

    WelcomeToday {
        id: todayPart
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        z: 2
        today: todayState
        desktop: page.desktop
        windowHeight: page.windowHeight
        onPractise: page.openToday()
        onShowProgress: page.openProgress()
    }
}
