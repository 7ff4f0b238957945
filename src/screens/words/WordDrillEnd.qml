import QtQuick
import Korvalin

// The end of a drill's round: how many words were right, another round, and
// the way back to the words.
Column {
    id: end
    objectName: "drillEnd"

    required property WordDrillState drillState
    property bool desktop: Layout.desktop
    property real h: 600

    signal done()

    function focusButton(reason) {
        (again.visible ? again : back).forceActiveFocus(reason)
    }

    spacing: desktop ? h * 0.025 : 14

    Text {
        objectName: "drillHeadline"
        width: parent.width
        text: end.drillState.headline
        color: Theme.text
        font.family: Theme.crayon
        font.bold: true
        font.pixelSize: end.desktop ? end.h * 0.06 : 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Text {
        objectName: "drillSummary"
        width: parent.width
        visible: text !== ""
        text: end.drillState.summary
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: end.desktop ? end.h * 0.04 : 18
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: end.desktop ? end.h * 0.01 : 4 }
    CourseButton {
        id: again
        objectName: "drillAgain"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: end.drillState.summary !== ""
        text: "Noch eine Runde"
        fontSize: end.desktop ? end.h * 0.045 : 16
        Keys.onReturnPressed: end.drillState.again()
        Keys.onEnterPressed: end.drillState.again()
        onClicked: end.drillState.again()
    }
    CourseButton {
        id: back
        objectName: "drillBackToWords"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Zurück zu den Wörtern"
        fontSize: end.desktop ? end.h * 0.045 : 16
        Keys.onReturnPressed: end.done()
        Keys.onEnterPressed: end.done()
        onClicked: end.done()
    }
}
