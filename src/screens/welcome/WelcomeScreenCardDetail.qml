import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The full view of one letter card on the chalkboard. The card flies in from
// its place in the row and back there on closing; the back arrow, a tap
// anywhere, Escape, Return or Space closes the view.
FocusScope {
    id: page
    objectName: "WelcomeScreenCardDetail"

    required property string cardImageName
    // Where the card starts (window coordinates), and how to find its place
    // again on closing; without them the card simply appears and goes.
    property var originRect: null
    property var findOrigin: null
    // A picture of the page below, shown while the card flies.
    property url backdrop

    readonly property bool desktop: Layout.desktop
    readonly property bool windowLandscape: Window.width > Window.height
    readonly property real side: desktop || windowLandscape ? height : width
    readonly property string heroTag: welcome.heroTag(cardImageName)
    readonly property bool closing: flight.closing
    // 0: the card at its place in the row, 1: in the middle of this page.
    property real progress: originRect ? 0 : 1
    property rect startRect: Qt.rect(0, 0, 0, 0)

    function close() {
        if (flight.closing)
            return
        const stack = page.StackView.view
        const origin = typeof findOrigin === "function" ? findOrigin() : null
        flight.closing = true
        if (!origin) {
            page.finishClose()
            return
        }
        startRect = page.mapFromItem(null, origin.x, origin.y, origin.width, origin.height)
        flight.from = progress
        flight.to = 0
        flight.restart()
    }

    function finishClose() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop(StackView.Immediate)
    }

    // The flight starts once the page stands in the window.
    StackView.onActivated: {
        if (!originRect || flight.running || closing || progress === 1)
            return
        startRect = page.mapFromItem(null, originRect.x, originRect.y, originRect.width, originRect.height)
        flight.from = 0
        flight.to = 1
        flight.start()
    }

    WelcomeScreenState {
        id: welcome
    }

    Background {
        anchors.fill: parent
    }

    Image {
        objectName: "detailBackdrop"
        anchors.fill: parent
        source: page.backdrop
        visible: page.progress < 1
        opacity: 1 - page.progress
        Accessible.ignored: true
    }

    Image {
        id: card
        objectName: "detailCard"
        readonly property real centreX: (page.width - page.side) / 2
        readonly property real centreY: (page.height - page.side) / 2
        x: page.startRect.x + (centreX - page.startRect.x) * page.progress
        y: page.startRect.y + (centreY - page.startRect.y) * page.progress
        width: page.startRect.width + (page.side - page.startRect.width) * page.progress
        height: page.startRect.height + (page.side - page.startRect.height) * page.progress
        source: Assets.url(welcome.cardPicture(page.cardImageName))
        fillMode: Image.Stretch
        sourceSize.width: 1024
        sourceSize.height: 1024
        smooth: true
        mipmap: true
        Accessible.role: Accessible.Graphic
        Accessible.name: welcome.cardAccessibleName(page.cardImageName)
    }

    NumberAnimation {
        id: flight
        property bool closing: false
        target: page
        property: "progress"
        duration: 300
        easing.type: Easing.InOutCubic
        onFinished: if (closing) page.finishClose()
    }

    // The whole page closes it, outside the picture too.
    TapHandler {
        onTapped: page.close()
    }

    // Beside the card where there is room (the speaker alone where the words
    // do not fit), else below it.
    SpeakerButton {
        readonly property real room: (page.width - page.side) / 2 - 24
        readonly property bool besideCard: room >= 3 * fontSize
        letter: welcome.cardLetter(page.cardImageName)
        compact: besideCard && room < fullWidth
        visible: page.progress === 1 && !page.closing && letter !== "" && Sound.on
        fontSize: page.desktop ? Math.max(16, page.height * 0.025) : 16
        x: besideCard ? card.x + card.width + 12 : (page.width - width) / 2
        y: besideCard ? card.y + card.height - height - 24
                      : Math.min(page.height - height - 16, card.y + card.height + 16)
    }

    // Opens the writing page for the card's letter, above this view.
    CourseButton {
        objectName: "detailWritingButton"
        readonly property string letter: welcome.cardLetter(page.cardImageName)
        text: "Schreiben üben"
        fontSize: page.desktop ? Math.max(16, page.height * 0.025) : 16
        visible: page.progress === 1 && !page.closing && letter !== ""
        // Beside the card where there is room, wrapped to it; else above it.
        readonly property real room: (page.width - page.side) / 2 - 24
        readonly property bool besideCard: page.desktop || page.windowLandscape
        width: besideCard ? Math.min(implicitWidth, room) : implicitWidth
        x: besideCard ? card.x + card.width + 12 : (page.width - width) / 2
        y: besideCard ? card.y + 24 : Math.max(8, card.y - height - 16)
        onClicked: {
            const stack = page.StackView.view
            if (stack && stack.currentItem === page)
                stack.openScreen("WritingScreen", { letter: letter })
        }
    }

    // The visible way out, where every page has it; the card flies back first.
    BackButton {
        objectName: "detailCloseButton"
        closesPage: false
        visible: page.progress === 1 && !page.closing
        onClicked: page.close()
    }

    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: card.Accessible.name + ". Tippen oder Escape schließt die Ansicht."
    Keys.onEscapePressed: page.close()
    Keys.onBackPressed: page.close()
    Keys.onReturnPressed: page.close()
    Keys.onEnterPressed: page.close()
    Keys.onSpacePressed: page.close()
}
