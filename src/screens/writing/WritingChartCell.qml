import QtQuick
import Korvalin

// One letter of the chart: a button with the letter, outlined in its
// octave's chalk; a letter already written right carries a green tick.
CourseButton {
    id: cell

    required property var cellData
    required property color octaveColour

    leftPadding: 2
    rightPadding: 2
    text: cellData.letter
    borderWidth: cellData.link ? 3 : 1
    fillColor: cellData.written ? "#402e9e5b" : "transparent"
    contentItem: Text {
        text: cell.text
        font.family: Theme.ezra
        font.pixelSize: cell.fontSize
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Math.min(30, cell.width * 0.25)
        color: cell.fillColor
        border.color: cell.octaveColour
        border.width: cell.visualFocus ? cell.borderWidth + 2 : cell.borderWidth
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: cell.down ? 0.25 : cell.hovered ? 0.1 : 0
        }
    }
    Accessible.name: cellData.accessibleName

    // The tick: two chalk bars in the upper corner.
    Item {
        objectName: "writtenMark"
        visible: cell.cellData.written
        width: cell.width * 0.26
        height: width
        x: cell.width - width - cell.width * 0.06
        y: cell.width * 0.06
        Rectangle {
            x: parent.width * 0.08; y: parent.height * 0.5
            width: parent.width * 0.42; height: Math.max(2, parent.width * 0.16)
            radius: height / 2
            color: "#7be39f"
            rotation: 45
            transformOrigin: Item.Left
        }
        Rectangle {
            x: parent.width * 0.30; y: parent.height * 0.78
            width: parent.width * 0.8; height: Math.max(2, parent.width * 0.16)
            radius: height / 2
            color: "#7be39f"
            rotation: -55
            transformOrigin: Item.Left
        }
    }
}
