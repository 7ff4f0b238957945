import QtQuick
import QtTest
import QtQuick.Window
import Korvalin
import "../qml/items.js" as Items

// The real program's card detail of Lamed: its speaker button pressed once.
// Run by tests/sound/sound-e2e with a sound server that records the output,
// and without one; either way the page goes on as before and shows no error.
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

    function test_speakerButtonPlaysTheLetter() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        const welcome = frame.stack.currentItem
        tryCompare(welcome.cardRow, "count", 27)
        welcome.openCard("30-Lamed.jpg")
        tryCompare(frame.stack, "depth", 2)
        tryCompare(frame.stack, "busy", false)
        const detail = frame.stack.currentItem
        compare(detail.cardImageName, "30-Lamed.jpg")
        tryVerify(() => detail.progress === 1) // exactly: compare() is fuzzy on reals

        const button = Items.one(detail, "speakerButton")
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
        compare(frame.stack.currentItem, detail)
        compare(frame.stack.depth, 2)
        compare(Items.descendants(frame, "recordNotice").length, 0)
        compare(Items.descendants(frame, "messageText").length, 0)
    }
}
