import QtQuick
import Korvalin

// The square slate: the writing area, the pointer's ink (mouse, touch or
// pen), "Vormachen" and the fading of a rejected stroke.
Item {
    id: slate
    objectName: "writingSlate"

    required property WritingScreenState writing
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
        writing: slate.writing
        Accessible.role: Accessible.Canvas
        Accessible.name: slate.writing.areaName
    }

    PointHandler {
        id: pen
        enabled: !slate.demonstrating
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchScreen | PointerDevice.Stylus
        onActiveChanged: active ? slate.writing.press(slate.share(point.position)) : slate.writing.release()
        onPointChanged: if (active) slate.writing.move(slate.share(point.position))
    }

    SequentialAnimation {
        id: demo
        NumberAnimation {
            target: area
            property: "demoProgress"
            from: 0
            to: 1
            duration: 900 * Math.max(1, slate.writing.strokeCount)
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
