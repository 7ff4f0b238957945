import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Korvalin

// The letter puzzle through the real pages: the grid, solving letters by
// mouse drags, by long-press touch drags and by taps and keys, the trash can,
// refused drops, the closing dialog and the way back to the grid.
TestCase {
    id: testCase
    name: "Puzzle"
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

    // --- finding things --------------------------------------------------

    function collect(item, test, out) {
        if (test(item))
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            collect(item.children[i], test, out)
        return out
    }
    function byName(root, name) {
        return collect(root, (it) => it.objectName === name && it.visible, [])
    }
    function chips(page) {
        return byName(page.chipRow, "choiceChip")
    }
    function slot(page, aspect) {
        const found = byName(page.frame, "slot_" + aspect)
        verify(found.length === 1, "one slot for " + aspect)
        return found[0]
    }
    function answer(page) {
        return page.frame.targets.answerOf(page.puzzleState.aspect)
    }
    function chipWith(page, right) {
        const want = answer(page)
        const all = chips(page)
        for (let i = 0; i < all.length; ++i)
            if ((all[i].text === want) === right)
                return all[i]
        fail("no " + (right ? "right" : "wrong") + " chip for " + page.puzzleState.aspect)
    }
    // Scrolls the row so that the chip can be touched.
    function reveal(page, chip) {
        const row = page.chipRow
        // The row lays its chips out only before the next frame.
        chip.parent.forceLayout()
        row.contentX = Math.max(row.minOffset, Math.min(row.maxOffset, chip.x - 20))
        const at = chip.mapToItem(row, 0, 0)
        verify(at.x >= 0 && at.x + chip.width <= row.width, "the chip is in view")
    }
    function centreIn(page, item) {
        return item.mapToItem(page, item.width / 2, item.height / 2)
    }

    // --- opening ---------------------------------------------------------

    function openOverview(os) {
        Layout.os = os
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        frame.stack.openRoute("/level04", StackView.Immediate)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "puzzleOverview")
        return frame
    }
    function cell(frame, label) {
        const cells = byName(frame.stack.currentItem, "runeCell")
        for (let i = 0; i < cells.length; ++i)
            if (cells[i].label === label)
                return cells[i]
        fail("no cell " + label)
    }
    function openPuzzle(os, letter) {
        const frame = openOverview(os)
        mouseClick(cell(frame, letter))
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "puzzlePage")
        compare(page.letter, letter)
        tryVerify(() => page.puzzleState.loaded, 5000)
        layoutProbe.settle(testCase.Window.window) // the chip row laid out and drawn
        return {frame: frame, page: page}
    }

    // --- pointer gestures ------------------------------------------------

    // Drags `source` to `target` with the mouse (desktop) or, on a phone,
    // with a finger that first rests for the long press. Checks the grey
    // drag image halfway.
    function dragTo(page, source, target, touch) {
        const from = centreIn(page, source)
        const to = centreIn(page, target)
        const steps = 8
        if (touch) {
            const seq = touchEvent(page)
            seq.press(0, page, from.x, from.y).commit()
            wait(650)
            for (let i = 1; i <= steps; ++i) {
                seq.move(0, page, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps).commit()
                wait(16)
                if (i === steps / 2)
                    checkDragImage(page)
            }
            seq.release(0, page, to.x, to.y).commit()
        } else {
            mousePress(page, from.x, from.y)
            for (let i = 1; i <= steps; ++i) {
                mouseMove(page, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 16,
                          Qt.LeftButton)
                if (i === steps / 2)
                    checkDragImage(page)
            }
            mouseRelease(page, to.x, to.y)
        }
        tryVerify(() => !page.dragImage.visible, 1000, "the drag image goes with the drop")
    }
    function checkDragImage(page) {
        verify(page.dragImage.visible, "a grey chip follows the pointer")
        compare(page.dragImage.color, Qt.color("#9E9E9E"))
        verify(page.dragImage.Drag.active)
    }

    // --- the grid --------------------------------------------------------

    function test_grid_data() {
        return [
            {tag: "desktop", os: "linux", w: 1280, h: 800, columns: 7, first: "אבגדהוז", box: 800},
            {tag: "desktop upright window", os: "windows", w: 600, h: 900, columns: 7, first: "אבגדהוז", box: 900},
            {tag: "phone landscape", os: "android", w: 844, h: 390, columns: 7, first: "אבגדהוז", box: 400},
            {tag: "phone portrait", os: "android", w: 390, h: 844, columns: 4, first: "אחסת", box: 230},
        ]
    }
    function test_grid(data) {
        testCase.width = data.w
        testCase.height = data.h
        const frame = openOverview(data.os)
        const cells = byName(frame.stack.currentItem, "runeCell")
        compare(cells.length, 28)
        compare(cells.slice(0, data.columns).map((c) => c.label).join(""), data.first)
        compare(cells[27].label, "·")
        fuzzyCompare(cells[0].width, data.box / data.columns, 0.01)
        verify(cells[0].width >= 44, "a cell is never smaller than a finger")
        // The inert cell opens nothing.
        mouseClick(cell(frame, "·"))
        wait(50)
        compare(frame.stack.depth, 2)
    }

    // --- solving ---------------------------------------------------------

    function test_solveByDragging_data() {
        return [
            {tag: "final form, mouse", os: "linux", letter: "ם", touch: false,
             aspects: ["lat_buchstabe", "zahl", "schreibweise", "symbolik_rot", "symbolik_blau"]},
            {tag: "full letter, long-press touch", os: "android", letter: "א", touch: true, w: 390, h: 844,
             aspects: ["lat_buchstabe", "zahl", "schreibweise", "bedeutung", "name", "symbolik_rot", "symbolik_blau"]},
        ]
    }
    function test_solveByDragging(data) {
        if (data.w) {
            testCase.width = data.w
            testCase.height = data.h
        }
        const opened = openPuzzle(data.os, data.letter)
        const page = opened.page
        const state = page.puzzleState
        const dialogSpy = createTemporaryObject(spyComponent, testCase, {target: state,
                                                signalName: "feedbackDialogRequested"})
        compare(byName(page.frame, "slotChip").length, data.aspects.length)

        for (let i = 0; i < data.aspects.length; ++i) {
            const aspect = data.aspects[i]
            compare(state.aspect, aspect)
            compare(page.nextButton.enabled, false)
            compare(page.nextButton.text, "Nächster Aspekt")

            if (i === 0) {
                // A wrong value stays on red and goes only to the trash can.
                const wrong = chipWith(page, false)
                reveal(page, wrong)
                dragTo(page, wrong, page.frame.dropArea, data.touch)
                compare(slot(page, aspect).modelData.state, "wrong")
                compare(slot(page, aspect).modelData.text, wrong.text)
                compare(page.nextButton.enabled, false)
                // The frame refuses a second chip of the same aspect, and the
                // trash can takes no choice chip.
                const right = chipWith(page, true)
                reveal(page, right)
                dragTo(page, right, page.frame.dropArea, data.touch)
                compare(slot(page, aspect).modelData.text, wrong.text)
                dragTo(page, right, page.trashCan, data.touch)
                compare(slot(page, aspect).modelData.state, "wrong")
                // Dropped on the frame itself (on another slot) the red chip stays.
                dragTo(page, slot(page, aspect), slot(page, "symbolik_blau"), false)
                compare(slot(page, aspect).modelData.state, "wrong")
                dragTo(page, slot(page, aspect), page.trashCan, false)
                compare(slot(page, aspect).modelData.state, "empty")
                compare(page.nextButton.enabled, false)
            }

            const right = chipWith(page, true)
            reveal(page, right)
            dragTo(page, right, page.frame.dropArea, data.touch)
            compare(slot(page, aspect).modelData.state, "solved")
            // The chip stays in the row.
            verify(chips(page).indexOf(right) >= 0)
            if (i + 1 < data.aspects.length) {
                compare(page.nextButton.enabled, true)
                compare(dialogSpy.count, 0)
                page.chipRow.contentX = page.chipRow.maxOffset
                mouseClick(page.nextButton)
                compare(page.chipRow.contentX, page.chipRow.minOffset)
            }
        }
        compare(dialogSpy.count, 1)
        tryCompare(page.feedbackDialog, "opened", true)
        compare(page.frame.border.color, Qt.color("#4CAF50"))
        compare(page.nextButton.text, "Zurück zur Auswahl")
        compare(byName(page.feedbackDialog.contentItem, "bravoText")[0].text, "Bravo")

        mouseClick(byName(page.feedbackDialog.contentItem, "closeDialogButton")[0])
        tryCompare(page.feedbackDialog, "visible", false)
        compare(dialogSpy.count, 1)
        compare(page.nextButton.text, "Zurück zur Auswahl")
        mouseClick(page.nextButton)
        tryCompare(opened.frame.stack, "busy", false)
        compare(opened.frame.stack.currentItem.objectName, "puzzleOverview")
        // The same letter opens again, afresh.
        mouseClick(cell(opened.frame, data.letter))
        tryCompare(opened.frame.stack, "busy", false)
        const again = opened.frame.stack.currentItem
        tryVerify(() => again.puzzleState.loaded, 5000)
        compare(again.puzzleState.aspectIndex, 0)
        compare(again.nextButton.enabled, false)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_swipeScrollsTheRowOnAPhone() {
        testCase.width = 390
        testCase.height = 844
        const page = openPuzzle("android", "ב").page
        const row = page.chipRow
        verify(row.maxOffset > 0)
        const first = chips(page)[0]
        const from = centreIn(page, first)
        const seq = touchEvent(page)
        seq.press(0, page, from.x + 150, from.y).commit()
        for (let i = 1; i <= 10; ++i) {
            seq.move(0, page, from.x + 150 - 20 * i, from.y).commit()
            wait(16)
        }
        seq.release(0, page, from.x - 50, from.y).commit()
        verify(!page.dragImage.visible)
        tryVerify(() => row.contentX > 50, 2000, "the swipe moved the row")
        tryCompare(row, "moving", false)
        compare(slot(page, "lat_buchstabe").modelData.state, "empty")
    }

    function test_solveWithoutDragging() {
        const opened = openPuzzle("linux", "ש")
        const page = opened.page
        const state = page.puzzleState
        // Taps: a wrong chip goes into the frame, a tap on the red chip throws it away.
        const wrong = chipWith(page, false)
        reveal(page, wrong)
        mouseClick(wrong)
        compare(slot(page, "lat_buchstabe").modelData.state, "wrong")
        compare(slot(page, "lat_buchstabe").Accessible.name, "Lat. Buchstabe: " + wrong.text + ", falsch")
        mouseClick(slot(page, "lat_buchstabe"))
        compare(slot(page, "lat_buchstabe").modelData.state, "empty")
        compare(slot(page, "lat_buchstabe").Accessible.name, "Lat. Buchstabe: leer")
        const right = chipWith(page, true)
        reveal(page, right)
        mouseClick(right)
        compare(slot(page, "lat_buchstabe").modelData.state, "solved")
        mouseClick(page.nextButton)

        // Keys for the rest: Tab reaches the row, arrows walk it, Return
        // places; Delete on a red chip throws it away; Tab reaches the button.
        const rowScope = byName(page, "chipRowScope")[0]
        for (let n = 1; n < 7; ++n) {
            rowScope.forceActiveFocus()
            compare(state.aspectIndex, n)
            const all = chips(page)
            const want = answer(page)
            let target = all.findIndex((c) => c.text === want)
            if (n === 1) {
                // A wrong one first, then Delete on it.
                const w = all.findIndex((c) => c.text !== want)
                while (rowScope.currentIndex < w) keyClick(Qt.Key_Right)
                while (rowScope.currentIndex > w) keyClick(Qt.Key_Left)
                verify(all[w].activeFocus)
                compare(all[w].Accessible.name, all[w].text)
                keyClick(Qt.Key_Return)
                const red = slot(page, state.aspect)
                compare(red.modelData.state, "wrong")
                red.forceActiveFocus()
                keyClick(Qt.Key_Delete)
                compare(slot(page, state.aspect).modelData.state, "empty")
                rowScope.forceActiveFocus()
            }
            while (rowScope.currentIndex < target) keyClick(Qt.Key_Right)
            while (rowScope.currentIndex > target) keyClick(Qt.Key_Left)
            // The focused chip is scrolled into view.
            const chip = all[target]
            verify(chip.x >= page.chipRow.contentX - 1
                   && chip.x + chip.width <= page.chipRow.contentX + page.chipRow.width + 1)
            keyClick(Qt.Key_Return)
            compare(slot(page, state.aspect).modelData.state, "solved")
            if (n < 6) {
                let guard = 0
                while (!page.nextButton.activeFocus && guard++ < 20)
                    keyClick(Qt.Key_Tab)
                verify(page.nextButton.activeFocus, "Tab reaches the next button")
                keyClick(Qt.Key_Return)
            }
        }
        tryCompare(page.feedbackDialog, "opened", true)
        // Escape closes the dialog first, then leaves the page.
        keyClick(Qt.Key_Escape)
        tryCompare(page.feedbackDialog, "visible", false)
        compare(opened.frame.stack.depth, 3)
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(opened.frame.stack, "busy", false)
        compare(opened.frame.stack.currentItem.objectName, "puzzleOverview")
    }

    function test_turningThePhoneKeepsTheFrame() {
        testCase.width = 390
        testCase.height = 844
        const page = openPuzzle("android", "ג").page
        const state = page.puzzleState
        const wrong = chipWith(page, false)
        reveal(page, wrong)
        mouseClick(wrong)
        const nextX = centreIn(page, page.nextButton).x
        verify(nextX > page.width * 0.6, "bottom right when upright")
        const frameYUpright = page.frame.mapToItem(page, 0, 0).y
        testCase.width = 844
        testCase.height = 390
        layoutProbe.settle(testCase.Window.window)
        compare(state.aspectIndex, 0)
        compare(slot(page, "lat_buchstabe").modelData.text, wrong.text)
        compare(slot(page, "lat_buchstabe").modelData.state, "wrong")
        fuzzyCompare(centreIn(page, page.nextButton).x, page.width / 2, 1)
        // The frame now stands in the right half, beside the chips.
        verify(page.frame.mapToItem(page, 0, 0).x >= page.width / 2)
        verify(page.frame.mapToItem(page, 0, 0).y < frameYUpright)
    }

    function test_arrows() {
        const page = openPuzzle("linux", "ת").page
        const row = page.chipRow
        verify(row.maxOffset > 0)
        const step = 0.8 * page.width
        mouseClick(byName(page, "arrowRight")[0])
        compare(page.puzzleState.scrollOffset, Math.min(step, row.maxOffset))
        tryCompare(row, "contentX", Math.min(step, row.maxOffset), 2000)
        for (let i = 0; i < 10; ++i)
            mouseClick(byName(page, "arrowRight")[0])
        tryCompare(row, "contentX", row.maxOffset, 3000)
        for (let i = 0; i < 10; ++i)
            mouseClick(byName(page, "arrowLeft")[0])
        tryCompare(row, "contentX", row.minOffset, 3000)
        compare(page.puzzleState.scrollOffset, row.minOffset)
    }
}
