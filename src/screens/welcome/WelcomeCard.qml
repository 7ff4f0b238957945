import QtQuick
import Korvalin

// One card of the row: its picture, decoded at the size shown, and the white
// frame of the keyboard focus. A tap opens its full view.
Item {
    id: card

    required property string modelData
    required property int index
    required property WelcomeScreenState welcome
    required property real side
    // The size the picture is decoded at.
    required property int decodeSide
    // Its full view is open: the card leaves its place in the row.
    property bool flying: false
    // The row has the keyboard focus on this card.
    property bool focusShown: false

    readonly property alias picture: picture
    readonly property string heroTag: welcome.heroTag(modelData)

    signal tapped()
    // A screen reader's press.
    signal pressAction()

    objectName: "card_" + modelData
    width: side + 4
    height: side
    Accessible.role: Accessible.Button
    Accessible.name: welcome.cardAccessibleName(modelData)
    Accessible.focusable: true
    Accessible.focused: focusShown
    Accessible.onPressAction: pressAction()

    Image {
        id: picture
        x: 2
        width: card.side
        height: card.side
        // Follows the decoding size, so it is never loaded without one.
        source: sourceSize.width > 0 ? card.welcome.cardRowPicture(card.modelData) : ""
        fillMode: Image.Stretch
        sourceSize: Qt.size(card.decodeSide, card.decodeSide)
        asynchronous: true
        smooth: true
        opacity: card.flying ? 0 : 1
    }
    // White on the board, with a dark line inside for the light card.
    Rectangle {
        objectName: "cardFocus"
        anchors.fill: picture
        visible: card.focusShown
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
        onTapped: card.tapped()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
