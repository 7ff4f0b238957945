import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Korvalin
import "items.js" as Items

// The writing page through the real pages: the chart opens it, a mouse and
// a finger write on the slate, each traced stroke is judged when it ends, a
// letter from memory when the learner asks; Vormachen, Löschen and Weiter.
TestCase {
    id: testCase
    name: "Writing"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    // ה as a learner traces it, in the course font's units: the roof from
    // the left, the right leg, the left leg.
    readonly property var he: [
        [[170, 1390], [400, 1195], [800, 1190], [1190, 1190]],
        [[1100, 1090], [1110, 700], [1115, 300], [1085, 80]],
        [[280, 690], [245, 450], [240, 200], [195, 85]]
    ]

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }

    function cleanup() {
        Layout.os = "linux"
    }

    function openPage(letter) {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.stack.openRoute("/writing", StackView.Immediate)
        tryCompare(frame.stack, "busy", false)
        // The chart reads the letters' octaves first.
        tryVerify(() => Items.descendants(frame.stack.currentItem, "chartLetter_" + letter).length > 0, 5000)
        wait(0)
        mouseClick(Items.descendants(frame.stack.currentItem, "chartLetter_" + letter)[0])
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "WritingScreen")
        return {frame: frame, page: page, area: Items.one(page, "writingArea")}
    }

    // Slate pixels of a point in font units (the area's square, see
    // WritingScreenState).
    function at(area, p) {
        return Qt.point((p[0] + 800) / 2900 * area.width, (2175 - p[1]) / 2900 * area.height)
    }

    // A mouse drag through the points, with steps between them as a hand gives.
    function drawWithMouse(area, points) {
        let p = at(area, points[0])
        mousePress(area, p.x, p.y)
        for (let i = 1; i < points.length; ++i) {
            const a = at(area, points[i - 1]), b = at(area, points[i])
            for (let s = 1; s <= 6; ++s)
                mouseMove(area, a.x + (b.x - a.x) * s / 6, a.y + (b.y - a.y) * s / 6, -1, Qt.LeftButton)
        }
        p = at(area, points[points.length - 1])
        mouseRelease(area, p.x, p.y)
    }

    function test_chartOpensTheLetterAndTheWayBack() {
        const o = openPage("ה")
        compare(o.page.writing.letter, "ה")
        compare(o.page.writing.strokeCount, 3)
        mouseClick(Items.one(o.page, "writingBackButton"))
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "WritingChart")
    }

    function test_tracingStrokeByStroke() {
        const o = openPage("ה")
        const w = o.page.writing
        drawWithMouse(o.area, he[0])
        compare(w.nextStroke, 1)
        // The right leg from the bottom up.
        drawWithMouse(o.area, he[1].slice().reverse())
        compare(w.nextStroke, 1)
        verify(w.message.startsWith("Falsche Richtung"), w.message)
        compare(Items.one(o.page, "writingMessage").text, w.message)
        drawWithMouse(o.area, he[1])
        drawWithMouse(o.area, he[2])
        verify(w.finished && w.right)
        verify(w.message.startsWith("Richtig"), w.message)
        mouseClick(Items.one(o.page, "nextButton"))
        compare(w.letter, "ו")
        verify(!w.hasInk && !w.finished)
    }

    function test_aFingerTracesToo() {
        const o = openPage("ה")
        const touch = touchEvent(o.area)
        const pts = he[0].map(p => at(o.area, p))
        touch.press(0, o.area, pts[0].x, pts[0].y).commit()
        for (let i = 1; i < pts.length; ++i)
            touch.move(0, o.area, pts[i].x, pts[i].y).commit()
        touch.release(0, o.area, pts[pts.length - 1].x, pts[pts.length - 1].y).commit()
        compare(o.page.writing.nextStroke, 1)
    }

    function test_fromMemory() {
        const o = openPage("ה")
        const w = o.page.writing
        mouseClick(Items.one(o.page, "memoryButton"))
        verify(w.fromMemory)
        const check = Items.one(o.page, "checkButton")
        verify(!check.enabled)
        // Written larger and lower than the letter is shown: from memory that is the learner's.
        for (const stroke of he)
            drawWithMouse(o.area, stroke.map(p => [p[0] * 1.1 + 60, p[1] * 1.1 - 150]))
        verify(check.enabled)
        mouseClick(check)
        verify(w.finished && w.right, w.message)
        mouseClick(Items.one(o.page, "clearButton"))
        verify(!w.hasInk && !w.finished)
        // A ר is not a ה: the page says what it looked like and shows ה.
        drawWithMouse(o.area, [[160, 1400], [800, 1190], [1100, 1150], [1170, 900], [1160, 300], [1090, 40]])
        mouseClick(check)
        verify(w.finished && !w.right)
        verify(w.message.startsWith("Das sieht aus wie"), w.message)
        tryVerify(() => o.area.demoProgress > 0)
    }

    function test_vormachenShowsTheStrokesAndIgnoresThePointer() {
        const o = openPage("ה")
        mouseClick(Items.one(o.page, "demonstrateButton"))
        tryVerify(() => o.area.demoProgress > 0.3)
        drawWithMouse(o.area, he[0])
        compare(o.page.writing.hasInk, false)
        tryCompare(o.area, "demoProgress", 0, 6000)
        drawWithMouse(o.area, he[0])
        compare(o.page.writing.nextStroke, 1)
    }
}
