import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A choice of the form; the state decides which one is checked.
RadioButton {
    id: radio
    property bool chosen: false
    required property color accent
    width: parent ? parent.width : implicitWidth
    autoExclusive: false
    // A finger's height on phones.
    topPadding: Layout.desktop ? 10 : 12
    bottomPadding: topPadding
    font.pixelSize: 16
    focusPolicy: Qt.StrongFocus
    // The state decides; a click only asks it, and so does a screen reader's
    // action (left to Qt, it would flip `checked` behind the state's back).
    Binding on checked { value: radio.chosen }
    Accessible.onToggleAction: radio.clicked()
    Accessible.onPressAction: radio.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    indicator: Rectangle {
        x: radio.leftPadding
        y: radio.topPadding + (radio.availableHeight - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: radio.checked ? radio.accent : "#616161"
        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: radio.accent
            visible: radio.checked
        }
    }
    contentItem: Text {
        leftPadding: radio.indicator.width + radio.spacing
        text: radio.text
        font: radio.font
        color: "black"
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: radio.visualFocus ? "#33000000" : "transparent"
    }
}
