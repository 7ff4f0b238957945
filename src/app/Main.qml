import QtQuick
import QtQuick.Window
import Korvalin

// Its size at opening is given by App, which knows the screen.
Window {
    id: window
    visible: true
    color: Theme.board

    AppFrame {
        anchors.fill: parent
        focus: true
    }
}
