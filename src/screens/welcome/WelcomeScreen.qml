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
    readonly property alias nextButton: nextButton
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

    StackView.onActivated: {
        flyingCard = ""
        backdropGrab = null
    }

    WelcomeScreenState {
        id: welcome
        window: page.Window.window
    }

    Background {
        anchors.fill: parent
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

            Item { width: 1; height: page.desktop ? 0.01 * page.hc : 8 }
            Text {
                objectName: "welcomeTitle"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: welcome.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.08 * page.hc : 34
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: page.desktop ? 0.015 * page.hc : 6 }
            Text {
                objectName: "welcomeFirstParagraph"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: welcome.firstParagraph
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.04 * page.hc : 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }
            Text {
                objectName: "welcomeSecondParagraph"
                x: page.textMargin
                width: parent.width - 2 * page.textMargin
                text: welcome.secondParagraph
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.04 * page.hc : 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }

            // The cards are built as they come into view; the row follows a
            // mouse drag as well as a finger. Tab and the arrow keys go from
            // card to card, Return opens one.
            ListView {
                id: cardRow
                objectName: "cardRow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0, page.windowWidth - 12)
                height: page.cardSide
                orientation: ListView.Horizontal
                // Not before the page has its size (zero-wide cards would all
                // be built at once), nor before its first frame is on screen.
                model: page.cardSide > 0 && welcome.shown ? page.cardImageNames : []
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false

                HorizontalWheel {}
                Accessible.role: Accessible.List
                Accessible.name: "Die 27 Buchstabenkarten"

                onActiveFocusChanged: if (activeFocus) {
                    page.reveal(cardRow)
                    positionViewAtIndex(currentIndex, ListView.Contain)
                }
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                Keys.onTabPressed: (event) => {
                    event.accepted = currentIndex < count - 1
                    if (event.accepted)
                        incrementCurrentIndex()
                }
                Keys.onBacktabPressed: (event) => {
                    event.accepted = currentIndex > 0
                    if (event.accepted)
                        decrementCurrentIndex()
                }
                Keys.onReturnPressed: page.openCard(page.cardImageNames[currentIndex])
                Keys.onEnterPressed: page.openCard(page.cardImageNames[currentIndex])
                Keys.onSpacePressed: page.openCard(page.cardImageNames[currentIndex])

                delegate: Item {
                    id: card
                    required property string modelData
                    required property int index
                    readonly property alias picture: picture
                    readonly property string heroTag: welcome.heroTag(modelData)

                    objectName: "card_" + modelData
                    width: page.cardSide + 4
                    height: page.cardSide
                    Accessible.role: Accessible.Button
                    Accessible.name: welcome.cardAccessibleName(modelData)
                    Accessible.focusable: true
                    Accessible.focused: cardRow.activeFocus && ListView.isCurrentItem
                    Accessible.onPressAction: page.openCard(modelData)

                    Image {
                        id: picture
                        x: 2
                        width: page.cardSide
                        height: page.cardSide
                        // Follows the decoding size, so it is never loaded without one.
                        source: sourceSize.width > 0 ? welcome.cardRowPicture(card.modelData) : ""
                        fillMode: Image.Stretch
                        sourceSize: Qt.size(page.cardDecodeSide, page.cardDecodeSide)
                        asynchronous: true
                        smooth: true
                        opacity: page.flyingCard === card.modelData ? 0 : 1
                    }
                    // White on the board, with a dark line inside for the
                    // light card.
                    Rectangle {
                        objectName: "cardFocus"
                        anchors.fill: picture
                        visible: cardRow.activeFocus && card.ListView.isCurrentItem
                        color: "transparent"
                        border.color: "white"
                        border.width: 3
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            color: "transparent"
                            border.color: "#263238"
                            border.width: 3
                        }
                    }
                    TapHandler {
                        onTapped: {
                            cardRow.currentIndex = card.index
                            page.openCard(card.modelData)
                        }
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
            Item { width: 1; height: page.desktop ? 0.075 * page.hc : 30 }
        }
    }

    CourseButton {
        id: nextButton
        objectName: "welcomeNextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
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
}
