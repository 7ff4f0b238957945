import QtQuick
import Korvalin

// The row of the 27 letter cards. The cards are built as they come into
// view; the row follows a mouse drag as well as a finger. Tab and the arrow
// keys go from card to card, Return opens one.
ListView {
    id: cardRow
    objectName: "cardRow"

    required property WelcomeScreenState welcome
    required property var cardImageNames
    required property real cardSide
    // The size the pictures are decoded at.
    required property int cardDecodeSide
    // The card whose full view is open; it leaves its place in the row.
    required property string flyingCard

    signal cardOpened(string name)

    orientation: ListView.Horizontal
    // Not before the page has its size (zero-wide cards would all be built
    // at once), nor before its first frame is on screen. Through a flag: a new
    // card size must not hand the row its model anew, which would rebuild
    // every card.
    readonly property bool ready: cardSide > 0 && welcome.shown
    model: ready ? cardImageNames : []
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false

    HorizontalWheel {}
    Accessible.role: Accessible.List
    Accessible.name: "Die 27 Buchstabenkarten"

    onActiveFocusChanged: if (activeFocus) positionViewAtIndex(currentIndex, ListView.Contain)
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
    Keys.onReturnPressed: cardOpened(cardImageNames[currentIndex])
    Keys.onEnterPressed: cardOpened(cardImageNames[currentIndex])
    Keys.onSpacePressed: cardOpened(cardImageNames[currentIndex])

    delegate: WelcomeCard {
        welcome: cardRow.welcome
        side: cardRow.cardSide
        decodeSide: cardRow.cardDecodeSide
        flying: cardRow.flyingCard === modelData
        focusShown: cardRow.activeFocus && ListView.isCurrentItem
        onTapped: {
            cardRow.currentIndex = index
            cardRow.cardOpened(modelData)
        }
        onPressAction: cardRow.cardOpened(modelData)
    }
}
