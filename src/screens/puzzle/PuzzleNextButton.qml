import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Weiter" to the next aspect, or the closing label once all are placed: a
// white outline on the board, grey while it cannot be pressed.
Button {
    id: nextButton
    objectName: "nextButton"

    required property PuzzleState puzzleState
    // The window's height; desktop sizes are fractions of it.
    required property real sc
    required property real minTouch

    readonly property bool desktop: Layout.desktop
    readonly property real visualHeight: desktop ? 0.06 * sc : 20
    readonly property color ink: enabled ? "white" : "#757575"

    text: puzzleState.nextLabel
    enabled: puzzleState.finished || puzzleState.nextEnabled
    height: Math.max(visualHeight, minTouch)
    leftPadding: desktop ? 0.04 * sc : 24
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: puzzleState.pressNext()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: nextButton.text
        color: nextButton.ink
        font.family: Theme.crayon
        font.pixelSize: nextButton.desktop ? 0.035 * nextButton.sc : 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        implicitWidth: 120
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: nextButton.visualHeight
            radius: nextButton.desktop ? 0.15 * nextButton.sc : 30
            color: nextButton.down ? "#40ffffff" : nextButton.hovered ? "#1affffff" : "transparent"
            border.color: nextButton.ink
            border.width: (nextButton.desktop ? 0.0025 * nextButton.sc : 0.5) + (nextButton.visualFocus ? 2 : 0)
        }
    }
}
