import QtQuick
import Korvalin

// One question of the exam on the question page: what is asked and the
// letter or value. A pick is only marked, without a verdict; it can be
// changed until "Weiter", so the arrows reach the options after it too.
QuestionPage {
    id: view
    objectName: "examQuestion"

    property ExamScreenState exam

    chips: exam.choices
    pickable: true
    weiterEnabled: exam.weiterEnabled
    weiterText: exam.weiterLabel
    progressText: exam.progressText
    title: "Prüfung"
    titleName: "examTitle"
    onPicked: (index) => exam.pick(index)
    onWeiter: exam.weiter()

    Text {
        objectName: "examPrompt"
        width: parent.width
        // A long question wraps clear of a phone's edges.
        leftPadding: 8
        rightPadding: 8
        text: view.exam.prompt
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: view.desktop ? view.h * 0.04 : 17
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.ignored: true // part of the task's name
    }
    Item { width: 1; height: view.exam.taskIsHebrew ? 0 : 10 }
    Text {
        objectName: "examTask"
        width: parent.width
        text: view.exam.task
        color: Theme.text
        font.family: view.exam.taskIsHebrew ? Theme.ezra : Theme.crayon
        font.bold: true
        font.pixelSize: view.exam.taskIsHebrew ? (view.desktop ? view.h * 0.125 : 50)
                                               : (view.desktop ? view.h * 0.06 : 26)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: view.exam.prompt + " " + view.exam.task
    }
}
