import QtQuick
import Korvalin

// The end of a round, or why there is none: a headline, the lines of the
// summary (right answers, cards moved up, when the next are due, the
// compartments) and the way back.
Column {
    id: end
    objectName: "endView"

    required property CardBoxScreenState boxState
    property bool desktop: Layout.desktop
    property real h: 600
    property string backText: "Zurück zur Auswahl"

    signal done()

    function focusButton(reason) {
        button.forceActiveFocus(reason)
    }

    spacing: desktop ? h * 0.025 : 14

    Text {
        objectName: "endHeadline"
        width: parent.width
        text: end.boxState.headline
        color: Theme.text
        font.family: Theme.crayon
        font.bold: true
        font.pixelSize: end.desktop ? end.h * 0.06 : 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Repeater {
        model: end.boxState.summary
        Text {
            required property string modelData
            objectName: "endLine"
            width: end.width
            text: modelData
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: end.desktop ? end.h * 0.04 : 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Text {
        objectName: "errorDetail"
        width: parent.width
        visible: text.length > 0
        text: end.boxState.errorDetail
        color: Theme.text
        opacity: 0.8
        font.pixelSize: end.desktop ? end.h * 0.022 : 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: end.desktop ? end.h * 0.01 : 4 }
    CourseButton {
        id: button
        objectName: "backToMenu"
        anchors.horizontalCenter: parent.horizontalCenter
        text: end.backText
        fontSize: end.desktop ? end.h * 0.045 : 16
        leftPadding: end.desktop ? end.h * 0.04 : 20
        rightPadding: leftPadding
        topPadding: end.desktop ? end.h * 0.012 : 6
        bottomPadding: topPadding
        Keys.onReturnPressed: end.done()
        Keys.onEnterPressed: end.done()
        onClicked: end.done()
    }
}
