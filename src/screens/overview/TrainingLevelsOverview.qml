import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The hub of the course: what the four levels ask, the octave picture, the
// two course documents and the level buttons. On Android it waits for the
// documents to be copied before it shows anything but the loading view.
FocusScope {
    id: page
    objectName: "TrainingLevelsOverview"

    readonly property bool desktop: Layout.desktop
    // Texts and the table stop growing at 850, the level buttons at 700.
    readonly property real hc: Math.min(height, 850)
    readonly property real hb: Math.min(height, 700)
    readonly property real windowWidth: Window.width
    readonly property bool landscape: Window.width > Window.height
    readonly property alias overview: overview
    readonly property real textSize: desktop ? 0.03 * hc : 16
    // Texts keep clear of the window sides, on phones too.
    readonly property real textMargin: desktop ? 0.05 * hc : 12

    function openLevel(routeName) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openRoute(routeName)
    }

    // Keeps an item reached by the keyboard on screen in its scrolling list.
    function reveal(item) {
        let flick = item.parent
        while (flick && !(flick instanceof Flickable))
            flick = flick.parent
        if (!flick)
            return
        const r = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height)
        if (r.y < flick.contentY)
            flick.contentY = Math.max(0, r.y - 8)
        else if (r.y + r.height > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height), r.y + r.height - flick.height + 8)
    }

    TrainingLevelsOverviewState {
        id: overview
    }

    // The level button: the level's colour, a white outline, its route.
    component LevelButton: CourseButton {
        required property var level
        objectName: level.number ? "levelButton" + level.number : "trainingMenuButton"
        text: level.label
        fillColor: level.color
        borderWidth: 1
        fontSize: page.desktop ? 0.03 * page.hb : 16
        height: page.desktop ? 0.06 * page.hb : 24
        width: Math.max(implicitWidth, page.desktop ? 0.325 * page.hb : 130)
        topPadding: 0
        bottomPadding: 0
        onClicked: page.openLevel(level.routeName)
        onActiveFocusChanged: if (activeFocus) page.reveal(this)
    }

    component CrayonText: Text {
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: page.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    component Gap: Item {
        width: 1
    }

    // The 13 items of the text area.
    component TextItems: Column {
        id: area

        Gap { height: page.desktop ? 0.01 * page.hc : 8 }
        CrayonText {
            objectName: "overviewTitle"
            width: area.width
            text: overview.title
            font.pixelSize: page.desktop ? 0.07 * page.hc : 34
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        Gap { height: page.desktop ? 0.01 * page.hc : 6 }
        CrayonText {
            objectName: "overviewFirstParagraph"
            x: page.textMargin
            width: area.width - 2 * page.textMargin
            text: overview.firstParagraph
            horizontalAlignment: Text.AlignHCenter
        }
        Gap { height: page.desktop ? 0.025 * page.hc : 10 }
        LevelTable {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Gap { height: page.desktop ? 0.025 * page.hc : 15 }
        CrayonText {
            objectName: "overviewSecondParagraph"
            x: page.textMargin
            width: area.width - 2 * page.textMargin
            text: overview.secondParagraph
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            objectName: "octavePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.url("pics/Oktavenuebersicht.jpg")
            width: page.desktop ? 0.9 * page.hc : page.windowWidth * (page.landscape ? 0.7 : 0.9)
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            fillMode: Image.Stretch
            sourceSize.width: 1600
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Übersicht der drei Oktaven"
        }
        Gap { height: page.desktop ? 0.0025 * page.hc : 10 }
        DocumentLinks {
            x: page.textMargin
            width: area.width - 2 * page.textMargin
        }
        Gap { height: page.desktop ? 0.0025 * page.hc : 10 }
        Row {
            objectName: "readyRow"
            anchors.horizontalCenter: parent.horizontalCenter
            CrayonText {
                objectName: "readyText"
                anchors.verticalCenter: parent.verticalCenter
                text: overview.readyText
                wrapMode: Text.NoWrap
            }
            Gap { height: 1; width: page.desktop ? 0.015 * page.hc : 6 }
            Image {
                objectName: "readySmiley"
                anchors.verticalCenter: parent.verticalCenter
                source: Assets.url("pics/smiley-weiß.png")
                width: page.desktop ? 0.0875 * page.hc : 35
                height: width
                sourceSize.width: 256
                sourceSize.height: 256
                smooth: true
                mipmap: true
                Accessible.ignored: true
            }
        }
    }

    // Two fixed columns, the four levels with gap rows between them.
    component LevelTable: Column {
        id: table
        objectName: "levelTable"
        readonly property real firstColumn: page.desktop ? 0.09 * page.hc : page.width * (page.landscape ? 0.05 : 0.09)
        readonly property real secondColumn: page.desktop ? 0.81 * page.hc : page.width * (page.landscape ? 0.64 : 0.85)
        readonly property real gapRow: page.desktop ? 0.015 * page.hc : 6
        readonly property real disc: page.desktop ? 0.04 * page.hc : 20

        Repeater {
            model: overview.levels
            Column {
                id: levelRow
                required property var modelData
                required property int index

                // The gap row before every level but the first.
                Gap { height: levelRow.index > 0 ? table.gapRow : 0 }
                Row {
                    objectName: "levelRow" + levelRow.modelData.number
                    Accessible.role: Accessible.StaticText
                    Accessible.name: levelRow.modelData.label + ": " + levelRow.modelData.tableText
                    Item {
                        width: table.firstColumn
                        height: 2 + table.disc
                        Rectangle {
                            objectName: "levelDisc" + levelRow.modelData.number
                            y: 2
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: table.disc
                            height: table.disc
                            radius: table.disc / 2
                            color: levelRow.modelData.color
                            Text {
                                anchors.centerIn: parent
                                text: levelRow.modelData.number
                                color: Theme.text
                                font.family: Theme.crayon
                                font.pixelSize: page.textSize
                            }
                        }
                    }
                    CrayonText {
                        objectName: "levelText" + levelRow.modelData.number
                        width: table.secondColumn
                        topPadding: 2
                        text: levelRow.modelData.tableText
                        horizontalAlignment: Text.AlignLeft
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    // One paragraph with two blue, underlined "hier". Tab reaches each of
    // them; the one with the keyboard focus is set on white.
    component DocumentLinks: Text {
        id: links
        objectName: "documentLinks"
        property int focusedLink: firstLink.activeFocus ? 0 : secondLink.activeFocus ? 1 : -1

        function escaped(text) {
            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }
        function link(index, label) {
            const style = "color:#2196F3; text-decoration:underline;"
                + (links.focusedLink === index ? " background-color:#ffffff;" : "")
            return "<a href=\"" + index + "\"><span style=\"" + style + "\">" + escaped(label) + "</span></a>"
        }

        textFormat: Text.RichText
        text: "<div align=\"center\">" + escaped(overview.linkParagraph[0]) + link(0, overview.linkParagraph[1])
              + escaped(overview.linkParagraph[2]) + link(1, overview.linkParagraph[3])
              + escaped(overview.linkParagraph[4]) + "</div>"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: page.textSize
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        onLinkActivated: (link) => overview.openDocumentLink(Number(link))
        Accessible.role: Accessible.StaticText
        Accessible.name: overview.linkParagraph.join("")

        HoverHandler {
            cursorShape: links.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        LinkFocus { id: firstLink; objectName: "guideLink"; link: 0; description: "die Anleitung öffnen" }
        LinkFocus { id: secondLink; objectName: "tableLink"; link: 1; description: "die Gesamtübersicht öffnen" }
    }

    // The keyboard's stop on one "hier" of the document links.
    component LinkFocus: Item {
        required property int link
        required property string description
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: "hier: " + description
        Accessible.onPressAction: overview.openDocumentLink(link)
        Keys.onReturnPressed: overview.openDocumentLink(link)
        Keys.onEnterPressed: overview.openDocumentLink(link)
        Keys.onSpacePressed: overview.openDocumentLink(link)
        onActiveFocusChanged: if (activeFocus) page.reveal(parent)
    }
    component ThinScrollBar: ScrollBar {
        id: bar
        property real thickness: 10
        minimumSize: size > 0 && height > 0 ? Math.min(1, 18 / height) : 0
        width: thickness
        padding: 0
        background: null
        contentItem: Rectangle {
            implicitWidth: bar.thickness
            implicitHeight: 18
            radius: 15
            color: "white"
            opacity: bar.policy === ScrollBar.AlwaysOn || bar.active ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
        }
    }

    LoadingView {
        anchors.fill: parent
        visible: overview.showsLoadingView
    }

    Item {
        id: content
        objectName: "overviewContent"
        anchors.fill: parent
        visible: !overview.showsLoadingView

        Background {
            anchors.fill: parent
        }

        // Only the arrangement of the present layout mode is built.
        Loader {
            objectName: "overviewArrangement"
            anchors.fill: parent
            sourceComponent: page.desktop ? desktopArrangement : mobileArrangement
        }
        Component {
            id: desktopArrangement
            Item {
                // Desktop: the text list, and the buttons in a panel on the right.
                Flickable {
                    id: textList
                    objectName: "overviewTextList"
                    width: parent.width - buttonPanel.width
                    height: parent.height
                    contentWidth: width
                    contentHeight: desktopText.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ThinScrollBar {
                        objectName: "overviewScrollBar"
                        thickness: 15
                        policy: ScrollBar.AlwaysOn
                    }
                    TextItems {
                        id: desktopText
                        width: textList.width
                    }
                }
                Flickable {
                    id: buttonPanel
                    objectName: "overviewButtonPanel"
                    anchors.right: parent.right
                    width: 250
                    height: parent.height
                    contentWidth: width
                    contentHeight: desktopButtons.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: desktopButtons
                        width: buttonPanel.width
                        Gap { height: 0.025 * page.hc }
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 0.0375 * page.hc
                            topPadding: 0.13 * page.hc
                            bottomPadding: spacing
                            Repeater {
                                model: overview.levels
                                LevelButton {
                                    required property var modelData
                                    level: modelData
                                    anchors.horizontalCenter: parent.horizontalCenter
                                }
                            }
                            LevelButton {
                                level: overview.trainingMenu
                                anchors.horizontalCenter: parent.horizontalCenter
                            }
                        }
                    }
                }
            }
        }
        Component {
            id: mobileArrangement
            Item {
                // Mobile: one list, the text area followed by the buttons.
                Flickable {
                    id: mobileList
                    objectName: "overviewMobileList"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: mobileColumn.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ThinScrollBar {
                        objectName: "overviewMobileScrollBar"
                        thickness: 10
                    }
                    Column {
                        id: mobileColumn
                        width: mobileList.width
                        TextItems {
                            width: parent.width
                        }
                        Gap { height: 10 }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            Repeater {
                                model: overview.levels.slice(0, 2)
                                LevelButton { required property var modelData; level: modelData }
                            }
                        }
                        Gap { height: 15 }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            Repeater {
                                model: overview.levels.slice(2, 4)
                                LevelButton { required property var modelData; level: modelData }
                            }
                        }
                        Gap { height: 15 }
                        LevelButton {
                            level: overview.trainingMenu
                            x: 10
                            width: parent.width - 20
                        }
                        Gap { height: 15 }
                    }
                }
            }
        }

        // A failed copy of the documents on Android: the course goes on
        // without them, and the learner is told so.
        Rectangle {
            objectName: "copyNotice"
            visible: overview.copyNotice !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 72
            width: Math.min(parent.width - 32, noticeText.implicitWidth + 24)
            height: noticeText.height + 12
            radius: 8
            color: "#CC000000"
            border.color: "white"
            border.width: 1
            z: 5
            Text {
                id: noticeText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 56)
                text: overview.copyNotice
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.025 * page.hc : 14
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }

        BackButton {
            objectName: "overviewBackButton"
            visible: !overview.showsLoadingView
        }
    }

    OpenResultDialog {
        documents: overview.documents
    }
}
