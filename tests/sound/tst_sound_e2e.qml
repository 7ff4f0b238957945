import QtQuick
import QtTest
import QtQuick.Window
import Korvalin
import "../qml/items.js" as Items

// The real program's card detail: its speaker button pressed, once for
// Lamed, many times for Dalet, and around a restart of the sound server;
// and the word list's first word pressed once.
// Run by tests/sound/sound-e2e with a sound server that records the output,
// and without one; either way the page goes on as before and shows no error.
// Each press is logged as "korvalin-press <ms since the epoch>", so that the
// script can find its sound in the recording.
TestCase {
    id: testCase
    name: "SoundEndToEnd"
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

    // The frame and its card detail for one card, its speaker button ready.
    function openDetail(cardImageName) {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        const welcome = frame.stack.currentItem
        tryCompare(welcome.cardRow, "count", 27)
        welcome.openCard(cardImageName)
        tryCompare(frame.stack, "depth", 2)
        tryCompare(frame.stack, "busy", false)
        const detail = frame.stack.currentItem
        compare(detail.cardImageName, cardImageName)
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals
        return {frame: frame, detail: detail, button: Items.one(detail, "speakerButton")}
    }

    function press(button) {
        console.log("korvalin-press " + Date.now())
        mouseClick(button)
    }

    function verifyStillStanding(frame, detail) {
        compare(frame.stack.currentItem, detail)
        compare(frame.stack.depth, 2)
        compare(Items.descendants(frame, "recordNotice").length, 0)
        compare(Items.descendants(frame, "messageText").length, 0)
    }

    function test_speakerButtonPlaysTheLetter() {
        const {frame, detail, button} = openDetail("30-Lamed.jpg")
        compare(button.Accessible.name, "Aussprache von Lamed anhören")
        const before = Sound.playCount
        mouseClick(button)
        // It plays once "Ton" is read from the record, at once or a moment later.
        tryCompare(Sound, "playCount", before + 1)
        compare(Sound.lastLetter, "ל")
        // The clip is handed over to the sound server, which plays it out
        // of its buffer (on a busy machine over a second behind); the program
        // runs on meanwhile, and the page must still stand.
        // Without a server it never ends: the test gives it 1.5 s.
        for (let t = 0; t < 1500 && Sound.playing; t += 50)
            wait(50)
        wait(2000)
        verifyStillStanding(frame, detail)
    }

    // Dalet pressed 15 times: fast, so that each press cuts the name short,
    // and at a learner's pace, after the name has ended. The script hears
    // each press's own start of the name.
    function test_everyPressSpeaks() {
        const {frame, detail, button} = openDetail("4-Dalet.jpg")
        tryCompare(Sound, "on", true)
        const gaps = [1600, 1600, 1600, 1600, 300, 300, 450, 300, 1600, 1600, 700, 1600, 1600, 1600]
        press(button)
        for (const gap of gaps) {
            wait(gap)
            press(button)
        }
        wait(1600)
        compare(Sound.lastLetter, "ד")
        verifyStillStanding(frame, detail)
    }

    // The word list's first word, its speaker pressed once; the clip's file
    // is logged as "korvalin-clip <name>" for the script to compare.
    function test_aWordIsHeardWhole() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.openRoute("/words")
        tryCompare(frame.stack, "busy", false)
        tryCompare(page.state, "loading", false)
        const row = Items.one(page, "wordList").itemAtIndex(0)
        const before = Sound.playCount
        mouseClick(Items.one(row, "wordSpeaker"))
        tryCompare(Sound, "playCount", before + 1)
        compare(Sound.lastWord, page.state.words[0].pointed)
        console.log("korvalin-clip " + Sound.lastSource.toString().split("/").pop())
        for (let t = 0; t < 1500 && Sound.playing; t += 50)
            wait(50)
        wait(1600)
        compare(frame.stack.currentItem, page)
    }

    // Dalet pressed, then the script stops the sound server and starts it
    // again meanwhile; the press after that must be heard. The script waits
    // for the first press's line before it stops the server.
    function test_speaksAgainAfterTheServerReturns() {
        const {frame, detail, button} = openDetail("4-Dalet.jpg")
        press(button)
        console.log("korvalin-restart-the-server")
        wait(6000)
        press(button)
        wait(1600)
        verifyStillStanding(frame, detail)
    }
}
