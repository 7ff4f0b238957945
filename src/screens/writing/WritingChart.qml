import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Schreiben" from the levels overview: the 27 letters in the octave chart;
// a tap on one opens the writing page for it.
FocusScope {
    id: page
    objectName: "WritingChart"

    readonly property bool desktop: Layout.desktop
    readonly property real hc: Math.min(height, 850)
    // An octave a row, right to left; where nine cells a row would be
    // smaller than a finger, an octave a column.
    readonly property real least: desktop ? 24 : 44
    readonly property bool upright: (width - 32) / 9 < 1.5 * least
    readonly property real cell: upright ? Math.max(least, Math.min((width - 32) / 3, (height - 220) / 9))
                                         : Math.max(least, Math.min((width - 32) / 9, (height - 220) / 3.4))

    function openLetter(letter) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("WritingScreen", { letter: letter })
    }

    WritingChartState {
        id: chart
    }

    Background {
        anchors.fill: parent
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.desktop ? 0.04 * page.hc : 24
        spacing: page.cell * 0.15

        Text {
            objectName: "chartTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Schreiben"
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: page.desktop ? 0.085 * page.hc : 34
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: Math.min(page.width - 32, 9 * page.cell)
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Wähle einen Buchstaben: Du spurst ihn Strich für Strich nach oder schreibst ihn aus dem Gedächtnis."
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: page.desktop ? 0.035 * page.hc : 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Grid {
            objectName: "chartGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: page.upright ? 3 : 9
            rows: page.upright ? 9 : 3
            flow: page.upright ? Grid.TopToBottom : Grid.LeftToRight
            // Right to left, as the letters are read.
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: chart.cells
                CourseButton {
                    required property var modelData
                    objectName: "chartLetter_" + modelData.letter
                    width: page.cell
                    height: page.cell
                    leftPadding: 2
                    rightPadding: 2
                    text: modelData.letter
                    fontSize: page.cell * 0.5
                    contentItem: Text {
                        text: parent.text
                        font.family: Theme.ezra
                        font.pixelSize: parent.fontSize
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Accessible.name: chart.accessibleName(modelData.letter)
                    onClicked: page.openLetter(modelData.letter)
                }
            }
        }
    }

    BackButton {
        objectName: "chartBackButton"
    }
}
