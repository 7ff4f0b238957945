import QtQuick
import Korvalin

// A question page's message when it cannot ask (the letters unreadable, a
// unit without tasks): centred, sized to the page like its end.
PageMessage {
    required property QuestionShell shell

    objectName: "messageView"
    anchors.centerIn: parent
    width: shell.messageWidth
    spacing: shell.desktop ? shell.h * 0.03 : 16
    textSize: shell.desktop ? shell.h * 0.05 : 20
    detailFont.pixelSize: shell.desktop ? shell.h * 0.022 : 12
    button.fontSize: shell.desktop ? shell.h * 0.045 : 16
    button.leftPadding: shell.desktop ? shell.h * 0.04 : 20
    button.rightPadding: shell.desktop ? shell.h * 0.04 : 20
    onBack: shell.close()
}
