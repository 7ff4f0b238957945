import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The options' gear: eight teeth round a ring.
Item {
    id: gear
    property color color: "white"
    // The colour of the hub, the title bar's.
    required property color hub
    implicitWidth: 24
    implicitHeight: 24
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: (gear.width - width) / 2
            y: (gear.height - height) / 2
            width: 4.5
            height: 22
            radius: 1
            color: gear.color
            rotation: index * 45
            antialiasing: true
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: gear.color
    }
    Rectangle {
        anchors.centerIn: parent
        width: 7
        height: 7
        radius: 3.5
        color: gear.hub
    }
}
