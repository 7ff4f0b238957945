import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// An aspect that the training asks or not, with its switch.
Item {
    id: row
    property alias text: label.text
    property bool on: false
    required property color accent
    signal toggled(bool on)
    width: parent ? parent.width : 0
    height: Math.max(label.implicitHeight, sw.implicitHeight, 40)
    Label {
        id: label
        objectName: "label" + row.text
        x: 50
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
        color: "black"
        // The word is part of the switch, as a radio button's text is: a tap
        // on it toggles, and a screen reader meets the switch alone.
        Accessible.ignored: true
        TapHandler { onTapped: row.toggled(!row.on) }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
    Switch {
        id: sw
        objectName: "switch" + row.text
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.StrongFocus
        Accessible.name: row.text
        // A screen reader's actions ask the form, as a click does; without
        // these Qt would flip `checked` behind the form's back.
        Accessible.onToggleAction: row.toggled(!row.on)
        Accessible.onPressAction: row.toggled(!row.on)
        Binding on checked { value: row.on }
        onToggled: row.toggled(checked)
        Keys.onReturnPressed: { sw.toggle(); sw.toggled() }
        Keys.onEnterPressed: { sw.toggle(); sw.toggled() }
        indicator: Rectangle {
            implicitWidth: 40
            implicitHeight: 16
            x: sw.leftPadding
            y: parent.height / 2 - height / 2
            radius: 8
            color: sw.checked ? Qt.lighter(row.accent, 1.6) : "#BDBDBD"
            border.width: sw.visualFocus ? 2 : 0
            border.color: "black"
            Rectangle {
                x: sw.checked ? parent.width - width + 2 : -2
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                // The thumb is grey while off.
                color: sw.checked ? row.accent : "#9E9E9E"
            }
        }
    }
}
