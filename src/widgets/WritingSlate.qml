import QtQuick
import Korvalin

// The square slate: the writing area, the pointer's ink (mouse, touch or
// pen), "Vormachen" and the fading of a rejected stroke. Shared by the
// writing page and the card box's writing card; their states judge the ink.
Item {
    id: slate
    objectName: "writingSlate"

    required property WritingInk ink
    // What a screen reader says of the area.
    property string areaName
    readonly property bool demonstrating: demo.running

    function demonstrate() {
        fade.stop()
        demo.restart()
    }
    function fadeRejected() {
        fade.restart()
    }
    function share(position) {
        return Qt.point(position.x / width, position.y / height)
    }

    WritingArea {
        id: area
        objectName: "writingArea"
        anchors.fill: parent
        ink: slate.ink
        Accessible.role: Accessible.Canvas
        Accessible.name: slate.areaName
    }

    PointHandler {
        id: pen
        enabled: !slate.demonstrating
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchScreen | PointerDevice.Stylus
        onActiveChanged: active ? slate.ink.press(slate.share(point.position)) : slate.ink.release()
        onPointChanged: if (active) slate.ink.move(slate.share(point.position))
    }

    SequentialAnimation {
        id: demo
        NumberAnimation {
            target: area
            property: "demoProgress"
            from: 0
            to: 1
            duration: 900 * Math.max(1, slate.ink.strokeCount)
        }
        PauseAnimation { duration: 700 }
        PropertyAction { target: area; property: "demoProgress"; value: 0 }
    }

    NumberAnimation {
        id: fade
        target: area
        property: "rejectedOpacity"
        from: 1
        to: 0.2
        duration: 1500
    }
}
