import QtQuick
import QtQuick.Controls.Basic
import QtTest
import QtQuick.Window
import Korvalin

// The start page through the real pages: the card row and its full views,
// the way on to the training levels, the sizes of both layouts and the
// keyboard.
TestCase {
    id: testCase
    name: "Welcome"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }

    // The page as a learner with an empty record sees it; other files' tests
    // may have left cards in the record.
    function init() {
        verify(probe.resetRecord())
    }

    function cleanup() {
        Layout.os = "linux"
        testCase.width = 1280
        testCase.height = 800
    }

    // Positioners place their children at the next polish; tests measure now.
    function layOut(root) {
        const found = []
        const visit = (it) => {
            found.push(it)
            for (let i = 0; i < it.children.length; ++i)
                visit(it.children[i])
        }
        visit(root)
        for (let i = found.length - 1; i >= 0; --i)
            if (typeof found[i].forceLayout === "function")
                found[i].forceLayout()
    }

    function makeWelcome() {
        // The window follows a new size of the test case a little later.
        tryVerify(() => testCase.Window.width === testCase.width && testCase.Window.height === testCase.height)
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "WelcomeScreen")
        // The row is built once the page's first frame is on screen.
        tryCompare(page.cardRow, "count", 27)
        layOut(page)
        return frame
    }

    function settled(frame) {
        tryCompare(frame.stack, "busy", false)
        return frame.stack.currentItem
    }

    // Opens the full view of a card by a click and waits for its flight.
    function openCard(frame, index) {
        const welcome = frame.stack.currentItem
        const card = welcome.cardRow.itemAtIndex(index)
        verify(card, "card " + index + " is built")
        mouseClick(card)
        tryCompare(frame.stack, "depth", 2)
        const detail = settled(frame)
        compare(detail.objectName, "WelcomeScreenCardDetail")
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals
        return detail
    }

    function test_textsAndCards() {
        const welcome = makeWelcome().stack.currentItem
        compare(findChild(welcome, "welcomeTitle").text, "Korvalin Lernkurs")
        verify(findChild(welcome, "welcomeSecondParagraph").text.startsWith(" Du brauchst"))
        compare(welcome.nextButton.text, "Weiter zu den Training-Level")
        compare(welcome.cardImageNames.length, 27)
        compare(welcome.cardRow.count, 27)
        // Built as they come into view: the end of the row is not there yet.
        verify(welcome.cardRow.itemAtIndex(0))
        compare(welcome.cardRow.itemAtIndex(26), null)
        tryCompare(welcome.cardRow.itemAtIndex(0).picture, "status", Image.Ready)
    }

    function test_sizes_data() {
        return [
            {tag: "desktop 1280x800", os: "linux", w: 1280, h: 800, title: 0.08 * 750, text: 0.04 * 750, card: 160},
            {tag: "desktop 1920x1080", os: "windows", w: 1920, h: 1080, title: 60, text: 30, card: 216},
            // Above 750 the texts stop growing, the cards do not.
            {tag: "desktop 1280x1200", os: "linux", w: 1280, h: 1200, title: 60, text: 30, card: 240},
            {tag: "desktop 1024x600", os: "linux", w: 1024, h: 600, title: 48, text: 24, card: 120},
            {tag: "macos 1280x800", os: "macos", w: 1280, h: 800, title: 34, text: 16, card: 80},
            {tag: "android portrait", os: "android", w: 390, h: 844, title: 34, text: 16, card: 80},
            {tag: "android landscape", os: "android", w: 844, h: 390, title: 34, text: 16, card: 80},
        ]
    }
    function test_sizes(data) {
        Layout.os = data.os
        testCase.width = data.w
        testCase.height = data.h
        const welcome = makeWelcome().stack.currentItem
        compare(findChild(welcome, "welcomeTitle").font.pixelSize, Math.round(data.title))
        compare(findChild(welcome, "welcomeFirstParagraph").font.pixelSize, Math.round(data.text))
        compare(findChild(welcome, "welcomeSecondParagraph").font.pixelSize, Math.round(data.text))
        // The gaps between the items follow the capped height too.
        const desktop = data.os === "linux" || data.os === "windows"
        const hc = Math.min(data.h, 750)
        const title = findChild(welcome, "welcomeTitle")
        const first = findChild(welcome, "welcomeFirstParagraph")
        const second = findChild(welcome, "welcomeSecondParagraph")
        const row = welcome.cardRow
        fuzzyCompare(title.y, desktop ? 0.01 * hc : 8, 0.001)
        fuzzyCompare(first.y - title.y - title.height, desktop ? 0.015 * hc : 6, 0.001)
        fuzzyCompare(second.y - first.y - first.height, desktop ? 0.025 * hc : 10, 0.001)
        fuzzyCompare(row.y - second.y - second.height, desktop ? 0.025 * hc : 10, 0.001)
        fuzzyCompare(row.parent.height - row.y - row.height, desktop ? 0.075 * hc : 30, 0.001)
        compare(row.height, data.card)
        compare(row.width, data.w - 12)
        compare(row.mapToItem(welcome, 0, 0).x, 6)
        const card = row.itemAtIndex(1)
        compare(card.picture.width, data.card)
        compare(card.picture.height, data.card)
        // 2 free on either side of each card.
        compare(card.x, data.card + 4)
        compare(card.picture.x, 2)

        const button = welcome.nextButton
        fuzzyCompare(button.height, desktop ? 0.06 * data.h : 20, 0.01)
        fuzzyCompare(button.fontSize, desktop ? 0.045 * data.h : 18, 0.01)
        fuzzyCompare(button.borderWidth, desktop ? 0.0025 * data.h : 0.5, 0.001)
        fuzzyCompare(button.x + button.width / 2, data.w / 2, 1)
        verify(button.y + button.height <= data.h)
    }

    function test_cardOpensItsFullViewAndATapOrTheArrowClosesIt_data() {
        return [
            {tag: "desktop", os: "linux", w: 1280, h: 800, side: 800, tap: "corner"},
            {tag: "phone portrait", os: "android", w: 390, h: 844, side: 390, tap: "corner"},
            {tag: "phone landscape", os: "android", w: 844, h: 390, side: 390, tap: "picture"},
            {tag: "desktop, back arrow", os: "linux", w: 1280, h: 800, side: 800, tap: "button"},
            {tag: "desktop 1024x768, back arrow", os: "linux", w: 1024, h: 768, side: 768, tap: "button"},
            {tag: "phone portrait, back arrow", os: "android", w: 390, h: 844, side: 390, tap: "button"},
        ]
    }
    function test_cardOpensItsFullViewAndATapOrTheArrowClosesIt(data) {
        Layout.os = data.os
        testCase.width = data.w
        testCase.height = data.h
        const frame = makeWelcome()
        const welcome = frame.stack.currentItem
        const detail = openCard(frame, 2)
        compare(detail.cardImageName, "3-Gimel.jpg")
        compare(detail.heroTag, "location-card-image-3-Gimel.jpg")
        // The card leaves its place in the row while its full view is open.
        compare(welcome.flyingCard, "3-Gimel.jpg")
        const picture = findChild(detail, "detailCard")
        // Where the card's flight ends.
        tryCompare(picture, "width", data.side)
        tryCompare(picture, "height", data.side)
        tryCompare(picture, "x", (data.w - data.side) / 2)
        tryCompare(picture, "y", (data.h - data.side) / 2)

        // A visible way back, on the page and beside the card.
        const button = findChild(detail, "detailCloseButton")
        verify(button && button.visible)
        const b = button.mapToItem(detail, 0, 0, button.width, button.height)
        verify(b.x >= 0 && b.y >= 0 && b.x + b.width <= data.w && b.y + b.height <= data.h, JSON.stringify(b))
        verify(b.x + b.width <= picture.x || b.y >= picture.y + picture.height || b.y + b.height <= picture.y,
               "the arrow lies on the card")

        if (data.tap === "corner")
            mouseClick(detail, 3, data.h - 3)
        else if (data.tap === "button")
            mouseClick(button)
        else
            mouseClick(picture)
        // It flies back to its place first.
        verify(detail.closing)
        tryCompare(frame.stack, "depth", 1)
        compare(frame.stack.currentItem, welcome)
        compare(welcome.flyingCard, "")
    }

    function test_cardFliesFromItsPlaceInTheRow() {
        const frame = makeWelcome()
        const welcome = frame.stack.currentItem
        const place = welcome.cardRect("2-Beth.jpg")
        mouseClick(welcome.cardRow.itemAtIndex(1))
        tryCompare(frame.stack, "depth", 2)
        const detail = frame.stack.currentItem
        compare(detail.startRect.x, place.x)
        compare(detail.startRect.y, place.y)
        compare(detail.startRect.width, place.width)
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals
        keyClick(Qt.Key_Escape)
        verify(detail.closing)
        tryCompare(frame.stack, "depth", 1)
    }

    function test_lastCardIsReachedByDraggingTheRow() {
        Layout.os = "android"
        testCase.width = 390
        testCase.height = 844
        const frame = makeWelcome()
        const row = frame.stack.currentItem.cardRow
        // A mouse drag moves the row, not only the wheel.
        for (let i = 0; i < 40 && !row.atXEnd; ++i) {
            mouseDrag(row, row.width - 20, row.height / 2, -(row.width - 60), 0, Qt.LeftButton, Qt.NoModifier, 10)
            tryCompare(row, "moving", false)
        }
        verify(row.atXEnd)
        verify(row.contentX > 0)
        const detail = openCard(frame, 26)
        compare(detail.cardImageName, "900-End-Zade.jpg")
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
    }

    function test_buttonOpensTheOverview() {
        const frame = makeWelcome()
        const welcome = frame.stack.currentItem
        tryCompare(findChild(welcome, "pageBoard"), "status", Image.Ready)
        mouseClick(welcome.nextButton)
        tryCompare(frame.stack, "depth", 2)
        // The board is decoded off the main thread, but a page pushed over it
        // shares the decoded picture at once: the page below never shows
        // through the sliding page.
        compare(findChild(frame.stack.currentItem, "pageBoard").status, Image.Ready)
        const overview = settled(frame)
        compare(overview.objectName, "TrainingLevelsOverview")
        // Back returns to the same welcome page.
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
        compare(settled(frame), welcome)
    }

    function test_keyboardReachesEveryCardAndTheButton() {
        const frame = makeWelcome()
        const welcome = frame.stack.currentItem
        const row = welcome.cardRow
        keyClick(Qt.Key_Tab)
        verify(row.activeFocus)
        compare(row.currentIndex, 0)
        verify(findChild(row.itemAtIndex(0), "cardFocus").visible)
        for (let i = 1; i < 27; ++i) {
            keyClick(Qt.Key_Tab)
            compare(row.currentIndex, i)
        }
        // The last card is scrolled into view and shows its focus.
        const last = row.itemAtIndex(26)
        verify(last)
        verify(findChild(last, "cardFocus").visible)
        verify(last.x + last.width <= row.contentX + row.width + 1)

        keyClick(Qt.Key_Return)
        tryCompare(frame.stack, "depth", 2)
        const detail = settled(frame)
        compare(detail.cardImageName, "900-End-Zade.jpg")
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
        // The focus comes back to the card it left.
        tryVerify(() => row.activeFocus)
        compare(row.currentIndex, 26)

        keyClick(Qt.Key_Tab)
        verify(welcome.nextButton.activeFocus)
        verify(welcome.nextButton.visualFocus)
        keyClick(Qt.Key_Backtab)
        compare(row.currentIndex, 26)
        verify(row.activeFocus)
        keyClick(Qt.Key_Backtab)
        compare(row.currentIndex, 25)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        tryCompare(frame.stack, "depth", 2)
        compare(settled(frame).objectName, "TrainingLevelsOverview")
    }
}
