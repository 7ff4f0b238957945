import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The quiz page through its real view, on the shipped letter database:
// played with the mouse and with the keyboard to the graded result, what a
// screen reader hears, the layout of Hebrew and of long choices, and the
// pages for a unit that cannot run. Each layout is also saved as
// training-*.png in the working folder, to be looked at.
TestCase {
    id: testCase
    name: "TrainingUnit"
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    // The numeric value of each letter of the octaves, as the course ships it.
    readonly property var values: ({
        "א": "1", "ב": "2", "ג": "3", "ד": "4", "ה": "5", "ו": "6", "ז": "7", "ח": "8", "ט": "9",
        "י": "10", "כ": "20", "ל": "30", "מ": "40", "נ": "50", "ס": "60", "ע": "70", "פ": "80",
        "צ": "90", "ק": "100", "ר": "200", "ש": "300", "ת": "400"
    })
    readonly property var sizes: [
        { tag: "desktop-1280x800", os: "linux", w: 1280, h: 800 },
        { tag: "desktop-1920x1080", os: "linux", w: 1920, h: 1080 },
        { tag: "phone-390x844", os: "android", w: 390, h: 844 },
        { tag: "phone-844x390", os: "android", w: 844, h: 390 }
    ]

    Component {
        id: frameComponent
        AppFrame {
            width: 1280
            height: 800
        }
    }
    Component {
        id: bareScreen
        TrainingUnitChoicechipScreen {
            width: 1280
            height: 800
            title: "Test"
            color: "white"
        }
    }

    function cleanup() {
        Layout.os = "linux"
    }

    // ---- helpers ----------------------------------------------------------------

    function openUnit(route) {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        const page = frame.stack.openRoute(route)
        tryCompare(frame.stack, "busy", false)
        compare(page.objectName, "TrainingUnitChoicechipScreen")
        return { frame: frame, page: page }
    }

    function waitForUnit(page, n) {
        tryVerify(() => page.unitState.pickable
                  && page.unitState.progressText.endsWith("G: " + n + " / 48")
                  && Items.chipsOf(page).length > 0, 10000, "unit " + n)
        // The centred rows are placed a turn after the chips appear.
        wait(0)
    }

    function correctTitle(page) {
        return values[Items.one(page, "taskText").text]
    }
    function chipTitled(page, title) {
        return Items.chipsOf(page).find(c => c.title === title)
    }
    function wrongChip(page) {
        const right = correctTitle(page)
        return Items.chipsOf(page).find(c => c.title !== right)
    }

    function rowCount(page) {
        return new Set(Items.chipsOf(page).map(c => Math.round(c.y))).size
    }

    // What is wrong with the chips' layout: each chip shows its whole label
    // inside its row, and the rows sit centred in the flow.
    function layoutProblems(page) {
        const flow = Items.one(page, "choiceFlow")
        const chips = Items.chipsOf(page)
        const problems = []
        const rows = {}
        for (const chip of chips) {
            if (!(chip.x >= -0.5 && chip.x + chip.width <= flow.width + 0.5))
                problems.push(chip.title + " leaves its row")
            if (chip.contentItem.contentWidth > chip.availableWidth + 1
                    || chip.contentItem.contentHeight > chip.availableHeight + 1)
                problems.push(chip.title + " is cut")
            const key = Math.round(chip.y)
            rows[key] = rows[key] || []
            rows[key].push(chip)
        }
        for (const key in rows) {
            const row = rows[key]
            const left = Math.min(...row.map(c => c.x))
            const right = flow.width - Math.max(...row.map(c => c.x + c.width))
            if (Math.abs(left - right) > 1.5)
                problems.push("row at " + key + " is off centre: " + left + " / " + right)
        }
        return problems
    }

    // Waits for the flow to lay out the present size, then checks it; answers
    // the number of rows.
    function checkChipLayout(page) {
        tryVerify(() => layoutProblems(page).length === 0, 5000)
        compare(layoutProblems(page), [])
        return rowCount(page)
    }

    function resize(frame, size) {
        Layout.os = size.os
        frame.width = size.w
        frame.height = size.h
        layoutProbe.settle(testCase.Window.window) // laid out and drawn at the new size
    }

    function snap(frame, name) {
        grabImage(frame).save("training-" + name + ".png")
    }

    // Plays one unit with the mouse, the first `right` units right.
    function playWithMouse(page, right) {
        for (let n = 1; n <= 48; ++n) {
            waitForUnit(page, n)
            const chip = n <= right ? chipTitled(page, correctTitle(page)) : wrongChip(page)
            verify(chip, "unit " + n)
            mouseClick(chip)
            verify(page.unitState.hasSelected)
            const weiter = Items.one(page, "weiterButton")
            verify(weiter.enabled)
            mouseClick(weiter)
        }
    }

    // ---- tests ------------------------------------------------------------------

    function test_wholeUnitWithTheMouse_data() {
        return [
            { tag: "48 right", right: 48, picture: "Feedback48.png" },
            { tag: "45 right", right: 45, picture: "Feedback45-47.png" },
            { tag: "40 right", right: 40, picture: "Feedback40-44.png" },
            { tag: "39 right", right: 39, picture: "Feedback0-40.png" }
        ]
    }
    function test_wholeUnitWithTheMouse(data) {
        const o = openUnit("/level01_02")
        const page = o.page
        waitForUnit(page, 1)
        compare(Items.one(page, "progressText").text, "O: 1 / 3\nD: 1 / 2\nG: 1 / 48")
        compare(Items.chipsOf(page).length, 8)
        verify(!Items.one(page, "weiterButton").enabled)
        // A tap on "Weiter" before a pick does nothing.
        mouseClick(Items.one(page, "weiterButton"))
        compare(page.unitState.progressText, "O: 1 / 3\nD: 1 / 2\nG: 1 / 48")

        playWithMouse(page, data.right)

        tryCompare(page.unitState, "view", TrainingUnitChoicechipScreenState.Result)
        compare(Items.one(page, "resultText").text, "Richtige Antworten:\n" + data.right + " von 48")
        const picture = Items.one(page, "feedbackPicture")
        verify(String(picture.source).endsWith("/pics/feedback/oktavenquiz/" + data.picture), picture.source)
        tryCompare(picture, "status", Image.Ready)
        compare(Items.descendants(page, "backButton").length, 0)
        compare(Items.descendants(page, "weiterButton").length, 0)
        if (data.right === 45) {
            for (const size of sizes) {
                resize(o.frame, size)
                verify(Items.within(Items.one(page, "backToOverview"), page), size.tag)
                snap(o.frame, "level01_02-result-" + size.tag)
            }
            resize(o.frame, sizes[0])
        }
        // "Zurück zur Übersicht" closes the page.
        mouseClick(Items.one(page, "backToOverview"))
        tryCompare(o.frame.stack, "depth", 1)
    }

    function test_picksAndTheirColours() {
        const o = openUnit("/level01_02")
        const page = o.page
        waitForUnit(page, 1)
        const task = Items.one(page, "taskText")
        compare(task.font.family, "Ezra")
        // The Latin counterpart ("A", "Ch", "Sch") stands beside the task.
        verify(/^[A-Z][a-z]{0,2}$/.test(Items.one(page, "additionalTasks").text), Items.one(page, "additionalTasks").text)
        compare(task.Accessible.name, "Aufgabe: " + task.text + ", dazu " + Items.one(page, "additionalTasks").text)
        for (const size of sizes) {
            resize(o.frame, size)
            // Eight numbers fit one row, once the flow has laid out the new size.
            tryVerify(() => rowCount(page) === 1, 5000, size.tag)
            compare(checkChipLayout(page), 1, size.tag)
            verify(Items.within(Items.one(page, "weiterButton"), page), size.tag)
            snap(o.frame, "level01_02-first-" + size.tag)
        }
        resize(o.frame, sizes[0])

        // A right pick: green, the others stay clear; taps after it change nothing.
        const right = chipTitled(page, correctTitle(page))
        mouseClick(right)
        verify(Qt.colorEqual(right.fill, "#43a047"))
        compare(right.selected, true)
        for (const chip of Items.chipsOf(page))
            if (chip !== right)
                verify(Qt.colorEqual(chip.fill, "#00000000"), chip.title)
        mouseClick(wrongChip(page))
        compare(page.unitState.verdictText, "Richtig")
        compare(right.selected, true)
        compare(right.Accessible.description, "gewählt, richtig")
        compare(Items.one(page, "verdictStatus").Accessible.name, "Richtig")
        for (const size of sizes) {
            resize(o.frame, size)
            snap(o.frame, "level01_02-right-" + size.tag)
        }
        resize(o.frame, sizes[0])
        mouseClick(Items.one(page, "weiterButton"))

        // A wrong pick: red, and the right choice pulses between clear and green.
        waitForUnit(page, 2)
        for (const chip of Items.chipsOf(page))
            verify(Qt.colorEqual(chip.fill, "#00000000"), chip.title)
        const wrong = wrongChip(page)
        const correct = chipTitled(page, correctTitle(page))
        mouseClick(wrong)
        verify(Qt.colorEqual(wrong.fill, "#e53935"))
        compare(wrong.Accessible.description, "gewählt, falsch")
        compare(correct.Accessible.description, "die richtige Antwort")
        compare(Items.one(page, "verdictStatus").Accessible.name, "Falsch, richtig ist " + correct.title)
        // Wide bands and several periods: a loaded machine samples the pulse coarsely.
        tryVerify(() => correct.fill.a > 0.8, 5000, "reaches green")
        tryVerify(() => correct.fill.a < 0.2, 5000, "returns to clear")
        tryVerify(() => correct.fill.a > 0.8, 5000, "and on again")
        for (const size of sizes) {
            resize(o.frame, size)
            tryVerify(() => correct.fill.a > 0.3 && correct.fill.a < 0.7, 5000, "mid-pulse")
            snap(o.frame, "level01_02-wrong-" + size.tag)
        }
        resize(o.frame, sizes[0])
    }

    function test_wholeUnitWithTheKeyboard() {
        const o = openUnit("/level01_02")
        const page = o.page
        waitForUnit(page, 1)

        // Arrows and Tab walk the choices with a visible focus.
        keyClick(Qt.Key_Right)
        let chips = Items.chipsOf(page)
        verify(chips[0].activeFocus && chips[0].visualFocus)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        verify(chips[2].activeFocus && chips[2].visualFocus)
        keyClick(Qt.Key_Tab)
        verify(chips[3].activeFocus && chips[3].visualFocus)
        keyClick(Qt.Key_Left)
        verify(chips[2].activeFocus)
        // Return before a pick picks the focused choice, and no Weiter follows.
        keyClick(Qt.Key_Return)
        verify(page.unitState.hasSelected)
        compare(page.unitState.progressText.endsWith("G: 1 / 48"), true)
        const weiter = Items.one(page, "weiterButton")
        verify(weiter.activeFocus)
        keyClick(Qt.Key_1) // inert once picked
        compare(chips[2].selected, true)
        let right = chips[2].title === correctTitle(page) ? 1 : 0
        keyClick(Qt.Key_Return)

        // From here on the digit of the right choice, then Space for "Weiter";
        // unit 2 answered wrong.
        for (let n = 2; n <= 48; ++n) {
            waitForUnit(page, n)
            chips = Items.chipsOf(page)
            verify(chips[0].activeFocus, "focus back on the first choice, unit " + n)
            const answer = n === 2 ? wrongChip(page) : chipTitled(page, correctTitle(page))
            keyClick(Qt.Key_1 + answer.index)
            compare(answer.selected, true)
            if (n !== 2)
                ++right
            keyClick(Qt.Key_Space)
        }
        tryCompare(page.unitState, "view", TrainingUnitChoicechipScreenState.Result)
        compare(Items.one(page, "resultText").text, "Richtige Antworten:\n" + right + " von 48")
        verify(Items.one(page, "backToOverview").activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 1)
    }

    function test_escapeLeaves() {
        const o = openUnit("/level01_01")
        waitForUnit(o.page, 1)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 1)
    }

    function test_hebrewChoices() {
        const o = openUnit("/level01_03")
        const page = o.page
        waitForUnit(page, 1)
        compare(Items.one(page, "taskText").font.family, "CoolCrayon") // a Latin letter
        for (const chip of Items.chipsOf(page)) {
            compare(chip.contentItem.font.family, "Ezra")
            compare(chip.Accessible.name, chip.title)
        }
        for (const size of sizes) {
            resize(o.frame, size)
            checkChipLayout(page)
            verify(Items.within(Items.one(page, "choiceFlow"), page), size.tag)
            snap(o.frame, "level01_03-" + size.tag)
        }
    }

    function test_longChoicesWrapAndStayCentred() {
        const o = openUnit("/level03_01")
        const page = o.page
        waitForUnit(page, 1)
        compare(Items.one(page, "taskText").color, "#f44336")
        for (const chip of Items.chipsOf(page))
            compare(chip.contentItem.font.family, "CoolCrayon")
        for (const size of sizes) {
            resize(o.frame, size)
            tryVerify(() => rowCount(page) > 1, 5000, size.tag)
            verify(checkChipLayout(page) > 1, size.tag)
            snap(o.frame, "level03_01-" + size.tag)
        }
    }

    function pushBare(gameModel) {
        const o = openUnit("/level01_01")
        o.frame.stack.pop(null, StackView.Immediate)
        o.page = o.frame.stack.push(bareScreen, { gameModel: gameModel }, StackView.Immediate)
        verify(o.page)
        return o
    }

    function test_unitWithoutTasks() {
        // No answer aspect: the Game is ready with an empty list.
        const o = pushBare({ taskAspects: ["zahl"], answerAspects: [] })
        const page = o.page
        tryCompare(page.unitState, "view", TrainingUnitChoicechipScreenState.Empty)
        wait(50) // the failed first delivery changes nothing
        compare(page.unitState.view, TrainingUnitChoicechipScreenState.Empty)
        compare(Items.one(page, "messageText").text, "Diese Übungseinheit enthält keine Aufgaben.")
        verify(Items.one(page, "backButton"))
        compare(Items.descendants(page, "loadingContainer").length, 0)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 1)
    }

    function test_gameThatCannotBeGenerated() {
        const o = pushBare({ taskAspects: ["farbe"], answerAspects: ["zahl"] })
        const page = o.page
        tryCompare(page.unitState, "view", TrainingUnitChoicechipScreenState.Failed)
        compare(Items.one(page, "messageText").text, "Die Buchstabendaten konnten nicht gelesen werden.")
        verify(Items.one(page, "errorDetail").text.indexOf("keine Spalte") >= 0, Items.one(page, "errorDetail").text)
        verify(Items.one(page, "errorDetail").font.pixelSize < Items.one(page, "messageText").font.pixelSize)
        compare(Items.descendants(page, "loadingContainer").length, 0)
        mouseClick(Items.one(page, "messageBack"))
        tryCompare(o.frame.stack, "depth", 1)
    }
}
