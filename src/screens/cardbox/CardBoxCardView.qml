import QtQuick
import Korvalin

// The card on screen, asked on the question page: the round's title, the
// letter and which aspect is asked (a listening card plays the letter's name
// instead of showing it); the compartments are the progress line.
QuestionPage {
    id: view
    objectName: "cardView"

    required property CardBoxScreenState boxState

    chips: boxState.choices
    pickable: !boxState.hasSelected
    weiterEnabled: boxState.weiterEnabled
    progressText: boxState.progressText
    verdictText: boxState.verdictText
    speaks: true
    spokenLetter: boxState.spokenLetter
    speakerNamesLetter: boxState.speakerNamesLetter
    spokenWord: boxState.spokenWord
    // The compartments take two lines above the back button.
    bottomSpace: 72
    onPicked: (index) => boxState.pick(index)
    onWeiter: boxState.weiter()
    title: view.boxState.title
    titleName: "cardBoxTitle"

    Connections {
        target: view.boxState
        function onSpeak(letter) { Sound.play(letter) }
        function onSpeakWord(pointed) { Sound.playWord(pointed) }
    }

    Text {
        objectName: "taskText"
        width: parent.width
        // A heard letter is not shown.
        visible: !view.boxState.listening
        text: view.boxState.task
        color: Theme.text
        font.family: Theme.ezra
        font.bold: true
        font.pixelSize: view.desktop ? view.h * 0.125 : 50
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: view.boxState.listening ? view.boxState.askedText
                                                 : "Aufgabe: " + view.boxState.task + ", " + view.boxState.askedText
    }
    Text {
        objectName: "askedText"
        width: parent.width
        // Clear of the title where no letter stands between them.
        topPadding: view.boxState.listening ? (view.desktop ? view.h * 0.05 : 20) : 0
        text: view.boxState.askedText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: view.desktop ? view.h * 0.05 : 20
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true // part of the task's name
    }
}
