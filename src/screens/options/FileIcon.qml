import QtQuick

// A folder (a body with a tab) or a file (a page), drawn at any size.
Item {
    id: icon

    property real size: 16
    property bool folder: true

    width: size * 1.2
    height: size

    Rectangle {
        visible: icon.folder
        width: icon.width * 0.45
        height: icon.height * 0.3
        radius: 2
        color: "#ccffffff"
        antialiasing: true
    }
    Rectangle {
        visible: icon.folder
        y: icon.height * 0.18
        width: icon.width
        height: icon.height * 0.82
        radius: 2
        color: "#ccffffff"
        antialiasing: true
    }
    Rectangle {
        visible: !icon.folder
        anchors.horizontalCenter: parent.horizontalCenter
        width: icon.height * 0.75
        height: icon.height
        radius: 2
        color: "transparent"
        border.color: "#ccffffff"
        border.width: Math.max(1, icon.size / 12)
        antialiasing: true
    }
}
