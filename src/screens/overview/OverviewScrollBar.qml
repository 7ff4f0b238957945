import QtQuick
import QtQuick.Controls.Basic

// A thin white scroll bar without a groove.
ScrollBar {
    id: bar
    property real thickness: 10
    minimumSize: size > 0 && height > 0 ? Math.min(1, 18 / height) : 0
    width: thickness
    padding: 0
    background: null
    contentItem: Rectangle {
        implicitWidth: bar.thickness
        implicitHeight: 18
        radius: 15
        color: "white"
        opacity: bar.policy === ScrollBar.AlwaysOn || bar.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
