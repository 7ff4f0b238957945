import QtQuick
import QtQuick.Controls.Basic
import QtTest
import QtQuick.Window
import Korvalin

// The training levels overview through the real pages: both arrangements
// and their caps, the level buttons and their routes, the two document links
// with the open-result dialog, and the keyboard.
TestCase {
    id: testCase
    name: "LevelsOverview"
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

    // The welcome page, then the overview by its button.
    function makeOverview() {
        // The window follows a new size of the test case a little later.
        tryVerify(() => testCase.Window.width === testCase.width && testCase.Window.height === testCase.height)
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        mouseClick(frame.stack.currentItem.nextButton)
        tryCompare(frame.stack, "depth", 2)
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "TrainingLevelsOverview")
        layOut(page)
        return frame
    }

    function item(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    // A point of the paragraph that lies on the link, found by the text itself.
    function linkPoint(links, link) {
        for (let y = 2; y < links.height; y += 4)
            for (let x = 2; x < links.width; x += 4)
                if (links.linkAt(x, y) === String(link))
                    return Qt.point(x, y)
        fail("link " + link + " not found")
    }

    function dialogOf(page) {
        return item(page, "openResultDialog")
    }

    function test_arrangement_data() {
        return [
            {tag: "linux 1280x800", os: "linux", w: 1280, h: 800},
            {tag: "windows 1920x1080", os: "windows", w: 1920, h: 1080},
            // Texts stop growing at 850, buttons already at 700.
            {tag: "linux 1280x1200", os: "linux", w: 1280, h: 1200},
            {tag: "linux 1024x600", os: "linux", w: 1024, h: 600},
            {tag: "macos portrait", os: "macos", w: 390, h: 844},
            {tag: "macos landscape", os: "macos", w: 844, h: 390},
        ]
    }
    function test_arrangement(data) {
        Layout.os = data.os
        testCase.width = data.w
        testCase.height = data.h
        const page = makeOverview().stack.currentItem
        const desktop = data.os !== "macos"
        const hc = Math.min(data.h, 850)
        const hb = Math.min(data.h, 700)
        const landscape = data.w > data.h

        // macOS shows its content at once: only Android waits for a copy.
        compare(page.overview.showsLoadingView, false)
        verify(item(page, "overviewContent").visible)
        verify(item(page, "overviewBackButton").visible)

        const title = item(page, "overviewTitle")
        compare(title.text, "Training-Level")
        fuzzyCompare(title.y, desktop ? 0.01 * hc : 8, 0.001)
        compare(title.font.pixelSize, Math.round(desktop ? 0.07 * hc : 34))
        const first = item(page, "overviewFirstParagraph")
        // Phones keep texts 12 clear of the window's sides.
        fuzzyCompare(first.x, desktop ? 0.05 * hc : 12, 0.001)
        compare(first.font.pixelSize, Math.round(desktop ? 0.03 * hc : 16))
        fuzzyCompare(first.y - title.y - title.height, desktop ? 0.01 * hc : 6, 0.001)

        const table = item(page, "levelTable")
        fuzzyCompare(table.firstColumn, desktop ? 0.09 * hc : data.w * (landscape ? 0.05 : 0.09), 0.001)
        fuzzyCompare(table.secondColumn, desktop ? 0.81 * hc : data.w * (landscape ? 0.64 : 0.85), 0.001)
        fuzzyCompare(table.width, table.firstColumn + table.secondColumn, 0.001)
        fuzzyCompare(table.y - first.y - first.height, desktop ? 0.025 * hc : 10, 0.001)
        const disc = item(page, "levelDisc2")
        fuzzyCompare(disc.width, desktop ? 0.04 * hc : 20, 0.001)
        compare(disc.y, 2)
        compare(disc.color, Qt.rgba(0xFF / 255, 0xDD / 255, 0x33 / 255, 0x99 / 255))
        compare(item(page, "levelText4").text, "Hebr. Buchstaben - Puzzlespiel")
        const row2 = item(page, "levelRow2")
        const row1 = item(page, "levelRow1")
        fuzzyCompare(row2.mapToItem(table, 0, 0).y - row1.mapToItem(table, 0, 0).y - row1.height,
                     desktop ? 0.015 * hc : 6, 0.001)

        const picture = item(page, "octavePicture")
        fuzzyCompare(picture.width, desktop ? 0.9 * hc : data.w * (landscape ? 0.7 : 0.9), 0.001)
        fuzzyCompare(picture.height / picture.width, picture.implicitHeight / picture.implicitWidth, 0.001)
        const smiley = item(page, "readySmiley")
        fuzzyCompare(smiley.width, desktop ? 0.0875 * hc : 35, 0.001)
        compare(smiley.height, smiley.width)
        compare(item(page, "readyText").text, "Bist Du bereit? Los geht\u2019s!")

        const buttons = [1, 2, 3, 4].map((n) => item(page, "levelButton" + n))
        const menu = item(page, "trainingMenuButton")
        compare(menu.text, "Training/Prüfung")
        compare(menu.borderWidth, 1)
        for (const button of buttons) {
            fuzzyCompare(button.height, desktop ? 0.06 * hb : 24, 0.001)
            verify(button.width >= (desktop ? 0.325 * hb : 130) - 0.001)
            fuzzyCompare(button.fontSize, desktop ? 0.03 * hb : 16, 0.001)
            compare(button.borderWidth, 1)
        }
        if (desktop) {
            const list = item(page, "overviewTextList")
            const panel = item(page, "overviewButtonPanel")
            compare(panel.width, 250)
            compare(list.width, data.w - 250)
            compare(panel.x, data.w - 250)
            const bar = item(page, "overviewScrollBar")
            compare(bar.policy, ScrollBar.AlwaysOn)
            verify(bar.visible)
            compare(bar.width, 15)
            compare(bar.contentItem.radius, 15)
            compare(bar.contentItem.color, Qt.rgba(1, 1, 1, 1))
            verify(bar.minimumSize * bar.height >= 17.99)
            // The buttons stand one under the other in the panel.
            fuzzyCompare(buttons[0].mapToItem(panel.contentItem, 0, 0).y, 0.025 * hc + 0.13 * hc, 0.01)
            for (let i = 1; i < 4; ++i)
                fuzzyCompare(buttons[i].y - buttons[i - 1].y - buttons[i - 1].height, 0.0375 * hc, 0.001)
            // "Training/Prüfung" under "Level 4", in the same look and gap.
            fuzzyCompare(menu.y - buttons[3].y - buttons[3].height, 0.0375 * hc, 0.001)
            fuzzyCompare(menu.height, buttons[3].height, 0.001)
        } else {
            compare(findChild(page, "overviewTextList"), null)
            const bar = item(page, "overviewMobileScrollBar")
            compare(bar.width, 10)
            compare(bar.contentItem.radius, 15)
            // Two rows of two buttons, after the texts.
            const p = buttons.map((b) => b.mapToItem(page, 0, 0))
            compare(p[0].y, p[1].y)
            compare(p[2].y, p[3].y)
            fuzzyCompare(p[1].x - p[0].x - buttons[0].width, 10, 0.001)
            fuzzyCompare(p[2].y - p[0].y - buttons[0].height, 15, 0.001)
            verify(p[0].y > smiley.mapToItem(page, 0, 0).y)
            // "Training/Prüfung": a row of its own over the list's width.
            const m = menu.mapToItem(page, 0, 0)
            fuzzyCompare(m.y - p[2].y - buttons[2].height, 15, 0.001)
            fuzzyCompare(menu.width, page.width - 20, 0.001)
            fuzzyCompare(m.x, 10, 0.001)
        }
    }

    function test_levelButtonsOpenTheirRoutes_data() {
        return [
            {tag: "Level 1", n: 1, title: "Level 1"},
            {tag: "Level 2", n: 2, title: "Level 2"},
            {tag: "Level 3", n: 3, title: "Level 3"},
            {tag: "Level 4", n: 4, letters: "אבגדהוזחטיכלמנסעפצקרשתךםןףץ"},
            {tag: "Training/Prüfung", button: "trainingMenuButton", screen: "TrainingOrTestSelectionScreen"},
            {tag: "Schreiben", button: "writingMenuButton", screen: "WritingChart"},
            {tag: "Wörter", button: "wordsMenuButton", screen: "WordListScreen"},
        ]
    }
    function test_levelButtonsOpenTheirRoutes(data) {
        const frame = makeOverview()
        const overview = frame.stack.currentItem
        mouseClick(item(overview, data.button || "levelButton" + data.n))
        tryCompare(frame.stack, "depth", 3)
        tryCompare(frame.stack, "busy", false)
        const level = frame.stack.currentItem
        verify(level.objectName !== "errorPage", "the level's page exists")
        if (data.title)
            compare(level.title, data.title)
        else if (data.letters)
            compare(level.letters, data.letters)
        else
            compare(level.objectName, data.screen)
        // The level page returns to the overview.
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 2)
        compare(frame.stack.currentItem, overview)
    }

    function test_linksOpenTheirDocuments_data() {
        return [
            {tag: "first hier: the guide", link: 0, document: "die Anleitung"},
            {tag: "second hier: the overview table", link: 1, document: "die Gesamtübersicht"},
            {tag: "third hier: the writing sheet", link: 2, document: "das Schreibblatt"},
        ]
    }
    function test_linksOpenTheirDocuments(data) {
        testCase.height = 1200
        const frame = makeOverview()
        const page = frame.stack.currentItem
        const links = item(page, "documentLinks")
        const dialog = dialogOf(page)
        verify(!dialog.opened)
        // No viewer can be started here: the dialog tells which document failed.
        const p = linkPoint(links, data.link)
        mouseClick(links, p.x, p.y)
        tryCompare(dialog, "opened", true)
        compare(item(dialog.contentItem, "openResultHeading").text, "PDF Öffnen:")
        compare(item(dialog.contentItem, "openResultMessage").text,
                "Kein Programm gefunden, das " + data.document + " anzeigen kann.")
        compare(dialog.contentItem.width, 300)
        compare(dialog.contentItem.height, 300)
        compare(dialog.contentItem.border.width, 5)
        const close = item(dialog.contentItem, "openResultClose")
        compare(close.text, "Schließen")
        verify(close.width >= 100 && close.height >= 40)
        mouseClick(close)
        tryCompare(dialog, "visible", false)
        compare(page.overview.documents.openResultShown, false)
        compare(frame.stack.depth, 2)
    }

    function test_keyboard() {
        const frame = makeOverview()
        const page = frame.stack.currentItem
        const links = item(page, "documentLinks")
        const dialog = dialogOf(page)

        keyClick(Qt.Key_Tab)
        verify(item(page, "guideLink").activeFocus)
        compare(links.focusedLink, 0)
        // The focused link is set on white, the other is not.
        verify(links.text.indexOf("background-color") > 0)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", true)
        verify(item(dialog.contentItem, "openResultMessage").text.indexOf("Anleitung") > 0)
        // Escape closes the dialog, not the page.
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(frame.stack.depth, 2)

        tryVerify(() => item(page, "guideLink").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(item(page, "tableLink").activeFocus)
        compare(links.focusedLink, 1)
        keyClick(Qt.Key_Space)
        tryCompare(dialog, "opened", true)
        verify(item(dialog.contentItem, "openResultMessage").text.indexOf("Gesamtübersicht") > 0)
        keyClick(Qt.Key_Return) // presses "Schließen", which has the focus
        tryCompare(dialog, "visible", false)

        tryVerify(() => item(page, "tableLink").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(item(page, "sheetLink").activeFocus)
        compare(links.focusedLink, 2)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", true)
        verify(item(dialog.contentItem, "openResultMessage").text.indexOf("Schreibblatt") > 0)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)

        for (let n = 1; n <= 4; ++n) {
            keyClick(Qt.Key_Tab)
            const button = item(page, "levelButton" + n)
            verify(button.activeFocus, "level " + n)
            verify(button.visualFocus)
        }
        keyClick(Qt.Key_Tab)
        verify(item(page, "trainingMenuButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(item(page, "writingMenuButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(item(page, "wordsMenuButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(item(page, "overviewBackButton").activeFocus)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Return)
        tryCompare(frame.stack, "depth", 3)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "WordListScreen")
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 2)
        tryCompare(frame.stack, "busy", false)
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
        compare(frame.stack.currentItem.objectName, "WelcomeScreen")
    }
}
