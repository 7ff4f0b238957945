import QtQuick
import QtQuick.Window

// The window. Until the course's pages exist it shows a plain page.
Window {
    id: window
    width: 1280
    height: 800
    visible: true
    color: "#263238"

    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Korvalin Trainer"
        font.pixelSize: 32
    }
}
