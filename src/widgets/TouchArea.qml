import QtQuick
import Korvalin

// The area that takes a press for a control drawn smaller than a finger or
// a mouse needs: at least 44 square on phones and tablets, 24 on desktops,
// centred on the control, which keeps the size it is drawn at. Set it as the
// control's containmentMask.
Item {
    required property Item control
    readonly property real minimum: Layout.desktop ? 24 : 44

    parent: control
    visible: false
    x: Math.min(0, (control.width - minimum) / 2)
    y: Math.min(0, (control.height - minimum) / 2)
    width: Math.max(control.width, minimum)
    height: Math.max(control.height, minimum)
}
