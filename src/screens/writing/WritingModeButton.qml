import QtQuick
import Korvalin

// One of the two ways to write; the chosen one is filled.
CourseButton {
    property bool chosen: false

    fillColor: chosen ? Qt.rgba(0.36, 0.42, 0.75, 0.6) : "transparent"
    borderWidth: chosen ? 2 : 1
    Accessible.checkable: true
    Accessible.checked: chosen
}
