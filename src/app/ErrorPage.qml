import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// What every unknown route name opens: a title bar "Error" and "ERROR".
// It is left by going back (the title bar's arrow, Escape).
Page {
    id: page
    objectName: "errorPage"
    Accessible.name: "Error"

    header: ToolBar {
        objectName: "errorTitleBar"
        height: 56
        background: Rectangle { color: Theme.titleBar }

        BackButton {
            id: back
            floating: false
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            small: true
            arrowSize: 24
            visible: page.StackView.index > 0
        }
        Label {
            objectName: "errorTitle"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Error"
            color: "white"
            font.pixelSize: 20
        }
    }

    background: Background {}

    Label {
        objectName: "errorText"
        anchors.centerIn: parent
        text: "ERROR"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: 32
    }
}
