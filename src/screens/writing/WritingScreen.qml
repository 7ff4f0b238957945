import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Schreiben": one letter, traced stroke by stroke or written from memory on
// a square slate as large as the window allows; left of it (below it on a
// phone held upright) the letter's name, the two ways to write, what the
// judge says and the page's buttons, clear of the back button below them.
FocusScope {
    id: page
    objectName: "WritingScreen"

    required property string letter

    readonly property bool desktop: Layout.desktop
    readonly property bool wide: width > height
    readonly property real margin: desktop ? Math.max(16, 0.03 * height) : 12
    // The panel's width beside the slate, its height below it.
    readonly property real panelWidth: Math.min(420, Math.max(260, width * 0.32))
    readonly property real panelHeight: 300
    // The back button's corner, kept free.
    readonly property real backRoom: desktop ? 0.045 * height + 40 : 64
    readonly property real side: wide ? Math.max(120, Math.min(height - 2 * margin, width - panelWidth - 3 * margin))
                                      : Math.max(120, Math.min(width - 2 * margin, height - panelHeight - 3 * margin - 56))
    readonly property real fontSize: desktop ? Math.max(16, 0.03 * Math.min(height, 850)) : 16
    readonly property alias writing: writing

    WritingScreenState {
        id: writing
        letter: page.letter
        onStrokeRejected: slate.fadeRejected()
        onShowRightLetter: slate.demonstrate()
    }

    Background {
        anchors.fill: parent
    }

    WritingSlate {
        id: slate
        ink: writing.ink
        areaName: writing.areaName
        x: page.wide ? page.width - page.margin - width : (page.width - width) / 2
        y: page.wide ? (page.height - height) / 2 : page.margin
        width: page.side
        height: page.side
    }

    WritingPanel {
        writing: writing
        slate: slate
        fontSize: page.fontSize
        x: page.margin
        y: page.wide ? page.margin : slate.y + slate.height + page.margin
        width: page.wide ? slate.x - 2 * page.margin : page.width - 2 * page.margin
        height: page.height - y - page.backRoom
    }

    BackButton {
        objectName: "writingBackButton"
    }

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Schreiben: " + writing.letterName
}
