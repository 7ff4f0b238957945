import QtQuick
import Korvalin

// One part of a long page (Optionen, Mein Lernstand): a heading over its
// content, on a faint panel of the board.
Rectangle {
    id: section

    property string title
    property real headingSize: 19
    default property alias content: body.data

    implicitHeight: column.height // the column holds its padding
    radius: 12
    color: "#1affffff"
    border.color: "#66ffffff"
    border.width: 1

    Column {
        id: column
        width: parent.width
        padding: headingSize * 0.6
        spacing: headingSize * 0.4

        Text {
            width: column.width - 2 * column.padding
            text: section.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: section.headingSize
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            id: body
            width: column.width - 2 * column.padding
            spacing: section.headingSize * 0.3
        }
    }
}
