import QtQuick
import Korvalin

// The two arrows below the chip row; each asks to scroll it by a page.
Item {
    id: arrows

    required property real hc
    required property real minTouch

    signal scrollLeft()
    signal scrollRight()

    height: Math.max(arrowLeft.height, minTouch)

    PuzzleArrowButton {
        id: arrowLeft
        objectName: "arrowLeft"
        hc: arrows.hc
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: Assets.url("pics/puzzle/arrowleft.png")
        Accessible.name: "Nach links blättern"
        onClicked: arrows.scrollLeft()
    }
    PuzzleArrowButton {
        objectName: "arrowRight"
        hc: arrows.hc
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: Assets.url("pics/puzzle/arrowright.png")
        Accessible.name: "Nach rechts blättern"
        onClicked: arrows.scrollRight()
    }
}
