import QtQuick
import Korvalin

// The quiz of a unit: its title, the task and what goes with it, asked on
// the question page. Picks and "Weiter" go to the unit's state, which
// decides whether they count.
QuestionPage {
    id: quiz
    objectName: "quizView"

    required property TrainingUnitChoicechipScreenState unit
    required property color taskColor
    // Texts keep this clear of the page's sides.
    property real textMargin: 6

    chips: unit.choices
    pickable: unit.pickable
    weiterEnabled: unit.weiterBtnEnable
    progressText: unit.progressText
    titleName: "unitTitle"
    titleMargin: quiz.textMargin
    verdictText: unit.verdictText
    speaks: true
    spokenLetter: unit.spokenLetter
    onPicked: (index) => unit.pick(index)
    onWeiter: unit.weiter()

    // Hebrew tasks follow the title directly.
    Item { width: 1; height: quiz.unit.taskIsHebrew ? 0 : 10 }
    Text {
        objectName: "taskText"
        x: quiz.textMargin
        width: parent.width - 2 * quiz.textMargin
        text: quiz.unit.task
        color: quiz.taskColor
        font.family: quiz.unit.taskIsHebrew ? Theme.ezra : Theme.crayon
        font.bold: true
        // Whole pixels, the fraction cut off: the size the task always had.
        font.pixelSize: Math.floor(quiz.unit.taskIsHebrew ? (quiz.desktop ? quiz.h * 0.125 : 50)
                                                          : (quiz.desktop ? quiz.h * 0.075 : 30))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: "Aufgabe: " + quiz.unit.task
                         + (quiz.unit.additionalTasks.length > 0 ? ", dazu " + quiz.unit.additionalTasks : "")
    }
    Text {
        objectName: "additionalTasks"
        x: quiz.textMargin
        width: parent.width - 2 * quiz.textMargin
        text: ReadingOrder.inOrder(quiz.unit.additionalTasks)
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: quiz.desktop ? quiz.h * 0.05 : 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.ignored: true // part of the task's name
    }
}
