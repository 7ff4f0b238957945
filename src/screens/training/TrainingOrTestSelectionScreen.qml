import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The option form: training or exam, for training its way and the aspects
// asked. "Start" is on only for a complete choice; the state decides what it
// and the gear open.
Page {
    id: page
    objectName: "TrainingOrTestSelectionScreen"
    Accessible.name: "Training/Prüfung"

    readonly property color active: "#5C6BC0"
    readonly property color inactive: "#9E9E9E"

    TrainingOrTestSelectionScreenState {
        id: state
        soundOn: Sound.on
        onOpenScreen: (screen, properties) => page.StackView.view.openScreen(screen, properties)
    }

    header: ToolBar {
        objectName: "titleBar"
        height: 40
        background: Rectangle { color: page.active }

        BackButton {
            id: back
            floating: false
            small: true
            arrowSize: 20
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: page.StackView.index > 0
        }
        Label {
            objectName: "title"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Training/Prüfung"
            color: "white"
            font.pixelSize: 20
            Accessible.role: Accessible.TitleBar
            Accessible.name: text
        }
        ToolButton {
            id: options
            objectName: "optionsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            containmentMask: TouchArea { control: options }
            focusPolicy: Qt.StrongFocus
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: "Optionen"
            Accessible.name: "Optionen"
            Accessible.onPressAction: options.clicked()
            contentItem: SelectionGear { color: "white"; hub: page.active }
            background: Rectangle {
                radius: width / 2
                color: options.down ? "#40ffffff" : options.hovered ? "#1affffff" : "transparent"
                border.color: "white"
                border.width: options.visualFocus ? 2 : 0
            }
            onClicked: state.openOptions()
        }
    }

    background: Rectangle { color: "#C5CAE9" }

    Column {
        id: form
        objectName: "form"
        width: page.width

        SelectionChoice {
            objectName: "radioTraining"
            accent: page.active
            text: "Training"
            chosen: state.trainingChosen
            onClicked: state.chooseTraining()
        }
        Column {
            objectName: "trainingOptions"
            width: parent.width
            visible: state.subOptionsShown
            Row {
                width: parent.width
                Item { width: 30; height: 1 }
                SelectionChoice {
                    objectName: "radioOctaves"
                    accent: page.active
                    width: parent.width - 30
                    text: "3er Oktaven"
                    chosen: state.octavesChosen
                    onClicked: state.chooseOctaves()
                }
            }
            Row {
                width: parent.width
                Item { width: 30; height: 1 }
                SelectionChoice {
                    objectName: "radioCardBox"
                    accent: page.active
                    width: parent.width - 30
                    text: "Zettelkasten"
                    chosen: state.cardBoxChosen
                    onClicked: state.chooseCardBox()
                }
            }
            SelectionSwitch {
                objectName: "rowBedeutung"
                accent: page.active
                text: state.bedeutungLabel
                on: state.bedeutungSearched
                onToggled: (on) => state.bedeutungSearched = on
            }
            SelectionSwitch {
                objectName: "rowWert"
                accent: page.active
                text: state.wertLabel
                on: state.wertSearched
                onToggled: (on) => state.wertSearched = on
            }
            SelectionSwitch {
                objectName: "rowAussprache"
                accent: page.active
                visible: state.ausspracheShown
                enabled: state.soundOn
                opacity: enabled ? 1 : 0.5
                text: state.ausspracheLabel
                on: state.ausspracheSearched
                onToggled: (on) => state.ausspracheSearched = on
            }
            Label {
                objectName: "ausspracheNote"
                x: 50
                width: parent.width - x - 16
                visible: state.ausspracheShown && text !== ""
                text: state.ausspracheNote
                wrapMode: Text.WordWrap
                font.pixelSize: 14
                color: "#424242"
            }
            SelectionSwitch {
                objectName: "rowSchreiben"
                accent: page.active
                visible: state.schreibenShown
                text: state.schreibenLabel
                on: state.schreibenSearched
                onToggled: (on) => state.schreibenSearched = on
            }
            SelectionSwitch {
                objectName: "rowWoerter"
                accent: page.active
                visible: state.woerterShown
                text: state.woerterLabel
                on: state.woerterSearched
                onToggled: (on) => state.woerterSearched = on
            }
        }
        SelectionChoice {
            objectName: "radioExam"
            accent: page.active
            text: "Prüfung"
            chosen: state.examChosen
            onClicked: state.chooseExam()
        }
        Button {
            id: start
            objectName: "startButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Start"
            enabled: state.startEnabled
            flat: true
            focusPolicy: Qt.StrongFocus
            font.pixelSize: 16
            Accessible.name: text
            Accessible.description: state.startHint
            Accessible.onPressAction: if (enabled) clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            contentItem: Text {
                text: start.text
                font: start.font
                color: "#E8EAF6"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 64
                implicitHeight: Layout.desktop ? 36 : 44
                radius: 4
                color: start.enabled ? page.active : page.inactive
                border.width: start.visualFocus ? 2 : 0
                border.color: "black"
            }
            onClicked: state.start()
        }
        Label {
            objectName: "startHint"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - 32)
            visible: text !== ""
            text: state.startHint
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            color: "#424242"
        }
    }
}
