import QtQuick
import Korvalin

// The letters answered wrong most often, each with a button that practises
// it in the card box at once.
PanelSection {
    id: section
    objectName: "weakLetters"

    property var letters: []
    property string emptyText
    property real textSize: 15

    signal practise(int index)
    signal focusMoved(Item item)

    title: "Häufigste Fehler"

    Text {
        width: parent.width
        visible: text.length > 0
        text: section.emptyText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: section.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        model: section.letters
        delegate: Item {
            id: row
            objectName: "weakLetter"
            required property var modelData
            required property int index
            width: parent ? parent.width : 0
            height: Math.max(letter.height, practise.height)

            Text {
                id: letter
                anchors.verticalCenter: parent.verticalCenter
                width: section.textSize * 2.2
                text: row.modelData.letter
                color: Theme.text
                font.family: Theme.ezra
                font.pixelSize: section.textSize * 1.8
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
            Text {
                anchors.left: letter.right
                anchors.right: practise.left
                anchors.leftMargin: section.textSize * 0.5
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.wrong
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: section.textSize
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            CourseButton {
                id: practise
                objectName: "practiseButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Im Zettelkasten üben"
                fontSize: section.textSize
                Accessible.name: row.modelData.letter + " im Zettelkasten üben, " + row.modelData.wrong
                onClicked: section.practise(row.index)
                onActiveFocusChanged: if (activeFocus) section.focusMoved(practise)
            }
        }
    }
}
