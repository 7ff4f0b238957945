import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The thin white bar under the chip row, on the desktop only.
ScrollBar {
    required property Flickable list
    required property real hc

    objectName: "chipScrollBar"
    visible: Layout.desktop
    policy: ScrollBar.AlwaysOn
    padding: 0
    minimumSize: list.width > 0 ? Math.min(1, 18 / list.width) : 0
    contentItem: Rectangle {
        implicitHeight: 0.012 * hc
        radius: 15
        color: "white"
        // Nothing to scroll, nothing to show.
        visible: list.maxOffset > list.minOffset
    }
    background: Item {}
}
