import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import Korvalin

// Every page at every common window size, on desktop and on phones and
// tablets: no text cut short or painted outside its parent or the window, no
// texts or controls on top of each other, no control too small to hit.
//
// Every route of the route table is swept by itself. A page that a screen
// pushes, or a state a page reaches only by play, is one line in `pushed`.
TestCase {
    id: testCase
    name: "LayoutSweep"
    when: windowShown

    // A page pushed by a screen, or a route after some play. screen: pushed
    // like its parent pushes it, with props; route: opened by name; then: a
    // step on the ready page; until: what holds once that step has shown;
    // asOpenedOn: the systems on which nothing may overlap even before
    // scrolling (no floating buttons over a scrolling list by design). The
    // options page's load dialog is Qt's own, laid out by Qt: not swept.
    readonly property var pushed: [
        {name: "card detail", screen: "WelcomeScreenCardDetail", props: {cardImageName: "1-Aleph.jpg"}},
        {name: "levels overview", screen: "TrainingLevelsOverview"},
        {name: "puzzle aleph", screen: "Puzzle", props: {letter: "א"}, asOpenedOn: ["desktop"]},
        {name: "puzzle final mem", screen: "Puzzle", props: {letter: "ם"}, asOpenedOn: ["desktop"]},
        {name: "unit result", route: "/level01_02", then: playToResult,
         until: p => p.unitState.view === TrainingUnitChoicechipScreenState.Result},
        {name: "puzzle closing dialog", screen: "Puzzle", props: {letter: "ם"}, asOpenedOn: ["desktop"],
         then: p => p.feedbackDialog.open(), until: p => p.feedbackDialog.opened},
        {name: "document result dialog", screen: "TrainingLevelsOverview",
         then: p => p.overview.documents.openDocument(0), until: p => p.overview.documents.openResultShown},
        {name: "error page", route: "/nope"},
        {name: "card box", screen: "CardBoxScreen", props: {aspects: ["bedeutung", "zahl"], focusLetters: []}},
        {name: "card box listening", screen: "CardBoxScreen", props: {aspects: ["aussprache"], focusLetters: []},
         then: p => {}, until: p => p.boxState.listening},
        {name: "card box writing", screen: "CardBoxScreen", props: {aspects: ["schreiben"], focusLetters: []},
         then: p => {}, until: p => p.boxState.writingCard},
        {name: "writing chart", route: "/writing", then: p => {},
         until: p => p.chartState.view === WritingChartState.Shown},
        {name: "unit answered", route: "/level01_02", then: answerFirstTask,
         until: p => p.unitState.spokenLetter !== ""},
        {name: "exam question", screen: "ExamScreen"},
        {name: "exam leave dialog", screen: "ExamScreen",
         then: p => p.leaveDialog.open(), until: p => p.leaveDialog.opened},
        {name: "exam result", screen: "ExamScreen", then: playExam,
         until: p => p.exam.view === ExamScreenState.Result},
        {name: "options", screen: "OptionsScreen"},
        {name: "options reset dialog", screen: "OptionsScreen",
         then: p => p.resetDialog.open(), until: p => p.resetDialog.opened},
        // One folder up from the documents, where the test's folders are
        // listed, with a name that shows the hint under the field.
        {name: "options save dialog", screen: "OptionsScreen",
         then: p => { p.fileDialogs.askWhereToSave("Korvalin-Lernstand-2026-12-15.db");
                      p.fileDialogs.saveDialog.dialogState.goUp();
                      p.fileDialogs.saveDialog.dialogState.name = "Sicherungen/" },
         until: p => p.fileDialogs.saveDialog.opened && p.fileDialogs.saveDialog.dialogState.entries.length > 0},
        {name: "options record saved", screen: "OptionsScreen",
         then: p => p.transfer.save("sweep-Korvalin-Lernstand-" + Date.now() + ".db"), until: p => p.transfer.message !== ""},
        {name: "options record refused", screen: "OptionsScreen",
         then: p => p.transfer.load("sweep-no-such-file.db"), until: p => p.transfer.failed},
        {name: "progress", screen: "ProgressScreen"},
        {name: "letter view", screen: "LetterProgressScreen", props: {letter: "א"}},
        {name: "letter view of no letter", screen: "LetterProgressScreen", props: {letter: "x"}},
        {name: "words", screen: "WordListScreen"},
        {name: "words with final tsadi", screen: "WordListScreen", props: {letter: "ץ"}},
        {name: "vowel signs", screen: "VowelSignsScreen"},
        {name: "reading drill", screen: "WordDrillScreen", props: {kind: "lesen"},
         then: p => {}, until: p => p.drillState.view === WordDrillState.Question},
        {name: "hearing drill answered", screen: "WordDrillScreen", props: {kind: "hoeren", lesson: 4},
         then: p => p.drillState.pick(0), until: p => p.drillState.view === WordDrillState.Answered},
        {name: "drill end", screen: "WordDrillScreen", props: {kind: "lautieren"},
         then: p => { for (let i = 0; i < 10; ++i) { p.drillState.pick(0); p.drillState.weiter() } },
         until: p => p.drillState.view === WordDrillState.Finished},
        // These fill the record: the pages swept after them see it filled.
        {name: "welcome with due cards", route: "/", then: p => { probe.fillRecord("due"); p.todayState.refresh() },
         until: p => p.todayState.hasDue},
        {name: "progress full record", screen: "ProgressScreen",
         then: p => { probe.fillRecord("full"); p.refresh() }, until: p => p.lernstand.dayMax > 0},
        {name: "writing aleph", screen: "WritingScreen", props: {letter: "א"}},
        {name: "writing lamed from memory, wrong", screen: "WritingScreen", props: {letter: "ל"},
         then: p => { p.writing.fromMemory = true; p.writing.press(Qt.point(0.3, 0.3));
                      p.writing.move(Qt.point(0.6, 0.6)); p.writing.release(); p.writing.check() },
         until: p => p.writing.finished},
        {name: "letter view full record", screen: "LetterProgressScreen", props: {letter: "ה"}},
    ]

    // The sizes learners report, by kind of system; minControl is the least
    // touch area (a finger on phones and tablets, a mouse on desktops).
    readonly property var systems: [
        {name: "desktop", os: "linux", minControl: 24, sizes: [
            "1024x600", "1024x768", "1280x720", "1366x768", "1920x1080", "2560x1440"]},
        {name: "phone and tablet", os: "android", minControl: 44, sizes: [
            "360x640", "390x844", "430x932", "640x360", "844x390", "932x430", "768x1024", "1024x768"]},
    ]

    property int pairsChecked: 0

    Component {
        id: windowComponent
        Window {
            readonly property alias frame: appFrame
            visible: true
            color: Theme.board
            AppFrame {
                id: appFrame
                anchors.fill: parent
                focus: true
            }
        }
    }

    // ---- the probe itself, on small scenes with one fault each -------------

    Component {
        id: sceneWindow
        Window {
            width: 400
            height: 300
            visible: true
        }
    }
    Component {
        id: elided
        Text { x: 20; width: 60; text: "ein ziemlich langer Satz"; elide: Text.ElideRight }
    }
    Component {
        id: outsideParent
        Rectangle { x: 20; y: 20; width: 50; height: 20; Text { text: "ein ziemlich langer Satz" } }
    }
    Component {
        id: atTheEdge
        Text { x: 2; y: 100; text: "am Rand" }
    }
    Component {
        id: textsOnTop
        Item {
            anchors.fill: parent
            Text { x: 20; y: 20; text: "erster Text" }
            Text { x: 40; y: 25; text: "zweiter Text" }
        }
    }
    Component {
        id: buttonsOnTop
        Item {
            anchors.fill: parent
            Button { x: 20; y: 20; width: 100; height: 50 }
            Button { x: 60; y: 40; width: 100; height: 50 }
        }
    }
    Component {
        id: smallButton
        Button { x: 20; y: 20; width: 30; height: 20 }
    }
    Component {
        id: smallButtonWideTouch
        Button {
            id: small
            x: 20; y: 20; width: 30; height: 20
            containmentMask: Item { parent: small; x: -7; y: -12; width: 44; height: 44 }
        }
    }
    // A floating button over a list that scrolls its button out from under it.
    Component {
        id: floatingOverList
        Item {
            anchors.fill: parent
            Flickable {
                anchors.fill: parent
                contentHeight: 600
                Button { x: 20; y: 240; width: 100; height: 48 }
            }
            Button { x: 10; y: 250; width: 200; height: 48 }
        }
    }
    Component {
        id: clean
        Column {
            x: 20
            y: 20
            spacing: 10
            Text { text: "Titel" }
            Button { width: 100; height: 48; text: "Weiter" }
        }
    }

    function test_probe_data() {
        return [
            {tag: "elided text", scene: elided, fault: "text cut short"},
            {tag: "text outside its parent", scene: outsideParent, fault: "text leaves its parent"},
            {tag: "text at the window's side", scene: atTheEdge, fault: "text leaves the window"},
            {tag: "texts on top of each other", scene: textsOnTop, fault: "texts overlap"},
            {tag: "buttons on top of each other", scene: buttonsOnTop, fault: "controls overlap"},
            {tag: "small button", scene: smallButton, fault: "control smaller than 44x44"},
            {tag: "small button, wide touch area", scene: smallButtonWideTouch, fault: ""},
            {tag: "button scrolled out from under a button", scene: floatingOverList, fault: ""},
            {tag: "clean", scene: clean, fault: ""},
        ]
    }
    function test_probe(data) {
        const win = createTemporaryObject(sceneWindow, testCase)
        verify(data.scene.createObject(win.contentItem))
        layoutProbe.settle(win)
        const faults = layoutProbe.faults(win, 44)
        if (data.fault === "") {
            compare(faults, [])
        } else {
            compare(faults.length, 1, faults.join("\n"))
            verify(faults[0].startsWith(data.fault), faults[0])
        }
    }

    // ---- the sweep ------------------------------------------------------------

    function pages() {
        const out = Routes.names().map(name => ({name: name, route: name}))
        return out.concat(pushed)
    }

    function playExam(page) {
        const exam = page.exam
        for (let n = 1; n <= exam.count; ++n) {
            tryVerify(() => exam.view === ExamScreenState.Question && exam.number === n, 10000)
            exam.pick(n % 3) // some right, some wrong: the result lists mistakes
            exam.weiter()
        }
    }

    // The first task answered: its letter can be heard now.
    function answerFirstTask(page) {
        tryVerify(() => page.unitState.pickable, 10000)
        page.unitState.pick(0)
    }

    function playToResult(page) {
        const state = page.unitState
        while (state.view !== TrainingUnitChoicechipScreenState.Result) {
            tryVerify(() => state.pickable || state.view === TrainingUnitChoicechipScreenState.Result, 10000)
            if (state.view === TrainingUnitChoicechipScreenState.Result)
                break
            state.pick(0)
            state.weiter()
        }
    }

    function resize(win, size) {
        const wh = size.split("x")
        win.width = Number(wh[0])
        win.height = Number(wh[1])
        tryVerify(() => win.contentItem.width === win.width && win.contentItem.height === win.height)
        layoutProbe.settle(win)
    }

    function ready(win) {
        return !win.frame.stack.busy && layoutProbe.visibleNamed(win, "loadingIndicator") === 0
    }

    function open(win, entry) {
        const stack = win.frame.stack
        const page = entry.route ? stack.openRoute(entry.route, StackView.Immediate)
                                 : stack.openScreen(entry.screen, entry.props || {}, StackView.Immediate)
        verify(page, entry.name + " did not open")
        tryVerify(() => ready(win), 10000, entry.name + " is still loading")
        if (entry.then) {
            entry.then(page)
            tryVerify(() => entry.until(page), 10000, entry.name + " did not reach its state")
            wait(300) // a popup's enter transition
        }
        return page
    }

    function cleanup() {
        Layout.os = "linux"
    }

    function cleanupTestCase() {
        console.log("layout sweep: " + pairsChecked + " page-size pairs checked")
    }

    function test_sweep_data() {
        const rows = []
        for (const system of systems)
            for (const page of pages())
                rows.push({tag: page.name + " (" + system.name + ")", page: page, system: system})
        return rows
    }

    function test_sweep(data) {
        Layout.os = data.system.os
        const sizes = data.system.sizes
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        resize(win, sizes[0])
        open(win, data.page)
        const faults = []
        for (const size of sizes) {
            resize(win, size)
            for (const fault of layoutProbe.faults(win, data.system.minControl, (data.page.asOpenedOn || []).indexOf(data.system.name) >= 0))
                faults.push(size + ": " + fault)
            ++pairsChecked
        }
        // Each on its own line: a failure message is cut after a few lines.
        for (const fault of faults)
            console.warn(data.tag + " " + fault)
        verify(faults.length === 0, data.tag + ": " + faults.length + " layout faults, listed above")
    }
}
