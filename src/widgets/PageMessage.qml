import QtQuick
import Korvalin

// What a page shows instead of its content when it cannot show it: a German
// message, an optional small line with the technical detail, and the button
// that leads back. The page places it and says what the button does (back).
Column {
    id: message

    property alias text: messageText.text
    property real textSize: 20
    // The technical detail: a small second line, shown while it has a text.
    property alias detail: detailText.text
    property bool detailShown: detail !== ""
    property alias detailFont: detailText.font
    property alias detailOpacity: detailText.opacity
    property alias backText: backButton.text
    // The button, for the page's own name and sizes.
    readonly property alias button: backButton

    signal back()

    Text {
        id: messageText
        objectName: "messageText"
        width: parent.width
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: message.textSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Text {
        id: detailText
        objectName: "errorDetail"
        width: parent.width
        visible: message.detailShown
        color: Theme.text
        opacity: 0.8
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    CourseButton {
        id: backButton
        objectName: "messageBack"
        anchors.horizontalCenter: parent.horizontalCenter
        onClicked: message.back()
    }
}
