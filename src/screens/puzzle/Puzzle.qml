import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The puzzle of one letter: the chips of the current aspect in a scrolling
// row, the frame they are dragged into, the trash can for wrong values, the
// arrows, the next button and the closing dialog. Chips are placed by drag,
// by tap or from the keyboard; all three end in the same judging.
Item {
    id: page
    objectName: "puzzlePage"

    required property string letter

    readonly property bool desktop: Layout.desktop
    readonly property real hc: height
    readonly property real wc: width
    readonly property real sc: Window.height > 0 ? Window.height : height
    readonly property bool landscape: width > height
    // The mobile layout held sideways puts the frame beside the chips.
    readonly property bool halves: !desktop && landscape
    readonly property real minTouch: desktop ? 24 : 44
    readonly property alias puzzleState: puzzle
    readonly property alias chipRow: upper.chipList
    readonly property alias frame: lower.frame
    readonly property alias trashCan: lower.trashCan
    readonly property alias nextButton: nextButton
    readonly property alias feedbackDialog: feedback
    readonly property alias dragImage: dragImage

    function close() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }

    PuzzleState {
        id: puzzle
        letter: page.letter
        onScrollToStart: upper.chipRow.restart()
        onFeedbackDialogRequested: feedback.open()
        onCloseRequested: page.close()
    }
    Component.onCompleted: puzzle.start()

    LoadingView {
        anchors.fill: parent
        visible: !puzzle.loaded && puzzle.failure === ""
    }

    // The master could not be built: say so and offer the way back.
    Item {
        objectName: "puzzleFailure"
        anchors.fill: parent
        visible: puzzle.failure !== ""

        Background {
            anchors.fill: parent
        }
        PageMessage {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, page.desktop ? 0.9 * page.hc : 340)
            spacing: page.desktop ? 0.03 * page.hc : 16
            text: "Das Puzzle zu „" + page.letter + "“ kann nicht geladen werden."
            textSize: page.desktop ? 0.045 * page.hc : 18
            detail: puzzle.failure
            detailFont.family: Theme.crayon
            detailFont.pixelSize: page.desktop ? 0.03 * page.hc : 13
            detailOpacity: 1
            backText: "Zurück zur Auswahl"
            button.objectName: "failureBackButton"
            button.fontSize: page.desktop ? 0.035 * page.sc : 16
            onBack: page.close()
        }
        BackButton {
            enabled: parent.visible
        }
    }

    Item {
        id: content
        objectName: "puzzleContent"
        anchors.fill: parent
        visible: puzzle.loaded

        Background {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            // Room below for the back and next buttons; held sideways they
            // sit below the two halves anyway.
            contentHeight: arrangement.height + (page.halves ? 0 : page.desktop ? 0.12 * page.hc : 64)
            interactive: contentHeight > height + 1 && !upper.chipRow.chipArmed
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: arrangement
                columns: page.halves ? 2 : 1

                PuzzleChipsHalf {
                    id: upper
                    width: page.halves ? page.wc - lower.width : page.wc
                    puzzleState: page.puzzleState
                    letter: page.letter
                    hc: page.hc
                    wc: page.wc
                    minTouch: page.minTouch
                    dragImage: page.dragImage
                }

                PuzzleFrameAndTrash {
                    id: lower
                    // Held sideways, the frame's half widens where the frame
                    // is wider than half the window, so the arrows keep clear.
                    width: page.halves ? Math.max(page.wc / 2, gridWidth + 12) : page.wc
                    puzzleState: page.puzzleState
                    hc: page.hc
                    halves: page.halves
                    dragImage: page.dragImage
                }
            }
        }

        BackButton {
            objectName: "backButton"
            enabled: content.visible
            arrowSize: page.desktop ? 0.045 * page.hc : 18
            anchors.leftMargin: page.desktop ? 0.05 * page.hc : 20
            anchors.bottomMargin: page.desktop ? 0.05 * page.hc : 20
        }

        PuzzleNextButton {
            id: nextButton
            // At the bottom right on an upright phone, else at the bottom
            // centre; on a desktop window where the content reaches down to
            // it there (an instruction on two lines), at the bottom right
            // beside the frame.
            readonly property bool atRight: page.desktop ? arrangement.height > y - 0.01 * page.hc
                                                         : !page.landscape
            puzzleState: page.puzzleState
            sc: page.sc
            minTouch: page.minTouch
            anchors.bottom: parent.bottom
            anchors.bottomMargin: page.desktop ? 0.05 * page.hc : 20
            x: atRight ? parent.width - width - 20 : (parent.width - width) / 2
        }
    }

    PuzzleDragImage {
        id: dragImage
        area: page
    }

    // _showFeedbackDialog: the closing dialog.
    PuzzleClosingDialog {
        id: feedback
        area: page
        minTouch: page.minTouch
    }
}
