import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The two training ways of the option form through the real pages, on the
// shipped letters and the run's own learner's record: a card box round
// played with the mouse and with the keyboard, left in the middle and
// continued, a round of heard names, and 3er Oktaven over both aspects to its graded result. Each
// layout is also saved as cardbox-*.png in the working folder.
TestCase {
    id: testCase
    name: "CardBox"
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
            width: testCase.width
            height: testCase.height
        }
    }

    function cleanup() {
        Layout.os = "linux"
    }

    // ---- helpers ----------------------------------------------------------------

    // The option form with a training way and aspects chosen; "Start" pressed.
    function startTraining(way, aspects) {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        const form = frame.stack.openRoute("/levelmenu")
        tryCompare(frame.stack, "busy", false)
        mouseClick(Items.one(form, "radioTraining"))
        // The form shows the training's rows now, laid out where they are seen.
        tryVerify(() => Items.descendants(form, way).length === 1, 2000, way)
        layoutProbe.settle(testCase.Window.window)
        mouseClick(Items.one(form, way))
        for (const aspect of aspects) {
            tryVerify(() => Items.descendants(form, aspect).length === 1, 2000, aspect)
            layoutProbe.settle(testCase.Window.window) // the rows shown with the way placed
            mouseClick(Items.one(form, aspect))
        }
        mouseClick(Items.one(form, "startButton"))
        tryCompare(frame.stack, "depth", 3)
        tryCompare(frame.stack, "busy", false)
        return { frame: frame, form: form, page: frame.stack.currentItem }
    }

    function waitForCard(page) {
        tryVerify(() => page.boxState.view === CardBoxScreenState.Question && Items.chipsOf(page).length === 8, 10000)
        wait(0) // the centred rows are placed a turn after the chips appear
    }
    function rightAnswer(page, task, asked) {
        return probe.letterValue(task, asked === "Gesucht: Bedeutung" ? "bedeutung" : "zahl")
    }
    function rightChip(page) {
        const right = rightAnswer(page, Items.one(page, "taskText").text, Items.one(page, "askedText").text)
        return Items.chipsOf(page).find(c => c.title === right)
    }
    function cardNumber(page) {
        const m = page.boxState.progressText.match(/Karte (\d+) \/ (\d+)/)
        return m ? [Number(m[1]), Number(m[2])] : [0, 0]
    }
    function snap(frame, name) {
        grabImage(frame).save("cardbox-" + name + ".png")
    }

    // ---- tests ------------------------------------------------------------------

    function test_roundWithTheMouseLeftAndContinued() {
        let o = startTraining("radioCardBox", ["switchWert"])
        compare(o.page.objectName, "CardBoxScreen")
        waitForCard(o.page)
        compare(Items.one(o.page, "cardBoxTitle").text, "Zettelkasten: Wert")
        compare(Items.one(o.page, "askedText").text, "Gesucht: Wert")
        verify(/^Fach 1: \d+ · 2: \d+ · 3: \d+ · 4: \d+ · 5: \d+\nKarte 1 \/ \d+$/.test(Items.one(o.page, "progressText").text))
        const total = cardNumber(o.page)[1]
        verify(total > 3)
        verify(!Items.one(o.page, "weiterButton").enabled)
        snap(o.frame, "question")

        // A wrong pick first: red, and the right chip pulses.
        const wrong = Items.chipsOf(o.page).find(c => c !== rightChip(o.page))
        const right = rightChip(o.page)
        mouseClick(wrong)
        compare(wrong.fill, Qt.rgba(0xE5 / 255, 0x39 / 255, 0x35 / 255, 1))
        const first = String(right.fill)
        tryVerify(() => String(right.fill) !== first)
        snap(o.frame, "answered-wrong")
        mouseClick(Items.one(o.page, "weiterButton"))
        for (let n = 2; n <= 3; ++n) {
            waitForCard(o.page)
            compare(cardNumber(o.page)[0], n)
            // The third card through a screen reader's actions, as a click would.
            if (n === 2)
                mouseClick(rightChip(o.page))
            else
                verify(probe.accessibleAction(rightChip(o.page), "Press"))
            compare(rightChip(o.page).fill, Qt.rgba(0x43 / 255, 0xA0 / 255, 0x47 / 255, 1))
            if (n === 2)
                mouseClick(Items.one(o.page, "weiterButton"))
            else
                verify(probe.accessibleAction(Items.one(o.page, "weiterButton"), "Press"))
        }
        waitForCard(o.page)
        const fourth = Items.one(o.page, "taskText").text

        // Left with the fourth card on screen; the next opening goes on there.
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 2)
        o = startTraining("radioCardBox", ["switchWert"])
        waitForCard(o.page)
        compare(cardNumber(o.page), [4, total])
        compare(Items.one(o.page, "taskText").text, fourth)

        for (let n = 4; n <= total; ++n) {
            waitForCard(o.page)
            mouseClick(rightChip(o.page))
            mouseClick(Items.one(o.page, "weiterButton"))
        }
        tryCompare(o.page.boxState, "view", CardBoxScreenState.Finished)
        compare(Items.one(o.page, "endHeadline").text, "Runde geschafft!")
        const lines = Items.descendants(o.page, "endLine").map(l => l.text)
        compare(lines[0], (total - 1) + " von " + total + " Karten richtig.")
        compare(lines[1], (total - 1) + " Karten sind ein Fach aufgestiegen.")
        verify(lines[2].endsWith("fällig."))
        snap(o.frame, "end")
        mouseClick(Items.one(o.page, "backToMenu"))
        tryCompare(o.frame.stack, "depth", 2)
    }

    function test_roundWithTheKeyboard() {
        const o = startTraining("radioCardBox", ["switchBedeutung", "switchWert"])
        const page = o.page
        waitForCard(page)
        compare(Items.one(page, "cardBoxTitle").text, "Zettelkasten: Bedeutung und Wert")
        const total = cardNumber(page)[1]
        // Arrows reach the chips; Return picks the focused one.
        keyClick(Qt.Key_Right)
        verify(Items.chipsOf(page)[0].activeFocus)
        keyClick(Qt.Key_Right)
        verify(Items.chipsOf(page)[1].activeFocus)
        const picked = Items.chipsOf(page)[1]
        keyClick(Qt.Key_Return)
        verify(page.boxState.hasSelected)
        verify(picked.selected)
        verify(Items.one(page, "weiterButton").activeFocus)
        keyClick(Qt.Key_1) // inert once picked
        verify(picked.selected)
        const start = cardNumber(page)[0]
        keyClick(Qt.Key_Return)
        for (let n = start + 1; n <= total; ++n) {
            waitForCard(page)
            compare(cardNumber(page)[0], n)
            keyClick(Qt.Key_1 + rightChip(page).index)
            verify(rightChip(page).selected)
            keyClick(Qt.Key_Space)
        }
        tryCompare(page.boxState, "view", CardBoxScreenState.Finished)
        tryVerify(() => Items.one(page, "backToMenu").activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(o.frame.stack, "depth", 2)
    }

    // Heard names: each card plays its letter when it shows, hides it, and is
    // answered with the letter; by mouse and by keys in turn, to the end page.
    function test_listeningRound() {
        const o = startTraining("radioCardBox", ["switchAussprache"])
        const page = o.page
        waitForCard(page)
        compare(Items.one(page, "cardBoxTitle").text, "Zettelkasten: Aussprache")
        const total = cardNumber(page)[1]
        verify(total > 3)
        for (let n = 1; n <= total; ++n) {
            waitForCard(page)
            compare(cardNumber(page)[0], n)
            const heard = Sound.lastLetter
            const count = Sound.playCount
            compare(Items.descendants(page, "taskText").length, 0)
            compare(Items.one(page, "askedText").text, "Welchen Buchstaben hörst Du?")
            compare(page.boxState.spokenLetter, heard)
            const chip = Items.chipsOf(page).find(c => c.title === heard)
            verify(chip, "the heard letter " + heard + " is offered")
            // A screen reader hears the button, not the letter it would give away.
            const speaker = Items.one(page, "speakerButton")
            compare(speaker.Accessible.name, "Aussprache anhören")
            if (n % 2) {
                mouseClick(speaker)
                mouseClick(chip)
                compare(speaker.Accessible.name, Sound.buttonName(heard))
                compare(chip.fill, Qt.rgba(0x43 / 255, 0xA0 / 255, 0x47 / 255, 1))
                mouseClick(Items.one(page, "weiterButton"))
            } else {
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_1 + chip.index)
                verify(chip.selected)
                compare(speaker.Accessible.name, Sound.buttonName(heard))
                keyClick(Qt.Key_Space)
            }
            // Once on request, once for the next card.
            compare(Sound.playCount, count + (n < total ? 2 : 1))
        }
        tryCompare(page.boxState, "view", CardBoxScreenState.Finished)
        const lines = Items.descendants(page, "endLine").map(l => l.text)
        compare(lines[0], total + " von " + total + " Karten richtig.")
    }

    // A writing card written with the mouse from memory: the letter named and
    // spoken, Löschen, Prüfen and the verdict, Return for the next card; the
    // next one given up ("Weiß ich nicht"), and the letter written out.
    function test_writingCardsWithTheMouse() {
        const o = startTraining("radioCardBox", ["switchSchreiben"])
        const page = o.page
        tryVerify(() => page.boxState.view === CardBoxScreenState.Question && page.boxState.writingCard, 10000)
        compare(Items.one(page, "cardBoxTitle").text, "Zettelkasten: Schreiben")
        compare(Items.one(page, "askedText").text, "Schreibe: Aleph")
        compare(Sound.lastLetter, "א")
        compare(Items.descendants(page, "choiceChip").length, 0)
        const area = Items.one(page, "writingArea")
        const check = Items.one(page, "checkButton")
        verify(!check.enabled)
        // In the course font's units, as the writing page's square takes them.
        function at(p) {
            return Qt.point((p[0] + 800) / 2900 * area.width, (2175 - p[1]) / 2900 * area.height)
        }
        function draw(points) {
            let p = at(points[0])
            mousePress(area, p.x, p.y)
            for (let i = 1; i < points.length; ++i) {
                const a = at(points[i - 1]), b = at(points[i])
                for (let s = 1; s <= 5; ++s)
                    mouseMove(area, a.x + (b.x - a.x) * s / 5, a.y + (b.y - a.y) * s / 5, -1, Qt.LeftButton)
            }
            p = at(points[points.length - 1])
            mouseRelease(area, p.x, p.y)
        }
        draw([[100, 100], [900, 900]])
        verify(check.enabled)
        mouseClick(Items.one(page, "clearButton"))
        verify(!check.enabled)
        for (const stroke of probe.strokesOf("א"))
            draw(stroke.map(p => [p[0] * 0.9 + 50, p[1] * 0.9 + 40]))
        mouseClick(check)
        compare(page.boxState.view, CardBoxScreenState.Answered)
        compare(Items.one(page, "writingVerdict").text, "Richtig, das ist Aleph!")
        compare(page.boxState.progressText, "Fach 1: 26 · 2: 1 · 3: 0 · 4: 0 · 5: 0\nKarte 1 / 20")
        keyClick(Qt.Key_Return)
        tryCompare(Items.one(page, "askedText"), "text", "Schreibe: Beth")
        compare(Sound.lastLetter, "ב")
        // Given up: the letter is written out, and the pointer writes no more.
        mouseClick(Items.one(page, "skipButton"))
        compare(Items.one(page, "writingVerdict").text, "So schreibt man Beth:")
        tryVerify(() => area.demoProgress > 0)
        draw([[100, 100], [900, 900]])
        verify(!page.boxState.ink.hasInk)
        compare(page.boxState.progressText, "Fach 1: 26 · 2: 1 · 3: 0 · 4: 0 · 5: 0\nKarte 2 / 20")
        snap(o.frame, "writing")
    }

    // Both aspects of 3er Oktaven: twice the units, graded for 96.
    function test_octavesWithBothAspects() {
        const o = startTraining("radioOctaves", ["switchBedeutung", "switchWert"])
        const page = o.page
        compare(page.objectName, "TrainingUnitChoicechipScreen")
        // The title shows with the first task, once the units are generated.
        tryVerify(() => Items.descendants(page, "unitTitle").length === 1, 10000)
        compare(Items.one(page, "unitTitle").text, "Hebr. Buchstabe - Bedeutung und Wert")
        for (let n = 1; n <= 96; ++n) {
            tryVerify(() => page.unitState.pickable && page.unitState.progressText.endsWith("G: " + n + " / 96")
                      && Items.chipsOf(page).length > 0, 10000, "unit " + n)
            const task = Items.one(page, "taskText").text
            // The meanings come first, then the values.
            const right = probe.letterValue(task, n <= 48 ? "bedeutung" : "zahl")
            const chip = Items.chipsOf(page).find(c => c.title === right)
            verify(chip, "unit " + n)
            keyClick(Qt.Key_1 + chip.index)
            keyClick(Qt.Key_Return)
        }
        tryCompare(page.unitState, "view", TrainingUnitChoicechipScreenState.Result)
        compare(Items.one(page, "resultText").text, "Richtige Antworten:\n96 von 96")
        verify(String(Items.one(page, "feedbackPicture").source).endsWith("Feedback48.png"))
    }

    // Every size: the card and the end page inside the window.
    function test_layouts_data() { return sizes }
    function test_layouts(data) {
        Layout.os = data.os
        testCase.width = data.w
        testCase.height = data.h
        tryVerify(() => testCase.Window.width === data.w && testCase.Window.height === data.h)
        const o = startTraining("radioCardBox", ["switchBedeutung", "switchWert"])
        waitForCard(o.page)
        mouseClick(Items.chipsOf(o.page).find(c => c !== rightChip(o.page)))
        tryCompare(o.page.boxState, "view", CardBoxScreenState.Answered)
        layoutProbe.settle(testCase.Window.window) // the answered card drawn
        for (const name of ["taskText", "weiterButton", "progressText", "cardBoxTitle"]) {
            const it = Items.one(o.page, name)
            const r = it.mapToItem(o.page, 0, 0)
            verify(r.x >= -0.5 && r.x + it.width <= data.w + 0.5, name + " across")
        }
        for (const chip of Items.chipsOf(o.page)) {
            const r = chip.mapToItem(o.page, 0, 0)
            verify(r.x >= -0.5 && r.x + chip.width <= data.w + 0.5, chip.title)
        }
        snap(o.frame, data.tag)
        testCase.width = 1280
        testCase.height = 800
    }
}
