import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// One letter's own view, opened from its tile on "Mein Lernstand": how well
// it is known, each aspect's card, its answers and puzzle, a card box round
// of its cards, writing it and the words written with it. Escape leaves.
FocusScope {
    id: page
    objectName: "LetterProgressScreen"

    required property string letter

    readonly property alias progress: progress
    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    readonly property real textSize: desktop ? h * 0.032 : 15

    Accessible.role: Accessible.Pane
    Accessible.name: progress.title

    LetterProgressState {
        id: progress
        letter: page.letter
    }
    Component.onCompleted: progress.refresh()
    // A round changes the cards.
    StackView.onActivated: {
        progress.refresh()
        practise.forceActiveFocus()
    }

    Background {
        anchors.fill: parent
    }
    LoadingView {
        anchors.fill: parent
        visible: progress.loading
    }
    PageMessage {
        anchors.fill: parent
        visible: !progress.loading && !progress.found
        text: progress.notFoundText
        onBack: page.StackView.view.pop()
    }

    Flickable {
        id: scroller
        objectName: "letterProgressView"
        anchors.fill: parent
        anchors.bottomMargin: back.height + back.anchors.bottomMargin
        visible: !progress.loading && progress.found
        clip: true
        contentWidth: width
        contentHeight: viewColumn.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: viewColumn
            x: (parent.width - width) / 2
            width: Math.min(scroller.width - 24, page.desktop ? page.h * 1.2 : 600)
            spacing: page.textSize * 0.6
            topPadding: page.textSize

            LetterProgressHeader {
                width: parent.width
                progress: progress
                textSize: page.textSize
            }
            Repeater {
                model: progress.aspects
                delegate: LetterAspectCard {
                    required property var modelData
                    width: viewColumn.width
                    entry: modelData
                    textSize: page.textSize
                }
            }
            Line { text: progress.answersText }
            Line { objectName: "puzzleState"; text: progress.puzzleText }
            Line { objectName: "writingState"; text: progress.writingText }
            CourseButton {
                id: practise
                objectName: "practiseLetterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Diesen Buchstaben üben"
                fontSize: page.textSize * 1.1
                onClicked: page.StackView.view.openScreen("CardBoxScreen", progress.practiseProperties())
            }
            CourseButton {
                objectName: "writeLetterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: progress.found
                text: "Schreiben üben"
                fontSize: page.textSize * 1.1
                onClicked: page.StackView.view.openScreen("WritingScreen", { letter: page.letter })
            }
            CourseButton {
                objectName: "letterWordsButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: progress.found
                text: "Wörter mit " + page.letter
                fontSize: page.textSize * 1.1
                onClicked: page.StackView.view.openScreen("WordListScreen", { letter: page.letter })
            }
        }
    }

    BackButton {
        id: back
        objectName: "backButton"
    }

    component Line: Text {
        width: viewColumn.width
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: page.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
