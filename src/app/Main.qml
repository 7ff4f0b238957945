import QtQuick
import QtQuick.Window
import Korvalin

Window {
    id: window
    width: Layout.desktop ? 1280 : 390
    height: Layout.desktop ? 800 : 844
    visible: true
    color: Theme.board

    AppFrame {
        anchors.fill: parent
        focus: true
    }
}
