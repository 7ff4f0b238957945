import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The folder shown, and the button up to the folder that holds it.
Row {
    id: bar

    required property SaveDialogState dialogState
    property real textSize: 15

    spacing: textSize * 0.6

    AbstractButton {
        id: up
        objectName: "folderUpButton"
        width: Layout.desktop ? bar.textSize * 2 : 44
        height: width
        anchors.verticalCenter: parent.verticalCenter
        enabled: bar.dialogState.canGoUp
        opacity: enabled ? 1 : 0.4
        focusPolicy: Qt.StrongFocus
        onClicked: bar.dialogState.goUp()

        Accessible.role: Accessible.Button
        Accessible.name: "Übergeordneter Ordner"
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        ToolTip.visible: hovered && Layout.desktop
        ToolTip.delay: 600
        ToolTip.text: Accessible.name
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        containmentMask: TouchArea { control: up }

        background: Rectangle {
            radius: 8
            color: up.down ? "#40ffffff" : up.hovered ? "#1affffff" : "transparent"
            border.color: "white"
            border.width: up.visualFocus ? 3 : 1
        }
        contentItem: Item {
            BackArrow {
                anchors.centerIn: parent
                size: up.width * 0.6
                rotation: 90 // the back arrow, pointing up
            }
        }
    }
    Column {
        width: bar.width - up.width - bar.spacing
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: "Ordner " + bar.dialogState.folderShown

        Text {
            width: parent.width
            text: "Ordner"
            color: Theme.text
            opacity: 0.8
            font.family: Theme.crayon
            font.pixelSize: bar.textSize * 0.85
            Accessible.ignored: true
        }
        Text {
            objectName: "saveFolderPath"
            width: parent.width
            text: bar.dialogState.folderShown
            color: Theme.text
            font.pixelSize: bar.textSize
            wrapMode: Text.WrapAnywhere
            Accessible.ignored: true
        }
    }
}
