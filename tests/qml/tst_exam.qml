import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The exam through its real view on the shipped letters: reached from the
// option form, played to its result with the mouse and with the keyboard, a
// pick that is only marked and can be changed, the result with grade,
// thresholds and the scrollable mistakes. Each layout is also saved as
// exam-*.png in the working folder, to be looked at.
TestCase {
    id: testCase
    name: "Exam"
    width: 1280
    height: 800
    visible: true
    when: windowShown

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

    function cleanup() {
        Layout.os = "linux"
    }

    function openFrame() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        return frame
    }
    function openExam(frame) {
        const page = frame.stack.openScreen("ExamScreen", {})
        tryCompare(frame.stack, "busy", false)
        compare(page.objectName, "ExamScreen")
        return page
    }
    function waitForQuestion(page, n) {
        tryVerify(() => page.exam.view === ExamScreenState.Question && page.exam.number === n
                  && Items.chipsOf(page).length > 0 && !page.exam.weiterEnabled, 10000, "question " + n)
        // The centred rows are placed as the chips take their sizes: a press
        // lands where a learner sees the chip only once they stay put.
        let before = ""
        tryVerify(() => {
            const now = Items.chipsOf(page).map(c => c.x + "," + c.y + "," + c.width).join(" ")
            const still = now === before
            before = now
            wait(20)
            return still
        }, 5000, "question " + n + " laid out")
    }
    function resize(frame, size) {
        Layout.os = size.os
        frame.width = size.w
        frame.height = size.h
        layoutProbe.settle(testCase.Window.window) // laid out and drawn at the new size
    }

    // ---- tests ------------------------------------------------------------------

    // From the option form: "Prüfung", "Start", then every question with the
    // mouse; the first pick is moved once before "Weiter".
    function test_wholeExamWithTheMouse() {
        const frame = openFrame()
        const form = frame.stack.openRoute("/levelmenu")
        tryCompare(frame.stack, "busy", false)
        mouseClick(findChild(form, "radioExam"))
        const start = findChild(form, "startButton")
        verify(start.enabled)
        mouseClick(start)
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "ExamScreen")

        for (let n = 1; n <= 30; ++n) {
            waitForQuestion(page, n)
            compare(Items.one(page, "progressText").text, "Frage " + n + " von 30")
            const chips = Items.chipsOf(page)
            verify(chips.length >= 2 && chips.length <= 8, "options: " + chips.length)
            mouseClick(Items.one(page, "weiterButton")) // nothing picked: nothing happens
            compare(page.exam.number, n)
            mouseClick(chips[0])
            verify(chips[0].selected)
            verify(page.exam.weiterEnabled)
            // Only marked: no colour of right or wrong, and it can be moved.
            for (const c of chips)
                verify(Qt.colorEqual(c.fill, c.selected ? "#59ffffff" : "transparent"), c.title + " " + c.fill)
            const last = chips[chips.length - 1]
            mouseClick(last)
            verify(last.selected && !chips[0].selected)
            compare(Items.one(page, "weiterButton").text, n < 30 ? "Weiter" : "Prüfung beenden")
            mouseClick(Items.one(page, "weiterButton"))
        }

        tryCompare(page.exam, "view", ExamScreenState.Result)
        const correct = page.exam.correctCount
        compare(Items.one(page, "examScore").text, correct + " von 30 richtig (" + Math.round(correct * 100 / 30) + " %)")
        verify(Items.one(page, "examGrade").text.startsWith("Note " + page.exam.grade + " – "))
        compare(Items.one(page, "examThresholds").text.replace(/\u00a0/g, " "),
                "Notenschlüssel: 1 ab 92 % · 2 ab 81 % · 3 ab 67 % · 4 ab 50 % · 5 ab 30 % · 6 darunter")
        compare(Items.descendants(page, "mistake").length, 30 - correct)
        // A screen reader hears each mistake whole, with the right answer's text.
        for (const m of Items.descendants(page, "mistake"))
            compare(m.Accessible.name, "Frage " + m.number + ": " + m.prompt + " " + m.task + ". Deine Antwort: "
                    + m.picked + ". Richtig: " + m.rightAnswer + ".")
        for (const size of sizes) {
            resize(frame, size)
            verify(Items.within(Items.one(page, "examGrade"), page), size.tag)
            grabImage(frame).save("exam-result-" + size.tag + ".png")
        }
        resize(frame, sizes[0])

        // The list scrolls to its last mistake.
        const result = Items.one(page, "examResult")
        const mistakes = Items.descendants(page, "mistake")
        if (mistakes.length > 3) {
            result.contentY = result.contentHeight - result.height
            tryVerify(() => result.contentY > 0)
        }
        result.contentY = 0 // back up to the button
        tryCompare(result, "contentY", 0)
        mouseClick(Items.one(page, "examDone"))
        tryCompare(frame.stack, "depth", 2) // back on the option form
    }

    // Keys only: 1-8 pick, Return moves on; at the end Tab reaches the
    // mistakes and Return on "Zurück zur Auswahl" leaves.
    function test_wholeExamWithTheKeyboard() {
        const frame = openFrame()
        const page = openExam(frame)
        for (let n = 1; n <= 30; ++n) {
            waitForQuestion(page, n)
            keyClick(Qt.Key_Return) // nothing picked: nothing happens
            compare(page.exam.number, n)
            const count = Items.chipsOf(page).length
            keyClick(Qt.Key_1 + (n % count))
            verify(Items.chipsOf(page)[n % count].selected)
            if (n === 1) {
                grabImage(frame).save("exam-question-desktop-1280x800.png")
                // An arrow brings the focus to the options, Right walks them,
                // Space picks the focused one.
                keyClick(Qt.Key_Left)
                verify(Items.chipsOf(page)[0].activeFocus)
                keyClick(Qt.Key_Right)
                keyClick(Qt.Key_Space)
                verify(Items.chipsOf(page)[1].selected)
                verify(!Items.chipsOf(page)[n % count].selected || n % count === 1)
            }
            keyClick(Qt.Key_Return)
        }
        tryCompare(page.exam, "view", ExamScreenState.Result)
        tryVerify(() => Items.one(page, "examDone").activeFocus)
        if (Items.descendants(page, "mistake").length > 0) {
            keyClick(Qt.Key_Tab)
            verify(Items.descendants(page, "mistake")[0].activeFocus)
            keyClick(Qt.Key_Backtab)
        }
        verify(Items.one(page, "examDone").activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(frame.stack, "depth", 1)
    }

    // Once answered in part, the back arrow and Escape ask first; the
    // learner may stay (button or Escape) or leave.
    function test_leavingAsksFirst() {
        const frame = openFrame()
        const page = openExam(frame)
        waitForQuestion(page, 1)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Return)
        waitForQuestion(page, 2)
        const dialog = page.leaveDialog

        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", true)
        compare(Items.one(dialog.contentItem, "confirmHeading").text, "Prüfung abbrechen?")
        compare(Items.one(dialog.contentItem, "confirmQuestion").text, "Deine Antworten gehen verloren.")
        verify(Items.one(dialog.contentItem, "confirmCancel").activeFocus) // Return alone keeps the exam
        grabImage(frame).save("exam-leave-dialog-desktop-1280x800.png")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(frame.stack.currentItem, page)

        mouseClick(Items.one(page, "backButton"))
        tryCompare(dialog, "opened", true)
        mouseClick(Items.one(dialog.contentItem, "confirmCancel"))
        tryCompare(dialog, "visible", false)
        compare(frame.stack.currentItem, page)
        compare(page.exam.number, 2)

        mouseClick(Items.one(page, "backButton"))
        tryCompare(dialog, "opened", true)
        mouseClick(Items.one(dialog.contentItem, "confirmAccept"))
        tryCompare(frame.stack, "depth", 1)
    }

    function test_questionLayouts() {
        const frame = openFrame()
        const page = openExam(frame)
        waitForQuestion(page, 1)
        for (const size of sizes) {
            resize(frame, size)
            verify(Items.within(Items.one(page, "weiterButton"), page) || Items.one(page, "examQuestion").interactive, size.tag)
            for (const chip of Items.chipsOf(page))
                verify(chip.x >= -0.5 && chip.x + chip.width <= Items.one(page, "choiceFlow").width + 0.5, size.tag)
            grabImage(frame).save("exam-question-" + size.tag + ".png")
        }
        // Nothing answered yet: Escape leaves at once.
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
    }
}
