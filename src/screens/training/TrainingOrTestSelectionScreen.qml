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
            contentItem: Gear { color: "white" }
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

    component Gear: Item {
        id: gear
        property color color: "white"
        implicitWidth: 24
        implicitHeight: 24
        // Eight teeth round a ring.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: (gear.width - width) / 2
                y: (gear.height - height) / 2
                width: 4.5
                height: 22
                radius: 1
                color: gear.color
                rotation: index * 45
                antialiasing: true
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: gear.color
        }
        Rectangle {
            anchors.centerIn: parent
            width: 7
            height: 7
            radius: 3.5
            color: page.active
        }
    }

    component Choice: RadioButton {
        id: radio
        property bool chosen: false
        width: parent ? parent.width : implicitWidth
        autoExclusive: false
        // A finger's height on phones.
        topPadding: Layout.desktop ? 10 : 12
        bottomPadding: topPadding
        font.pixelSize: 16
        focusPolicy: Qt.StrongFocus
        // The state decides; a click only asks it.
        Binding on checked { value: radio.chosen }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        indicator: Rectangle {
            x: radio.leftPadding
            y: radio.topPadding + (radio.availableHeight - height) / 2
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: radio.checked ? page.active : "#616161"
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: page.active
                visible: radio.checked
            }
        }
        contentItem: Text {
            leftPadding: radio.indicator.width + radio.spacing
            text: radio.text
            font: radio.font
            color: "black"
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: radio.visualFocus ? "#33000000" : "transparent"
        }
    }

    component AspectSwitch: Item {
        id: row
        property alias text: label.text
        property bool on: false
        signal toggled(bool on)
        width: parent ? parent.width : 0
        height: Math.max(label.implicitHeight, sw.implicitHeight, 40)
        Label {
            id: label
            x: 50
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 16
            color: "black"
        }
        Switch {
            id: sw
            objectName: "switch" + row.text
            anchors.left: label.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: row.text
            Binding on checked { value: row.on }
            onToggled: row.toggled(checked)
            Keys.onReturnPressed: { sw.toggle(); sw.toggled() }
            Keys.onEnterPressed: { sw.toggle(); sw.toggled() }
            indicator: Rectangle {
                implicitWidth: 40
                implicitHeight: 16
                x: sw.leftPadding
                y: parent.height / 2 - height / 2
                radius: 8
                color: sw.checked ? Qt.lighter(page.active, 1.6) : "#BDBDBD"
                border.width: sw.visualFocus ? 2 : 0
                border.color: "black"
                Rectangle {
                    x: sw.checked ? parent.width - width + 2 : -2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 11
                    // The thumb is grey while off.
                    color: sw.checked ? page.active : "#9E9E9E"
                }
            }
        }
    }

    Column {
        id: form
        objectName: "form"
        width: page.width

        Choice {
            objectName: "radioTraining"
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
                Choice {
                    objectName: "radioOctaves"
                    width: parent.width - 30
                    text: "3er Oktaven"
                    chosen: state.octavesChosen
                    onClicked: state.chooseOctaves()
                }
            }
            Row {
                width: parent.width
                Item { width: 30; height: 1 }
                Choice {
                    objectName: "radioSlipbox"
                    width: parent.width - 30
                    text: "Zettelkasten"
                    chosen: state.slipboxChosen
                    onClicked: state.chooseSlipbox()
                }
            }
            AspectSwitch {
                objectName: "rowBedeutung"
                text: state.bedeutungLabel
                on: state.bedeutungSearched
                onToggled: (on) => state.bedeutungSearched = on
            }
            AspectSwitch {
                objectName: "rowWert"
                text: state.wertLabel
                on: state.wertSearched
                onToggled: (on) => state.wertSearched = on
            }
        }
        Choice {
            objectName: "radioExam"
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
    }
}
