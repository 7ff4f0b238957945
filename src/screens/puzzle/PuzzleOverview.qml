import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The entry of the letter puzzle: a title, a short explanation and the grid
// of the 27 letters; a tap on a letter opens its puzzle above this page.
Item {
    id: page
    objectName: "puzzleOverview"

    required property string letters
    required property var labels

    readonly property bool desktop: Layout.desktop
    readonly property real hc: height
    readonly property bool landscape: width > height
    // The grid's box, by arrangement.
    readonly property real boxWidth: desktop ? hc : (landscape ? 400 : 230)
    readonly property real cellSide: boxWidth / overviewState.columns

    function openPuzzle(letter) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.openScreen("Puzzle", { letter: letter })
    }

    PuzzleOverviewState {
        id: overviewState
        letters: page.letters
        landscape: page.landscape
        onOpenPuzzle: (letter) => page.openPuzzle(letter)
    }

    Background {
        anchors.fill: parent
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width

            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 30 }
            Text {
                objectName: "overviewTitle"
                width: parent.width
                text: "Puzzle-Spiel"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.085 * page.hc : 34
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 10 }
            Text {
                objectName: "overviewText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 32
                text: "Hier sind die hebr. Buchstaben in harmonikaler Oktavenstruktur gelistet. Du kannst jenes Zeichen selbst auswählen, das Du in dieser Trainingseinheit speziell üben möchtest."
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.04 * page.hc : 16
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: page.desktop ? 0.025 * page.hc : 0 }

            // _buildRuneGrid: 28 square cells, row by row from the left.
            PuzzleRuneGrid {
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.boxWidth
                overview: overviewState
                cellSide: page.cellSide
                hc: page.hc
            }
            // Room for the back button below the grid.
            Item { width: 1; height: page.desktop ? 0.08 * page.hc : 64 }
        }
    }

    BackButton {
        objectName: "backButton"
    }
}
