import QtQuick
import Korvalin

// A letter's page: what the learner has done with one of its aspects, its
// card's compartment and next day and the answers that asked or offered it.
OptionsSection {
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
