import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// One choice of the quiz look: its title in a rounded outline, filled with
// the verdict colour the state gives. A tap does not take the focus, so the
// keys stay with the page; Tab reaches it and reads its verdict.
AbstractButton {
    id: chip
    objectName: "choiceChip"

    required property int index
    required property string title
    required property bool hebrew
    required property bool selected
    required property color fill
    required property string verdict

    property bool desktop: Layout.desktop
    property real h: 600
    property real maxWidth: implicitWidth
    property int count: 0
    property bool pickable: true

    signal keyPick()
    signal step(int by)

    readonly property real fontSize: hebrew ? (desktop ? h * 0.075 : 30) : (desktop ? h * 0.045 : 16)
    // Rounded up: a label laid out in exactly its own width can break onto a second line.
    width: Math.min(Math.ceil(implicitWidth), maxWidth)
    containmentMask: TouchArea { control: chip }
    leftPadding: fontSize * 0.7
    rightPadding: fontSize * 0.7
    topPadding: hebrew ? fontSize * 0.1 : fontSize * 0.3
    bottomPadding: topPadding
    focusPolicy: Qt.TabFocus
    activeFocusOnTab: true

    Keys.onReturnPressed: keyPick()
    Keys.onEnterPressed: keyPick()
    Keys.onSpacePressed: keyPick()
    Keys.onRightPressed: step(1)
    Keys.onDownPressed: step(1)
    Keys.onLeftPressed: step(-1)
    Keys.onUpPressed: step(-1)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: verdict.length > 0 ? verdict : "Auswahl " + (index + 1) + " von " + count
    Accessible.onPressAction: clicked()

    HoverHandler { cursorShape: chip.pickable ? Qt.PointingHandCursor : Qt.ArrowCursor }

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
        radius: Math.min(height / 2, chip.desktop ? chip.h * 0.04 : 16)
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
