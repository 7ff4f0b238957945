import QtQuick
import Korvalin

// One letter of the Lernstand picture: its glyph on the colour of how well
// it is known. A tap, Return, Enter or Space opens the letter's own view.
Rectangle {
    id: tile

    required property var tileData
    property real side: 48

    signal opened(string letter)

    objectName: "letterTile"
    width: side
    height: side
    radius: side * 0.16
    color: tileData.colour
    border.color: activeFocus ? "white" : "#99ffffff"
    border.width: activeFocus ? 3 : 1
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: tileData.spoken
    Accessible.focusable: true
    Accessible.onPressAction: tile.opened(tile.tileData.letter)
    Keys.onReturnPressed: tile.opened(tile.tileData.letter)
    Keys.onEnterPressed: tile.opened(tile.tileData.letter)
    Keys.onSpacePressed: tile.opened(tile.tileData.letter)

    Text {
        anchors.centerIn: parent
        text: tile.tileData.letter
        color: "white"
        font.family: Theme.ezra
        font.pixelSize: tile.side * 0.6
        Accessible.ignored: true
    }
    TapHandler {
        onTapped: tile.opened(tile.tileData.letter)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
