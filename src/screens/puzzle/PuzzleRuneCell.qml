import QtQuick
import Korvalin

// One cell of the letter grid: a letter in a white square that opens its
// puzzle, or an empty place.
Item {
    id: cell
    objectName: "runeCell"

    required property string modelData
    required property int index
    required property real side
    // The page height; desktop sizes are fractions of it.
    required property real hc
    // An empty place: nothing to open.
    required property bool inert

    readonly property string label: modelData
    readonly property bool desktop: Layout.desktop

    // A tap, Return or a screen reader's press.
    signal chosen()
    // Left/Right (by -1/1) and Up/Down (by -1/1 rows).
    signal step(int by)
    signal stepRow(int by)

    width: side
    height: side
    activeFocusOnTab: !inert
    Accessible.ignored: inert
    Accessible.role: inert ? Accessible.StaticText : Accessible.Button
    Accessible.name: inert ? "leeres Feld" : "Buchstabe " + modelData
    Accessible.onPressAction: chosen()
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()
    Keys.onSpacePressed: chosen()
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onUpPressed: stepRow(-1)
    Keys.onDownPressed: stepRow(1)

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(cell.desktop ? 0.125 * cell.hc : 50, cell.side - 5)
        height: width
        color: tap.pressed && !cell.inert ? "#33ffffff" : "transparent"
        // The empty place keeps its dot but no outline: nothing about it looks pressable.
        border.color: cell.inert ? "transparent" : "white"
        border.width: (cell.desktop ? 0.0025 * cell.hc : 1) + (cell.activeFocus ? 2 : 0)
        radius: cell.desktop ? 0.0175 * cell.hc : 7

        Text {
            anchors.fill: parent
            text: cell.modelData
            color: Theme.text
            opacity: cell.inert ? 0.4 : 1
            font.family: Theme.ezra
            font.pixelSize: cell.desktop ? 0.08 * cell.hc : 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    TapHandler {
        id: tap
        onTapped: cell.chosen()
    }
    HoverHandler {
        cursorShape: cell.inert ? Qt.ArrowCursor : Qt.PointingHandCursor
    }
}
