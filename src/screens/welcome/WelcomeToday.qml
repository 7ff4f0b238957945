import QtQuick
import Korvalin

// Today's work, under the button on to the levels: a button into the round
// of the due cards, or the line that all is done, and below either how many
// of the last seven days the learner practised, beside the way to "Mein
// Lernstand". Hidden for an empty record.
Item {
    id: part
    objectName: "welcomeToday"

    required property TodayState today
    required property bool desktop
    required property real windowHeight

    signal practise()
    signal showProgress()

    readonly property alias button: button

    visible: today.shown
    // Placed by bindings, not a positioner: the part appears after the first
    // frame, and the button above it moves in the same frame.
    implicitHeight: daysRow.y + daysRow.height
    readonly property real gap: desktop ? 0.008 * windowHeight : 4

    CourseButton {
        id: button
        objectName: "todayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: part.today.hasDue
        text: part.today.buttonText
        fillColor: "#33ffffff"
        height: part.desktop ? 0.06 * part.windowHeight : 20
        fontSize: part.desktop ? 0.04 * part.windowHeight : 17
        borderWidth: part.desktop ? 0.0025 * part.windowHeight : 0.5
        topPadding: 0
        bottomPadding: 0
        leftPadding: part.desktop ? 0.03 * part.windowHeight : 16
        rightPadding: leftPadding
        onClicked: part.practise()
    }
    Line {
        id: done
        objectName: "todayDone"
        visible: !part.today.hasDue && text.length > 0
        text: part.today.doneText
        font.pixelSize: part.desktop ? 0.03 * part.windowHeight : 14
    }
    Row {
        id: daysRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.visible ? button.height + part.gap : done.visible ? done.height + part.gap : 0
        spacing: part.desktop ? 0.015 * part.windowHeight : 8

        Text {
            id: days
            objectName: "todayDays"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, part.width - 24 - progressButton.width - parent.spacing)
            text: part.today.daysText
            opacity: 0.85
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: part.desktop ? 0.024 * part.windowHeight : 12
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CourseButton {
            id: progressButton
            objectName: "welcomeProgressButton"
            text: "Mein Lernstand"
            fillColor: "#1affffff"
            height: part.desktop ? 0.045 * part.windowHeight : 20
            fontSize: part.desktop ? 0.028 * part.windowHeight : 14
            borderWidth: part.desktop ? 0.002 * part.windowHeight : 0.5
            topPadding: 0
            bottomPadding: 0
            leftPadding: part.desktop ? 0.02 * part.windowHeight : 10
            rightPadding: leftPadding
            onClicked: part.showProgress()
        }
    }

    component Line: Text {
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        width: Math.min(implicitWidth, part.width - 24)
        color: Theme.text
        font.family: Theme.crayon
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
