import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The end of an exam: score, grade with its thresholds, and every mistake
// with the right answer. The whole view scrolls; Tab walks the mistakes.
Flickable {
    id: view
    objectName: "examResult"

    property ExamScreenState exam
    property bool desktop: true
    property real h: height

    signal close()

    function focusFirst(reason) {
        back.forceActiveFocus(reason)
    }

    function ensureVisible(item) {
        const y = item.mapToItem(column, 0, 0).y
        if (y < contentY)
            contentY = Math.max(0, y - 12)
        else if (y + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, y + item.height - height + 12)
    }

    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: view.contentHeight > view.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    Column {
        id: column
        x: (view.width - width) / 2
        width: Math.min(view.width - (view.desktop ? view.h * 0.08 : 24), view.desktop ? view.h * 1.5 : 700)
        spacing: view.desktop ? view.h * 0.02 : 10
        topPadding: view.desktop ? view.h * 0.04 : 16
        bottomPadding: view.desktop ? view.h * 0.03 : 12

        ResultLine {
            text: "Prüfung beendet"
            font.pixelSize: view.desktop ? view.h * 0.05 : 20
            Accessible.role: Accessible.Heading
        }
        ResultLine {
            objectName: "examScore"
            text: view.exam.scoreText
            font.bold: true
            font.pixelSize: view.desktop ? view.h * 0.06 : 24
        }
        ResultLine {
            objectName: "examGrade"
            text: view.exam.gradeText
            font.bold: true
            font.pixelSize: view.desktop ? view.h * 0.07 : 28
        }
        ResultLine {
            objectName: "examThresholds"
            text: view.exam.thresholdsText
            opacity: 0.9
            font.pixelSize: view.desktop ? view.h * 0.028 : 13
        }
        CourseButton {
            id: back
            objectName: "examDone"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zurück zur Auswahl"
            fontSize: view.desktop ? view.h * 0.04 : 16
            leftPadding: view.desktop ? view.h * 0.04 : 20
            rightPadding: leftPadding
            onClicked: view.close()
            onActiveFocusChanged: if (activeFocus) view.ensureVisible(back)
        }
        ResultLine {
            objectName: "mistakesHeading"
            text: view.exam.mistakesHeading
            font.pixelSize: view.desktop ? view.h * 0.045 : 18
            Accessible.role: Accessible.Heading
        }
        MistakeList {
            width: parent.width
            model: view.exam.mistakes
            textSize: view.desktop ? view.h * 0.03 : 14
            onFocusMoved: (item) => view.ensureVisible(item)
        }
    }

    component ResultLine: Text {
        width: parent ? parent.width : 0
        color: Theme.text
        font.family: Theme.crayon
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
