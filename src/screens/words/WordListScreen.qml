import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Wörter": the course's words by lesson, pointed, with meaning and
// transcription; those the learner can read are marked. Opened with a
// letter, only the words written with it. Everything comes from
// WordListState; this file lists the page's parts.
FocusScope {
    id: page
    objectName: "WordListScreen"

    // Empty for every word.
    property string letter
    readonly property bool desktop: Layout.desktop
    readonly property real textSize: desktop ? Math.max(15, height * 0.028) : 15
    readonly property real columnWidth: Math.min(width - (desktop ? 64 : 24), desktop ? 900 : 640)
    readonly property alias state: words

    WordListState {
        id: words
        letter: page.letter
    }
    Component.onCompleted: words.refresh()
    // A practice round may have reached a new lesson.
    StackView.onActivated: words.refresh()

    function openDrill(kind, lesson) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("WordDrillScreen", { kind: kind, lesson: lesson })
    }

    Accessible.role: Accessible.Pane
    Accessible.name: words.title

    Background {
        anchors.fill: parent
    }

    Column {
        id: header
        x: (page.width - page.columnWidth) / 2
        width: page.columnWidth
        topPadding: page.desktop ? page.height * 0.03 : 14
        bottomPadding: 8
        spacing: 6

        Text {
            objectName: "wordsTitle"
            width: parent.width
            text: words.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: page.desktop ? page.height * 0.06 : 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "wordsSummary"
            width: parent.width
            text: words.summary
            color: Theme.text
            font.pixelSize: page.textSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        // Side by side where there is room, one over the other on a phone.
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: page.width > 700 ? 2 : 1
            columnSpacing: page.textSize * 1.5
            rowSpacing: 6
            horizontalItemAlignment: Grid.AlignHCenter
            CourseButton {
                objectName: "vowelSignsButton"
                text: "Vokalzeichen"
                fontSize: page.textSize
                onClicked: page.StackView.view.openScreen("VowelSignsScreen", {})
            }
            Row {
                spacing: page.textSize * 0.6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Üben:"
                    color: Theme.text
                    font.family: Theme.crayon
                    font.pixelSize: page.textSize
                }
                WordDrillButtons {
                    drills: words.drills
                    lesson: 0
                    textSize: page.textSize
                    onDrill: (kind, lesson) => page.openDrill(kind, lesson)
                }
            }
        }
    }

    WordList {
        objectName: "wordList"
        x: header.x
        width: page.columnWidth
        anchors.top: header.bottom
        anchors.bottom: back.top
        anchors.bottomMargin: 4
        visible: !words.loading
        focus: true
        state: words
        textSize: page.textSize
        onDrill: (kind, lesson) => page.openDrill(kind, lesson)
    }

    LoadingView {
        anchors.fill: parent
        visible: words.loading
        backButtonShown: false
    }

    BackButton {
        id: back
        objectName: "wordsBackButton"
    }
}
