import QtQuick
import Korvalin

// How one aspect of a letter stands: the card box compartment its card sits
// in, the day it is next due, and the answers that asked or offered it.
PanelSection {
    id: card
    objectName: "letterAspect"

    property var entry: ({})
    property real textSize: 15

    title: entry.aspect + " · " + entry.compartment
    headingSize: textSize * 1.1
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.spoken

    Text {
        width: parent.width
        text: card.entry.due + " · " + card.entry.answers
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: card.textSize
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
}
