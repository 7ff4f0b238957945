import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// Today's work on the start page and "Mein Lernstand", over records the
// probe fills: the button opens a round of exactly the due cards, an empty
// record leaves the page as it was, all done shows its line; the start page
// leads to "Mein Lernstand", where a letter's tile opens its view by mouse
// and by key, and the view practises and writes its letter.
TestCase {
    id: testCase
    name: "TodayAndLernstand"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: 1280
            height: 800
        }
    }

    // Later test files expect the empty record they started with.
    function cleanup() {
        verify(probe.resetRecord())
    }

    function openWelcome() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "WelcomeScreen")
        tryCompare(page.todayState, "read", true)
        return { frame: frame, page: page }
    }

    function aspectKey(askedText) {
        return askedText === "Gesucht: Wert" ? "zahl" : "bedeutung"
    }

    function test_emptyRecordLeavesThePageAsItWas() {
        const o = openWelcome()
        verify(!o.page.todayPart.visible)
        compare(Items.descendants(o.page, "todayButton").length, 0)
        compare(Items.descendants(o.page, "welcomeProgressButton").length, 0)
        // The button on to the levels sits where it always sat.
        compare(o.page.nextButton.y + o.page.nextButton.height, o.page.height - 16)
    }

    function test_dueCardsOpenARoundOfExactlyThem() {
        verify(probe.fillRecord("due"))
        const due = probe.dueCards()
        compare(due.length, 5)
        const o = openWelcome()
        const button = Items.one(o.page, "todayButton")
        compare(button.text, "Heute üben · 5 Karten")
        compare(Items.one(o.page, "todayDays").text, "An 4 der letzten 7 Tage geübt")
        verify(o.page.nextButton.y + o.page.nextButton.height <= button.mapToItem(o.page, 0, 0).y)
        grabImage(o.frame).save("today-due.png")

        mouseClick(button)
        tryCompare(o.frame.stack, "depth", 2)
        const box = o.frame.stack.currentItem
        compare(box.objectName, "CardBoxScreen")
        const asked = []
        let wrong = 0
        while (box.boxState.view !== CardBoxScreenState.Finished) {
            tryVerify(() => box.boxState.view === CardBoxScreenState.Question && Items.chipsOf(box).length === 8, 10000)
            asked.push(box.boxState.task + "/" + aspectKey(box.boxState.askedText))
            // Every other card answered wrong: it stays due.
            const rightValue = probe.letterValue(box.boxState.task, aspectKey(box.boxState.askedText))
            const answerRight = asked.length % 2 === 1
            const chip = Items.chipsOf(box).find(c => (c.title === rightValue) === answerRight)
            wrong += answerRight ? 0 : 1
            box.boxState.pick(chip.index)
            box.boxState.weiter()
        }
        // Exactly the due cards, each once, the ones in compartment 1 first.
        compare(asked.slice().sort(), due)
        compare(asked.slice(0, 2).map(k => k.split("/")[1]), ["zahl", "zahl"])

        // Back on the start page the count follows the round.
        tryCompare(o.frame.stack, "busy", false)
        const backToMenu = Items.one(box, "backToMenu")
        tryVerify(() => backToMenu.width > 0 && Items.within(backToMenu, box))
        compare(backToMenu.text, "Zurück zur Startseite")
        mouseClick(backToMenu)
        tryCompare(o.frame.stack, "depth", 1)
        tryCompare(o.page.todayState, "dueCount", wrong)
        compare(probe.dueCards().length, wrong)
    }

    function test_allDoneShowsWhenTheNextAreDue() {
        verify(probe.fillRecord("done"))
        const o = openWelcome()
        verify(o.page.todayPart.visible)
        compare(Items.descendants(o.page, "todayButton").length, 0)
        compare(Items.one(o.page, "todayDone").text, "Heute ist alles geübt. Die nächsten 5 Karten sind morgen fällig.")
        compare(Items.one(o.page, "todayDays").text, "An 4 der letzten 7 Tage geübt")
        const control = Items.one(o.page, "welcomeProgressButton")
        compare(control.Accessible.name, "Mein Lernstand")
        verify(Items.within(control, o.page))
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "ProgressScreen")
    }

    // "Mein Lernstand" by the start page's control of that name, or, for an
    // empty record that shows none, straight from the page stack.
    function openLernstand(byControl) {
        const welcome = openWelcome()
        const frame = welcome.frame
        if (byControl)
            mouseClick(Items.one(welcome.page, "welcomeProgressButton"))
        else
            frame.stack.openScreen("ProgressScreen", {})
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "ProgressScreen")
        tryVerify(() => !page.lernstand.loading && Items.descendants(page, "letterTile").length === 27, 10000)
        return { frame: frame, page: page }
    }

    // A letter's view reads its letter again once its opening has ended; its
    // cards are then built anew and the buttons below them move. Pressed once
    // two frames in a row leave it where it was. With `toEnd`, the view is
    // scrolled to its end first, as a learner would to reach it.
    function pressWhenStill(view, name, toEnd) {
        const still = Items.stillness(() => {
            if (toEnd) {
                const scroller = Items.one(view, "letterProgressView")
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            }
            return Items.one(view, name)
        }, () => layoutProbe.settle(testCase.Window.window))
        tryVerify(still, 5000, name + " still")
        mouseClick(still.item)
    }

    function tileOf(page, name) {
        return Items.descendants(page, "letterTile").find(t => t.tileData.name === name)
    }

    function test_tilesAsTheOctaveChartOpenTheirLetter() {
        verify(probe.fillRecord("full"))
        let o = openLernstand(true)
        // Four rows: three octaves and the final forms, read from right to left.
        compare(o.page.lernstand.rows.length, 4)
        compare(o.page.lernstand.rows[3].label, "Endformen")
        const aleph = tileOf(o.page, "Aleph")
        const beth = tileOf(o.page, "Beth")
        verify(aleph.mapToItem(null, 0, 0).x > beth.mapToItem(null, 0, 0).x)
        // Every aspect of the card box, writing too, never asked ones in 1.
        compare(aleph.Accessible.name, "Aleph: noch nicht gefragt; Bedeutung Fach 1, Wert Fach 1, Aussprache Fach 1, Schreiben Fach 1")
        compare(beth.Accessible.name, "Beth: schwach; Bedeutung Fach 1, Wert Fach 1, Aussprache Fach 1, Schreiben Fach 1")
        verify(/^He: sicher; Bedeutung Fach [45], Wert Fach [45], Aussprache Fach [45], Schreiben Fach [45]$/.test(tileOf(o.page, "He").Accessible.name), tileOf(o.page, "He").Accessible.name)
        compare(tileOf(o.page, "End-Kaf").Accessible.name, "End-Kaf: im Lernen; Wert Fach 2, Aussprache Fach 1, Schreiben Fach 1")
        verify(!Items.one(o.page, "dayChartPlot").Accessible.description.startsWith("In den letzten 4 Wochen noch"))
        compare(Items.descendants(o.page, "dayBar").length, 28)
        compare(Items.descendants(o.page, "examBar").length, 8)
        grabImage(o.frame).save("lernstand-full.png")

        // By mouse.
        o.page.ensureVisible(aleph)
        mouseClick(aleph)
        tryCompare(o.frame.stack, "busy", false)
        let view = o.frame.stack.currentItem
        compare(view.objectName, "LetterProgressScreen")
        tryVerify(() => !view.progress.loading)
        compare(view.progress.title, "Aleph")
        compare(Items.descendants(view, "letterAspect").length, 4)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "currentItem", o.page)
        tryCompare(o.frame.stack, "busy", false)

        // By key: the tile takes the focus and Return opens it.
        const he = tileOf(o.page, "He")
        he.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryCompare(o.frame.stack, "busy", false)
        view = o.frame.stack.currentItem
        compare(view.letter, "ה")
        tryVerify(() => !view.progress.loading)
        compare(view.progress.masteryText, "sicher")
        compare(Items.one(view, "puzzleState").text, "Puzzle gelöst, ohne Fehlversuch")
        grabImage(o.frame).save("letter-view.png")

        // By a screen reader's action on the tile.
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "currentItem", o.page)
        tryCompare(o.frame.stack, "busy", false)
        verify(probe.accessibleAction(tileOf(o.page, "End-Kaf"), "Press"))
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.letter, "ך")
        // "Schreiben üben": the writing page of the view's letter.
        const kafView = o.frame.stack.currentItem
        tryVerify(() => !kafView.progress.loading)
        pressWhenStill(kafView, "writeLetterButton")
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "WritingScreen")
        compare(o.frame.stack.currentItem.letter, "ך")
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "currentItem", kafView)
        tryCompare(o.frame.stack, "busy", false)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "currentItem", o.page)
        tryCompare(o.frame.stack, "busy", false)
        mouseClick(tileOf(o.page, "He"))
        tryCompare(o.frame.stack, "busy", false)
        view = o.frame.stack.currentItem
        tryVerify(() => !view.progress.loading)

        // "Diesen Buchstaben üben", under the aspects: a round of its cards.
        pressWhenStill(view, "practiseLetterButton", true)
        tryCompare(o.frame.stack, "busy", false)
        const box = o.frame.stack.currentItem
        compare(box.objectName, "CardBoxScreen")
        tryVerify(() => box.boxState.view === CardBoxScreenState.Question, 10000)
        compare(box.boxState.task, "ה") // meaning, value, the name heard, the letter written
        compare(box.boxState.progressText.split("\n")[1], "Karte 1 / 4")
        // Its end page leads back to the letter's view and says so.
        while (box.boxState.view !== CardBoxScreenState.Finished) {
            tryVerify(() => box.boxState.view === CardBoxScreenState.Question)
            if (box.boxState.writingCard)
                box.boxState.skipWriting()
            else
                box.boxState.pick(0)
            box.boxState.weiter()
        }
        const back = Items.one(box, "backToMenu")
        compare(back.text, "Zurück zum Buchstaben")
        progressSpy.target = view.progress
        mouseClick(back)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem, view)
        tryVerify(() => progressSpy.count > 0) // the view reads the round's answers
    }

    SignalSpy {
        id: progressSpy
        signalName: "changed"
    }

    function test_emptyRecordSaysSoInsteadOfCharts() {
        const o = openLernstand()
        compare(Items.one(o.page, "dayChartEmpty").text, "In den letzten 4 Wochen noch keine Antwort.")
        compare(Items.one(o.page, "examChartEmpty").text, "Noch keine Prüfung abgelegt.")
        compare(Items.descendants(o.page, "dayChartPlot").length, 0)
        for (const tile of Items.descendants(o.page, "letterTile"))
            verify(tile.Accessible.name.indexOf(": noch nicht gefragt") > 0, tile.Accessible.name)
    }
}
