import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The closing dialog once every aspect is placed: a green check, "Bravo" and
// "Schließen" on white with a green border.
Popup {
    id: feedback
    objectName: "feedbackDialog"

    // The page it is centred on; desktop sizes are fractions of its height.
    required property Item area
    required property real minTouch
    readonly property bool desktop: Layout.desktop
    readonly property real hc: area.height

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: (area.width - width) / 2
    y: (area.height - height) / 2
    margins: desktop ? 0.025 * hc : 10
    padding: 0
    width: Math.min(desktop ? 0.75 * hc : 300, area.width - 2 * margins)
    height: Math.min(message.implicitHeight + 2 * panel.border.width, area.height - 2 * margins)
    background: Item {}

    contentItem: Rectangle {
        id: panel
        color: "white"
        border.color: "#449E00"
        border.width: feedback.desktop ? 0.0125 * feedback.hc : 5

        Flickable {
            anchors.fill: parent
            anchors.margins: panel.border.width
            contentWidth: width
            contentHeight: message.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            PuzzleClosingMessage {
                id: message
                width: parent.width
                hc: feedback.hc
                minTouch: feedback.minTouch
                onCloseClicked: feedback.close()
            }
        }
    }
}
