import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The whole course from the start, through the real pages and the real
// letter database, as a learner walks it: the welcome page and a card, the
// levels overview, every level, a few tasks of a unit, the puzzle grid and a
// puzzle, and back to the welcome page.
TestCase {
    id: testCase
    name: "Course"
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
    }

    function current(frame, objectName, depth) {
        tryCompare(frame.stack, "depth", depth)
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, objectName)
        return page
    }

    // Leaves the page by its own back button.
    function back(frame) {
        const depth = frame.stack.depth
        const button = frame.stack.currentBackButton()
        verify(button, "a back button on " + frame.stack.currentItem.objectName)
        mouseClick(button)
        tryCompare(frame.stack, "depth", depth - 1)
        tryCompare(frame.stack, "busy", false)
    }

    function playFirstTasks(unit, count) {
        for (let n = 1; n <= count; ++n) {
            tryVerify(() => unit.unitState.pickable && unit.unitState.progressText.endsWith("G: " + n + " / 48")
                      && Items.descendants(unit, "choiceChip").length > 0, 10000, "task " + n)
            wait(0)
            mouseClick(Items.descendants(unit, "choiceChip")[0])
            verify(unit.unitState.hasSelected)
            mouseClick(Items.one(unit, "weiterButton"))
        }
        tryVerify(() => unit.unitState.progressText.endsWith("G: " + (count + 1) + " / 48"), 5000)
    }

    function test_wholeCourse_data() {
        return [
            {tag: "desktop", os: "linux", w: 1280, h: 800},
            // The mobile layout; macOS, since Android would copy the documents
            // into this machine's own folders.
            {tag: "mobile", os: "macos", w: 390, h: 844},
        ]
    }
    function test_wholeCourse(data) {
        Layout.os = data.os
        testCase.width = data.w
        testCase.height = data.h
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()

        // Welcome, and the full view of a card.
        const welcome = current(frame, "WelcomeScreen", 1)
        tryCompare(welcome.cardRow, "count", 27)
        mouseClick(welcome.cardRow.itemAtIndex(0))
        const card = current(frame, "WelcomeScreenCardDetail", 2)
        compare(card.cardImageName, "1-Aleph.jpg")
        tryVerify(() => card.progress === 1) // exactly: compare() is fuzzy on reals
        mouseClick(card, 2, 2)
        current(frame, "WelcomeScreen", 1)

        mouseClick(welcome.nextButton)
        const overview = current(frame, "TrainingLevelsOverview", 2)
        compare(overview.overview.showsLoadingView, false)

        // Levels 1 to 3: their lists of units; a few tasks of the first unit.
        const unitCounts = [4, 6, 4]
        for (let level = 1; level <= 3; ++level) {
            mouseClick(Items.one(overview, "levelButton" + level))
            const list = current(frame, "TrainingSublevelsScreen", 3)
            compare(list.title, "Level " + level)
            const buttons = Items.descendants(list, "sublevelButton")
            compare(buttons.length, unitCounts[level - 1])
            if (level === 1) {
                compare(buttons[1].text, "Hebr. Buchstabe - Zahl")
                mouseClick(buttons[1])
                const unit = current(frame, "TrainingUnitChoicechipScreen", 4)
                compare(unit.title, "Hebr. Buchstabe - Zahl")
                playFirstTasks(unit, 3)
                back(frame)
                compare(frame.stack.currentItem, list)
            }
            back(frame)
            compare(frame.stack.currentItem, overview)
        }

        // Level 4: the grid of the letters, and the puzzle of one of them.
        mouseClick(Items.one(overview, "levelButton4"))
        const grid = current(frame, "puzzleOverview", 3)
        const cells = Items.descendants(grid, "runeCell")
        compare(cells.length, 28)
        const beth = cells.find((c) => c.label === "ב")
        verify(beth)
        mouseClick(beth)
        const puzzle = current(frame, "puzzlePage", 4)
        compare(puzzle.letter, "ב")
        tryVerify(() => puzzle.puzzleState.loaded, 10000)
        back(frame)
        compare(frame.stack.currentItem, grid)
        back(frame)
        compare(frame.stack.currentItem, overview)

        // And home again.
        back(frame)
        compare(frame.stack.currentItem, welcome)
        compare(frame.stack.depth, 1)
    }
}
