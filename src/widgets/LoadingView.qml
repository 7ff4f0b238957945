import QtQuick
import Korvalin

// The loading view: the chalkboard over the whole page with a circular
// progress indicator of line width 4 in its centre, and a back button: a
// learner can always leave a page that is still loading.
Item {
    id: view
    objectName: "loadingContainer"

    // False where the page shows its own back button over the view.
    property bool backButtonShown: true

    Background {
        anchors.fill: parent
    }

    Item {
        id: indicator
        objectName: "loadingIndicator"
        width: 36
        height: 36
        anchors.centerIn: parent
        readonly property real lineWidth: 4

        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Wird geladen"

        Canvas {
            id: arc
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = indicator.lineWidth
                ctx.lineCap = "square"
                ctx.strokeStyle = "white"
                const r = (width - indicator.lineWidth) / 2
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, 0, 1.5 * Math.PI)
                ctx.stroke()
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1333
            loops: Animation.Infinite
            running: view.visible
        }
    }

    BackButton {
        objectName: "loadingBackButton"
        visible: view.backButtonShown
        enabled: view.visible && view.backButtonShown
    }
}
