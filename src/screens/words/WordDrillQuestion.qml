import QtQuick
import Korvalin

// One word of a drill on the question page: the task line, the pointed word
// (in "Hören" only once answered) and, once answered, the word with its
// meaning and transcription.
QuestionPage {
    id: view
    objectName: "drillQuestion"

    required property WordDrillState drillState

    title: drillState.title
    titleName: "drillTitle"
    chips: drillState.choices
    pickable: !drillState.hasSelected
    weiterEnabled: drillState.hasSelected
    progressText: drillState.progressText
    verdictText: drillState.verdictText
    speaks: true
    spokenWord: drillState.spokenWord
    spokenWordName: drillState.spokenName
    onPicked: (index) => drillState.pick(index)
    onWeiter: drillState.weiter()

    Connections {
        target: view.drillState
        function onSpeak(pointed) { Sound.playWord(pointed) }
    }

    Text {
        objectName: "drillTask"
        width: parent.width
        topPadding: view.desktop ? view.h * 0.02 : 8
        text: view.drillState.taskText
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: view.desktop ? view.h * 0.04 : 18
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "drillWord"
        width: parent.width
        // A line's room also while the word is only heard, so nothing jumps.
        text: view.drillState.word
        color: Theme.text
        font.family: Theme.ezra
        font.pixelSize: view.desktop ? view.h * 0.11 : 48
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: "Wort: " + text
        Accessible.ignored: text === ""
    }
    Text {
        objectName: "drillAnswer"
        width: parent.width
        height: Math.max(implicitHeight, view.desktop ? view.h * 0.04 : 20)
        text: view.drillState.answerLine
        color: Theme.text
        font.pixelSize: view.desktop ? view.h * 0.03 : 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: text === ""
    }
}
