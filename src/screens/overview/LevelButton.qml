import QtQuick
import Korvalin

// The button of a level (or of the training menu): its colour, a white
// outline, its name.
CourseButton {
    id: button

    required property var level
    // The page height up to 700; desktop sizes are fractions of it.
    required property real hb

    objectName: level.number ? "levelButton" + level.number : level.objectName
    text: level.label
    fillColor: level.color
    borderWidth: 1
    fontSize: Layout.desktop ? 0.03 * hb : 16
    height: Layout.desktop ? 0.06 * hb : 24
    width: Math.max(implicitWidth, Layout.desktop ? 0.325 * hb : 130)
    topPadding: 0
    bottomPadding: 0

    KeepInView { item: button; active: button.activeFocus }
}
