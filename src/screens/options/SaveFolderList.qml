import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The subfolders and saved records of the folder shown, in a frame. A tap,
// or Return on the current row, opens a folder or takes a record's name
// into the name field; Backspace goes up a folder.
Rectangle {
    id: frame

    required property SaveDialogState dialogState
    property real textSize: 15
    readonly property real rowHeight: Layout.desktop ? textSize * 1.8 : 44

    color: "#14ffffff"
    radius: 8
    border.color: "#99ffffff"
    border.width: 1

    ListView {
        id: list
        objectName: "saveFolderList"
        anchors.fill: parent
        anchors.margins: 3
        clip: true
        model: frame.dialogState.entries
        activeFocusOnTab: true
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Accessible.role: Accessible.List
        Accessible.name: "Inhalt des Ordners " + frame.dialogState.folderShown
        Keys.onReturnPressed: frame.dialogState.openEntry(currentIndex)
        Keys.onEnterPressed: frame.dialogState.openEntry(currentIndex)
        Keys.onSpacePressed: frame.dialogState.openEntry(currentIndex)
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Backspace) {
                frame.dialogState.goUp()
                event.accepted = true
            }
        }

        delegate: AbstractButton {
            id: row
            objectName: "saveFolderEntry"
            required property int index
            required property var modelData
            readonly property bool current: ListView.isCurrentItem && list.activeFocus

            width: ListView.view.width - (list.ScrollBar.vertical.visible ? list.ScrollBar.vertical.width : 0)
            height: Math.max(frame.rowHeight, label.implicitHeight + 8)
            text: modelData.name
            focusPolicy: Qt.NoFocus // the list holds the keys
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.spoken
            Accessible.onPressAction: clicked()
            onClicked: {
                list.currentIndex = index
                frame.dialogState.openEntry(index)
            }

            background: Rectangle {
                radius: 6
                color: row.down ? "#40ffffff" : row.current ? "#33ffffff" : row.hovered ? "#1affffff" : "transparent"
            }
            contentItem: Item {
                FileIcon {
                    id: icon
                    x: frame.textSize * 0.4
                    anchors.verticalCenter: parent.verticalCenter
                    size: frame.textSize
                    folder: row.modelData.folder
                }
                Text {
                    id: label
                    x: icon.x + icon.width + frame.textSize * 0.5
                    width: parent.width - x - frame.textSize * 0.4
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    color: Theme.text
                    opacity: row.modelData.folder ? 1 : 0.8
                    font.pixelSize: frame.textSize
                    wrapMode: Text.WrapAnywhere
                    Accessible.ignored: true
                }
            }
        }
    }

    Text {
        objectName: "saveFolderNote"
        anchors.fill: parent
        anchors.margins: frame.textSize * 0.6
        visible: text !== ""
        text: frame.dialogState.listNote
        color: Theme.text
        opacity: 0.8
        font.family: Theme.crayon
        font.pixelSize: frame.textSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
