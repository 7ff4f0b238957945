import QtQuick
import Korvalin

// What the closing dialog says: the check, "Bravo" with a smiley, the praise
// and the button that closes it.
Column {
    id: column

    required property real hc
    required property real minTouch
    readonly property bool desktop: Layout.desktop
    readonly property color green: "#449E00"

    signal closeClicked()

    Item { width: 1; height: column.desktop ? 0.025 * column.hc : 10 }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: column.desktop ? 0.25 * column.hc : 100
        height: width
        source: Assets.url("pics/check_green.png")
        fillMode: Image.PreserveAspectFit
        Accessible.ignored: true
    }
    Item { width: 1; height: column.desktop ? 0.015 * column.hc : 6 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Item { width: column.desktop ? 0.025 * column.hc : 10; height: 1 }
        Text {
            objectName: "bravoText"
            anchors.verticalCenter: parent.verticalCenter
            text: "Bravo"
            color: column.green
            font.family: Theme.crayon
            font.pixelSize: column.desktop ? 0.075 * column.hc : 30
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { width: column.desktop ? 0.015 * column.hc : 6; height: 1 }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: column.desktop ? 0.0875 * column.hc : 35
            height: width
            source: Assets.url("pics/smiley-green.png")
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
    }
    Item { width: 1; height: column.desktop ? 0.01 * column.hc : 4 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * (column.desktop ? 0.025 * column.hc : 10)
        text: "Du hast alle Aspekte zu diesem Buchstaben richtig zugeordnet! Jetzt kannst Du das nächste hebräische Zeichen auswählen ..."
        color: column.green
        font.family: Theme.crayon
        font.pixelSize: column.desktop ? 0.04 * column.hc : 16
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: column.desktop ? 0.015 * column.hc : 6 }
    PuzzleDialogButton {
        objectName: "closeDialogButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Schließen"
        focus: true
        hc: column.hc
        minTouch: column.minTouch
        onClicked: column.closeClicked()
    }
    Item { width: 1; height: column.desktop ? 0.025 * column.hc : 10 }
}
