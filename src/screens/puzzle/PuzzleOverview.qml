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
    readonly property real cellSide: boxWidth / overview.columns

    function openPuzzle(letter) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.openScreen("Puzzle", { letter: letter })
    }

    PuzzleOverviewState {
        id: overview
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
            Grid {
                id: grid
                objectName: "runeGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: overview.columns
                width: page.boxWidth
                // Arrows move the focus through the grid as it is seen.
                function focusCell(index) {
                    const cell = cells.itemAt(index)
                    if (cell && cell.enabled)
                        cell.forceActiveFocus()
                }

                Repeater {
                    id: cells
                    model: overview.gridLabels

                    Item {
                        id: cell
                        required property string modelData
                        required property int index
                        readonly property bool inert: overview._checkDisableButton(modelData)
                        readonly property string label: modelData

                        objectName: "runeCell"
                        width: page.cellSide
                        height: page.cellSide
                        activeFocusOnTab: !inert
                        Accessible.role: inert ? Accessible.StaticText : Accessible.Button
                        Accessible.name: inert ? "leeres Feld" : "Buchstabe " + modelData
                        Accessible.onPressAction: overview.tapCell(modelData)
                        Keys.onReturnPressed: overview.tapCell(modelData)
                        Keys.onEnterPressed: overview.tapCell(modelData)
                        Keys.onSpacePressed: overview.tapCell(modelData)
                        Keys.onLeftPressed: grid.focusCell(index - 1)
                        Keys.onRightPressed: grid.focusCell(index + 1)
                        Keys.onUpPressed: grid.focusCell(index - grid.columns)
                        Keys.onDownPressed: grid.focusCell(index + grid.columns)

                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(page.desktop ? 0.125 * page.hc : 50, page.cellSide - 5)
                            height: width
                            color: tap.pressed && !cell.inert ? "#33ffffff" : "transparent"
                            border.color: "white"
                            border.width: (page.desktop ? 0.0025 * page.hc : 1) + (cell.activeFocus ? 2 : 0)
                            radius: page.desktop ? 0.0175 * page.hc : 7

                            Text {
                                anchors.fill: parent
                                text: cell.modelData
                                color: Theme.text
                                font.family: Theme.ezra
                                font.pixelSize: page.desktop ? 0.08 * page.hc : 32
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                Accessible.ignored: true
                            }
                        }

                        TapHandler {
                            id: tap
                            onTapped: overview.tapCell(cell.modelData)
                        }
                        HoverHandler {
                            cursorShape: cell.inert ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }
                    }
                }
            }
            // Room for the back button below the grid.
            Item { width: 1; height: page.desktop ? 0.08 * page.hc : 64 }
        }
    }

    BackButton {
        objectName: "backButton"
    }
}
