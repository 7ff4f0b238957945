import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The letters' spoken names through the real pages: the
// speaker button plays its page's letter by mouse, by the key A and by a
// screen reader's "Press", and "Ton" off silences every page. (The tests
// play to no sound server; tests/sound plays to one and listens.)
TestCase {
    id: testCase
    name: "Sound"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    readonly property string letters: "אבגדהוזחטיכלמנסעפצקרשתךםןףץ"

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }

    // Every test starts with the sound on, also the first, which may come
    // before the record has told the setting; and leaves it on for the files
    // after this one.
    function init() {
        Sound.on = true
    }
    function cleanup() {
        Sound.on = true
    }

    function makeFrame() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        return frame
    }
    function cardDetail(frame, card) {
        const welcome = frame.stack.currentItem
        tryCompare(welcome.cardRow, "count", 27)
        welcome.openCard(card)
        tryCompare(frame.stack, "depth", 2)
        tryCompare(frame.stack, "busy", false)
        const detail = frame.stack.currentItem
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals
        return detail
    }
    function puzzle(frame, letter) {
        frame.stack.openScreen("Puzzle", { letter: letter })
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        tryVerify(() => page.puzzleState.loaded, 10000)
        return page
    }
    function quizUnit(frame) {
        const page = frame.stack.openRoute("/level01_02")
        tryCompare(frame.stack, "busy", false)
        tryVerify(() => page.unitState.pickable && Items.chipsOf(page).length > 0, 10000)
        wait(0)
        return page
    }

    // Plays the page's one speaker button by mouse, key and "Press"; each
    // asks for `letter`'s clip once.
    function pressAllWays(page, letter) {
        const button = Items.one(page, "speakerButton")
        compare(button.Accessible.name, Sound.buttonName(letter))
        const count = Sound.playCount
        mouseClick(button)
        // The first press may come before "Ton" is read from the record.
        tryCompare(Sound, "playCount", count + 1)
        keyClick(Qt.Key_A)
        verify(probe.accessibleAction(button, "Press"))
        compare(Sound.playCount, count + 3)
        compare(Sound.lastLetter, letter)
        compare(Sound.lastSource, Sound.clipUrl(letter))
    }

    // Every clip is one the player takes: tests/screens/tst_sound_service.cpp.
    function test_buttonNames() {
        compare(letters.length, 27)
        compare(Sound.buttonName("א"), "Aussprache von Aleph anhören")
        compare(Sound.buttonName("ץ"), "Aussprache von End-Zade anhören")
    }

    function test_cardDetail() {
        const frame = makeFrame()
        const detail = cardDetail(frame, "1-Aleph.jpg")
        const button = Items.one(detail, "speakerButton")
        compare(button.text, "Aussprache anhören")
        pressAllWays(detail, "א")
        // The click on the button is the button's: the view stays open.
        compare(frame.stack.depth, 2)
        verify(!detail.closing)
    }

    // The name is heard once the Latin letter and the name are placed, not before.
    function test_puzzleLetter() {
        const frame = makeFrame()
        const page = puzzle(frame, "ש")
        const state = page.puzzleState
        const count = Sound.playCount
        for (const aspect of ["lat_buchstabe", "zahl", "schreibweise", "bedeutung", "name"]) {
            compare(state.aspect, aspect)
            compare(Items.descendants(page, "speakerButton").length, 0, aspect)
            keyClick(Qt.Key_A)
            verify(state.placeChip(state.chips.indexOf(state.dragTargets.answerOf(aspect))))
            state.pressNext()
        }
        compare(Sound.playCount, count)
        pressAllWays(page, "ש")
    }

    // Before the answer the name would give it away.
    function test_quizTaskOnceAnswered() {
        const frame = makeFrame()
        const page = quizUnit(frame)
        compare(Items.descendants(page, "speakerButton").length, 0)
        const count = Sound.playCount
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count)
        const chips = Items.chipsOf(page)
        // The button's room is kept: a pick moves no chip.
        const y = chips[1].mapToItem(page, 0, 0).y
        mouseClick(chips[1])
        tryCompare(page.unitState, "pickable", false)
        compare(chips[1].mapToItem(page, 0, 0).y, y)
        const letter = page.unitState.spokenLetter
        verify(testCase.letters.includes(letter) && letter.length === 1, letter)
        pressAllWays(page, letter)
    }

    function test_tonOffSilencesEveryPage() {
        const frame = makeFrame()
        Sound.on = false
        const count = Sound.playCount
        const detail = cardDetail(frame, "2-Beth.jpg")
        compare(Items.descendants(detail, "speakerButton").length, 0)
        keyClick(Qt.Key_A)
        Sound.play("ב")
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
        const page = puzzle(frame, "ב")
        compare(Items.descendants(page, "speakerButton").length, 0)
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count)

        // The option form: the listening switch is off, disabled, and says why.
        frame.stack.pop(null, StackView.Immediate)
        const form = frame.stack.openRoute("/levelmenu")
        tryCompare(frame.stack, "busy", false)
        mouseClick(Items.one(form, "radioTraining"))
        tryVerify(() => Items.descendants(form, "radioCardBox").length === 1)
        layoutProbe.settle(testCase.Window.window)
        mouseClick(Items.one(form, "radioCardBox"))
        tryVerify(() => Items.descendants(form, "rowAussprache").length === 1)
        const row = Items.one(form, "rowAussprache")
        verify(!row.enabled)
        verify(!row.on)
        compare(Items.one(form, "ausspracheNote").text, "Der Ton ist in den Optionen ausgeschaltet.")
        Sound.on = true
        verify(row.enabled)
        compare(Items.descendants(form, "ausspracheNote").length, 0)
        layoutProbe.settle(testCase.Window.window) // the rows below the note move up
        mouseClick(Items.one(form, "switchAussprache"))
        verify(row.on)
        // Sound off again takes the switch back.
        Sound.on = false
        verify(!row.on)
        verify(!Items.one(form, "startButton").enabled)
    }
}
