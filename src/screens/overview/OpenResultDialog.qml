import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Window
import Korvalin

// The answer of the document viewer when it did not open the document: a
// black box with a white border, the heading, the message and "Schließen".
Popup {
    id: dialog
    objectName: "openResultDialog"

    required property CourseDocuments documents

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    background: null

    // The keyboard comes back to where it was, e.g. the link that opened it.
    property Item returnFocusTo: null
    onAboutToShow: returnFocusTo = parent ? parent.Window.activeFocusItem : null
    onOpened: closeButton.forceActiveFocus()
    onClosed: {
        documents.closeOpenResultDialog()
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus()
        returnFocusTo = null
    }

    Connections {
        target: dialog.documents
        function onOpenResultChanged() {
            if (dialog.documents.openResultShown)
                dialog.open()
            else
                dialog.close()
        }
    }

    contentItem: Rectangle {
        implicitWidth: 300
        implicitHeight: 300
        color: "black"
        border.color: "white"
        border.width: 5
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text + " " + message.text

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * parent.border.width - 16

            Item { width: 1; height: 20 }
            Text {
                id: heading
                objectName: "openResultHeading"
                width: parent.width
                text: "PDF Öffnen:"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
            }
            Item { width: 1; height: 60 }
            Text {
                id: message
                objectName: "openResultMessage"
                width: parent.width
                text: dialog.documents.openResultMessage
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            Item { width: 1; height: 60 }
            CourseButton {
                id: closeButton
                objectName: "openResultClose"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Schließen"
                fillColor: "#FF616161"
                fontSize: 16
                borderWidth: 2
                width: Math.max(100, implicitWidth)
                height: Math.max(40, implicitHeight)
                onClicked: dialog.close()
            }
            Item { width: 1; height: 10 }
        }
    }
}
