import QtQuick
import Korvalin

// The end of a unit: the score, the picture that goes with it and the way
// back to the overview.
Column {
    id: result
    objectName: "resultView"

    required property string resultText
    required property url pictureUrl
    property bool desktop: Layout.desktop
    // The page height; desktop sizes are fractions of it.
    property real h: 600

    readonly property alias backButton: backToOverview

    signal back()

    spacing: desktop ? h * 0.03 : 16

    Text {
        objectName: "resultText"
        width: parent.width
        text: result.resultText
        color: Theme.text
        font.family: Theme.crayon
        font.bold: true
        font.pixelSize: result.desktop ? result.h * 0.06 : 24
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text.replace("\n", " ")
    }
    Image {
        objectName: "feedbackPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        source: result.visible ? result.pictureUrl : ""
        // 4:3 pictures: as large as the height allows, never wider than the page.
        height: Math.min(result.desktop ? result.h * 0.5 : 260, (result.width - 20) * 0.75,
                         result.h * (result.desktop ? 0.5 : 0.45))
        width: height * 4 / 3
        fillMode: Image.PreserveAspectFit
        smooth: true
        Accessible.ignored: true
    }
    CourseButton {
        id: backToOverview
        objectName: "backToOverview"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Zurück zur Übersicht"
        fontSize: result.desktop ? result.h * 0.045 : 16
        leftPadding: result.desktop ? result.h * 0.04 : 20
        rightPadding: leftPadding
        topPadding: result.desktop ? result.h * 0.012 : 6
        bottomPadding: topPadding
        onClicked: result.back()
    }
}
