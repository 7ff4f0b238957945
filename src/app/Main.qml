import QtQuick
import QtQuick.Window
import Korvalin

// Its size at opening is given by App, which knows the screen.
Window {
    id: window
    visible: true
    color: Theme.board
    // Set by App: the first page opens today's round at once.
    property bool todayRound: false

    AppFrame {
        anchors.fill: parent
        focus: true
        todayRound: window.todayRound
    }
}
