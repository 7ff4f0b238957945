import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A writing card of the card box: the round's title, the letter named (and
// spoken), a slate to write it on from memory, and Löschen, Prüfen and
// "Weiß ich nicht"; once answered, the verdict, the letter on the slate
// (written out when wrong), Vormachen and Weiter. Return checks, then goes on.
FocusScope {
    id: view
    objectName: "writingCardView"

    required property CardBoxScreenState boxState
    property bool desktop: Layout.desktop
    property real h: height
    property bool keyboardUser: false

    readonly property bool wide: width > height * 1.1
    readonly property real margin: desktop ? Math.max(16, 0.03 * h) : 12
    readonly property real fontSize: desktop ? Math.max(16, 0.03 * Math.min(h, 850)) : 16
    readonly property real panelWidth: Math.min(440, Math.max(260, width * 0.34))
    // The compartments' two lines in the lower right corner stay clear.
    readonly property real progressRoom: desktop ? h * 0.09 + 8 : 44
    readonly property real side: wide
        ? Math.max(120, Math.min(h - 2 * margin - progressRoom, width - panelWidth - 3 * margin))
        : Math.max(120, Math.min(width - 2 * margin,
                                 h - header.height - buttons.height - progressRoom - 4 * margin))
    readonly property bool answered: boxState.view === CardBoxScreenState.Answered

    Connections {
        target: view.boxState
        function onShowRightLetter() { slate.demonstrate() }
        function onChanged() { Qt.callLater(view.followFocus) }
    }
    // Answered: "Weiter" has the keys; a new card: the view again.
    function followFocus() {
        if (!view.visible)
            return
        if (view.answered)
            weiter.forceActiveFocus()
        else
            view.forceActiveFocus()
    }

    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        view.keyboardUser = true
        if (view.boxState.canCheckWriting)
            view.boxState.checkWriting()
        else if (view.boxState.weiterEnabled)
            view.boxState.weiter()
        view.followFocus()
        event.accepted = true
    }

    // Wide: the words and buttons left of the slate; upright: the words
    // above it, the buttons below.
    WritingSlate {
        id: slate
        ink: view.boxState.ink
        areaName: "Schreibfläche: " + view.boxState.askedText
        x: view.wide ? view.width - view.margin - width : (view.width - width) / 2
        y: view.wide ? view.margin : header.y + header.height + view.margin
        width: view.side
        height: view.side
    }

    Column {
        id: header
        objectName: "writingCardPanel"
        x: view.margin
        y: view.margin
        width: view.wide ? slate.x - 2 * view.margin : view.width - 2 * view.margin
        spacing: view.fontSize * 0.5

        Text {
            objectName: "cardBoxTitle"
            width: parent.width
            text: view.boxState.title
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: view.desktop ? view.h * 0.045 : 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "askedText"
            width: parent.width
            text: view.boxState.askedText
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: view.fontSize * 1.5
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: "Aufgabe: " + text
        }
        SpeakerButton {
            anchors.horizontalCenter: parent.horizontalCenter
            letter: view.boxState.spokenLetter
            fontSize: view.fontSize
        }
        Text {
            objectName: "writingVerdict"
            width: parent.width
            visible: text !== ""
            text: view.boxState.verdictText
            color: view.boxState.verdictText.startsWith("Richtig") ? "#9ce89c" : "#ff9c90"
            font.family: Theme.crayon
            font.pixelSize: view.fontSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    Flow {
        id: buttons
        x: header.x
        y: view.wide ? header.y + header.height + view.margin : slate.y + slate.height + view.margin
        width: header.width
        spacing: view.fontSize * 0.5
        CourseButton {
            objectName: "clearButton"
            visible: !view.answered
            text: "Löschen"
            fontSize: view.fontSize
            enabled: view.boxState.ink.hasInk
            onClicked: view.boxState.clearWriting()
        }
        CourseButton {
            objectName: "checkButton"
            visible: !view.answered
            text: "Prüfen"
            fontSize: view.fontSize
            enabled: view.boxState.canCheckWriting
            onClicked: { view.boxState.checkWriting(); view.followFocus() }
        }
        CourseButton {
            objectName: "skipButton"
            visible: !view.answered
            text: "Weiß ich nicht"
            fontSize: view.fontSize
            onClicked: { view.boxState.skipWriting(); view.followFocus() }
        }
        CourseButton {
            objectName: "demonstrateButton"
            visible: view.answered
            text: "Vormachen"
            fontSize: view.fontSize
            enabled: !slate.demonstrating
            onClicked: slate.demonstrate()
        }
        CourseButton {
            id: weiter
            objectName: "weiterButton"
            visible: view.answered
            text: "Weiter"
            fontSize: view.fontSize
            onClicked: view.boxState.weiter()
        }
    }

    QuizProgressText {
        desktop: view.desktop
        h: view.h
        text: view.boxState.progressText
    }
}
