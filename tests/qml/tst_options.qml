import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import "items.js" as Items
import Korvalin

// "Optionen" and "Mein Lernstand" through their real views: reached by the
// gear of the option form, the record after an exam, the round size, and the
// reset behind its confirmation (cancelled with the mouse and with Escape,
// then confirmed), carrying the record to a file and back, and the dialog
// that names the file. Their layouts are saved as options-*.png and
// progress-*.png in the working folder.
TestCase {
    id: testCase
    name: "Options"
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

    function textsOf(item) {
        const texts = []
        const pending = [item]
        while (pending.length > 0) {
            const it = pending.shift()
            if (it.visible && it.text !== undefined && typeof it.text === "string")
                texts.push(it.text)
            for (let i = 0; i < it.children.length; ++i)
                pending.push(it.children[i])
        }
        return texts.join("\n")
    }

    // Scrolls the page to the item, as a learner would, until it stays put:
    // the page's parts grow as their readings come in. An item of a list that
    // a reading builds anew is given as the function that finds it, and the
    // one in view is returned.
    function reveal(page, item, win) {
        const find = typeof item === "function" ? item : () => item
        const still = Items.stillness(() => {
            const found = find()
            if (found)
                page.ensureVisible(found)
            return found
        }, () => layoutProbe.settle(win))
        tryVerify(still, 5000, "in view")
        return still.item
    }

    function pathOf(url) {
        return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
    }

    function openFrame() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        frame.forceActiveFocus()
        return frame
    }

    // An exam answered with the first option throughout, so the record has an
    // exam and wrong answers.
    function takeAnExam(frame) {
        const page = frame.stack.openScreen("ExamScreen", {})
        tryCompare(frame.stack, "busy", false)
        for (let n = 1; n <= 30; ++n) {
            tryVerify(() => page.exam.view === ExamScreenState.Question && page.exam.number === n, 10000)
            page.exam.pick(0)
            page.exam.weiter()
        }
        tryCompare(page.exam, "view", ExamScreenState.Result)
        const wrong = 30 - page.exam.correctCount
        frame.stack.pop(null)
        tryCompare(frame.stack, "busy", false)
        return wrong
    }

    function openOptions(frame) {
        const form = frame.stack.openRoute("/levelmenu")
        tryCompare(frame.stack, "busy", false)
        mouseClick(findChild(form, "optionsButton"))
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "OptionsScreen")
        tryVerify(() => !page.options.loading)
        return page
    }
    // "Mein Lernstand", from the options page.
    function openProgress(frame) {
        const options = openOptions(frame)
        mouseClick(Items.one(options, "progressButton"))
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "ProgressScreen")
        tryVerify(() => !page.words.loading)
        return page
    }

    function test_recordSettingsAndReset() {
        const frame = openFrame()
        const wrong = takeAnExam(frame)
        const progress = openProgress(frame)
        compare(Items.descendants(progress, "unitResult").length, 14)
        tryVerify(() => Items.descendants(progress, "examEntry").length >= 1)
        verify(Items.descendants(progress, "examEntry")[0].text.indexOf("Note ") > 0)
        if (wrong > 0)
            verify(Items.descendants(progress, "weakLetter").length >= 1)
        for (const size of sizes) {
            Layout.os = size.os
            frame.width = size.w
            frame.height = size.h
            layoutProbe.settle(testCase.Window.window)
            grabImage(frame).save("progress-" + size.tag + ".png")
        }
        mouseClick(Items.one(progress, "backButton"))
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "OptionsScreen")
        for (const size of sizes) {
            Layout.os = size.os
            frame.width = size.w
            frame.height = size.h
            layoutProbe.settle(testCase.Window.window)
            grabImage(frame).save("options-" + size.tag + ".png")
        }
        Layout.os = "linux"
        frame.width = 1280
        frame.height = 800
        layoutProbe.settle(testCase.Window.window) // laid out again at this size

        // "Karten pro Runde": one of three, with the mouse and with the keys.
        reveal(page, Items.one(page, "cardsPerRound30"), testCase.Window.window) // scrolled to, as a learner would
        mouseClick(Items.one(page, "cardsPerRound30"))
        compare(page.options.cardsPerRound, 30)
        Items.one(page, "cardsPerRound10").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(page.options.cardsPerRound, 10)

        // The reset asks first and names what would be lost; cancelling keeps all.
        reveal(page, Items.one(page, "resetButton"), testCase.Window.window)
        mouseClick(Items.one(page, "resetButton"))
        const dialog = findChild(page, "resetDialog")
        tryCompare(dialog, "opened", true)
        const question = findChild(dialog.contentItem, "confirmQuestion")
        verify(question.text.startsWith("Damit wird gelöscht:"), question.text)
        verify(question.text.indexOf("Prüfung") > 0)
        verify(findChild(dialog.contentItem, "confirmCancel").activeFocus) // Return alone deletes nothing
        grabImage(frame).save("options-reset-dialog.png")
        mouseClick(findChild(dialog.contentItem, "confirmCancel"))
        tryCompare(dialog, "visible", false)
        mouseClick(Items.one(page, "resetButton"))
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(frame.stack.currentItem, page)
        verify(!/• 0 Prüfungen/.test(page.options.resetQuestion))

        // Confirmed: the record is empty, the round size stays.
        mouseClick(Items.one(page, "resetButton"))
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.contentItem, "confirmAccept"))
        tryCompare(dialog, "visible", false)
        tryVerify(() => /• 0 Prüfungen/.test(page.options.resetQuestion))
        compare(page.options.cardsPerRound, 10)
        reveal(page, Items.one(page, "progressButton"), testCase.Window.window)
        mouseClick(Items.one(page, "progressButton"))
        tryCompare(frame.stack, "busy", false)
        const emptied = frame.stack.currentItem
        tryVerify(() => !emptied.words.loading)
        compare(Items.descendants(emptied, "examEntry").length, 0)
        verify(textsOf(emptied).indexOf("Noch keine Prüfung abgelegt.") >= 0)
        verify(textsOf(emptied).indexOf("Noch keine Karte geübt.") >= 0)
        compare(Items.descendants(emptied, "weakLetter").length, 0)
        mouseClick(Items.one(emptied, "backButton"))
        tryCompare(frame.stack, "busy", false)

        // Back to the form with the back button.
        mouseClick(Items.one(page, "backButton"))
        tryCompare(frame.stack, "depth", 2)
    }

    // After a file dialog, picked or not, Escape still leaves the page.
    function test_escapeLeavesAfterAFileDialog() {
        const frame = openFrame()
        const page = openOptions(frame)
        for (const name of ["loadRecordButton", "saveRecordButton"]) {
            reveal(page, Items.one(page, name), testCase.Window.window)
            mouseClick(Items.one(page, name))
            const dialog = name === "loadRecordButton" ? page.fileDialogs.loadDialog : page.fileDialogs.saveDialog
            tryCompare(dialog, "visible", true)
            dialog.reject()
            tryCompare(dialog, "visible", false)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "TrainingOrTestSelectionScreen")
    }

    // A round ends where it was started, also with the option form further
    // down the stack: a weak letter's on the Lernstand, a letter view's on
    // that letter.
    function playToTheEnd(frame) {
        tryCompare(frame.stack, "busy", false)
        const box = frame.stack.currentItem
        compare(box.objectName, "CardBoxScreen")
        while (box.boxState.view !== CardBoxScreenState.Finished) {
            tryVerify(() => box.boxState.view === CardBoxScreenState.Question)
            // A letter's round asks it written too: given up.
            if (box.boxState.writingCard)
                box.boxState.skipWriting()
            else
                box.boxState.pick(0)
            box.boxState.weiter()
        }
        return Items.one(box, "backToMenu")
    }
    function test_practiseEndsWhereItStarted() {
        const frame = openFrame()
        if (takeAnExam(frame) === 0)
            skip("the exam had no wrong answer")
        const page = openProgress(frame)
        // The page reads the record again once its opening has ended, and
        // the rows it shows are then built anew.
        const practise = reveal(page, () => Items.descendants(page, "practiseButton")[0], testCase.Window.window)
        tryVerify(() => frame.stack.busy === false)
        mouseClick(practise)
        let back = playToTheEnd(frame)
        compare(back.text, "Zurück zum Lernstand")
        mouseClick(back)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem, page)

        const tile = reveal(page, () => Items.descendants(page, "letterTile")[0], testCase.Window.window)
        mouseClick(tile)
        tryCompare(frame.stack, "busy", false)
        const view = frame.stack.currentItem
        compare(view.objectName, "LetterProgressScreen")
        tryVerify(() => !view.progress.loading)
        const button = Items.one(view, "practiseLetterButton")
        const scroller = Items.one(view, "letterProgressView")
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        mouseClick(button)
        back = playToTheEnd(frame)
        compare(back.text, "Zurück zum Buchstaben")
        mouseClick(back)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem, view)
    }

    // A window of the page's own size, so that phone sizes are drawn whole.
    Component {
        id: windowComponent
        Window {
            readonly property alias frame: appFrame
            width: 1280
            height: 800
            visible: true
            color: Theme.board
            AppFrame {
                id: appFrame
                anchors.fill: parent
                focus: true
            }
        }
    }

    function grabAt(win, sizeTags, name, scrollTo) {
        for (const size of sizes) {
            if (sizeTags.indexOf(size.tag) < 0)
                continue
            Layout.os = size.os
            win.width = size.w
            win.height = size.h
            tryVerify(() => win.contentItem.width === size.w && win.contentItem.height === size.h)
            layoutProbe.settle(win)
            if (scrollTo) {
                scrollTo()
                layoutProbe.settle(win)
            }
            grabImage(win.contentItem).save("options-" + name + "-" + size.tag + ".png")
        }
        Layout.os = "linux"
        win.width = 1280
        win.height = 800
        layoutProbe.settle(win)
    }

    // Saved, reset, loaded: the exam comes back and the page says what came.
    // The dialogs only choose a path, so the path is given to the state here.
    function test_carryTheRecord() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        const frame = win.frame
        frame.forceActiveFocus()
        takeAnExam(frame)
        const page = openOptions(frame)
        tryVerify(() => !/• 0 Prüfungen/.test(page.options.resetQuestion))
        const heldBefore = page.options.resetQuestion // other tests may have left exams too
        const shots = ["desktop-1280x800", "phone-390x844"]

        reveal(page, Items.one(page, "saveRecordButton"), win)
        mouseClick(Items.one(page, "saveRecordButton"))
        const saveDialog = page.fileDialogs.saveDialog
        tryCompare(saveDialog, "opened", true)
        compare(saveDialog.dialogState.name, page.transfer.suggestedFileName())
        compare(saveDialog.dialogState.folderShown, pathOf(page.transfer.folder))
        verify(/^Korvalin-Lernstand-\d{4}-\d\d-\d\d\.db$/.test(page.transfer.suggestedFileName()))
        grabAt(win, shots, "save-dialog", null)
        saveDialog.reject()
        tryCompare(saveDialog, "visible", false)

        const carried = "options-carried-" + Date.now() + ".db" // a new file: an old one would be asked about
        page.transfer.save(carried)
        tryCompare(page.transfer, "busy", false)
        compare(page.transfer.message, "Lernstand gesichert.")
        compare(Items.one(page, "transferMessage").text, "Lernstand gesichert.")
        page.options.resetRecord()
        tryVerify(() => /• 0 Prüfungen/.test(page.options.resetQuestion))

        page.transfer.load(carried)
        tryCompare(page.transfer, "busy", false)
        verify(page.transfer.message.endsWith("übernommen."), page.transfer.message)
        verify(/\d+ Prüfung(en)?[ ,]/.test(page.transfer.message), page.transfer.message)
        tryCompare(page.options, "resetQuestion", heldBefore) // the page reads the record anew
        grabAt(win, shots, "loaded", () => page.ensureVisible(Items.one(page, "transferMessage")))

        page.transfer.load("options-loaded-desktop-1280x800.png")
        tryCompare(page.transfer, "busy", false)
        verify(page.transfer.failed)
        compare(Items.one(page, "transferMessage").text,
                "Diese Datei ist kein Lernstand des Korvalin Trainers. Dein Lernstand ist unverändert.")
        verify(Items.one(page, "transferDetail").text.length > 0)
        grabAt(win, shots, "refused", () => page.ensureVisible(Items.one(page, "transferDetail")))
        compare(page.options.resetQuestion, heldBefore)

    }

    // ---- "Lernstand sichern" ---------------------------------------------------

    // The row of the save dialog's list with that name.
    function entryNamed(dialog, name) {
        const rows = Items.descendants(dialog.contentItem, "saveFolderEntry").filter(r => r.text === name)
        verify(rows.length === 1, name + ": " + rows.length + " rows")
        return rows[0]
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const ch of text)
            keyClick(ch)
        compare(field.text, text)
    }
    function openSaveDialog(page, win) {
        const button = Items.one(page, "saveRecordButton")
        reveal(page, button, win)
        mouseClick(button)
        const dialog = page.fileDialogs.saveDialog
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function savedTo(page, dialog, path) {
        tryCompare(dialog, "visible", false)
        tryCompare(page.transfer, "busy", false)
        compare(page.transfer.message, "Lernstand gesichert.")
        compare(page.transfer.detail, path)
        verify(Items.one(page, "saveRecordButton").activeFocus) // back where it was
    }

    // It opens in the documents with the suggested name; a change of folder
    // keeps the name and "Sichern"; Enter in the name field saves there. A
    // file that is there is asked about, a typed path is taken whole, the
    // record in use is refused, and Escape closes the dialog, not the page.
    function test_saveDialog() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        const frame = win.frame
        frame.forceActiveFocus()
        const page = openOptions(frame)
        const documents = pathOf(page.transfer.folder)
        const stamp = Date.now() // new names: a second run is not asked to replace
        const folder = "Sicherungen-" + stamp
        verify(probe.makeFolder(documents + "/" + folder))
        const suggested = page.transfer.suggestedFileName()

        let dialog = openSaveDialog(page, win)
        const state = dialog.dialogState
        const field = findChild(dialog.contentItem, "saveNameField")
        const save = findChild(dialog.contentItem, "saveAccept")
        compare(findChild(dialog.contentItem, "saveFolderPath").text, documents)
        compare(field.text, suggested)
        verify(field.activeFocus)
        compare(field.selectedText, suggested.replace(/\.db$/, "")) // typing keeps ".db"
        // A screen reader hears every part; the keys alone move through folders.
        const names = probe.accessibleNames(dialog.contentItem)
        for (const name of ["Lernstand sichern", "Übergeordneter Ordner", "Ordner " + documents, "Ordner " + folder,
                            "Dateiname", "Abbrechen", "Sichern"])
            verify(names.indexOf(name) >= 0, name + " not in " + names)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(findChild(dialog.contentItem, "saveFolderList").activeFocus)
        for (let i = state.entries.findIndex(e => e.name === folder); i > 0; --i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(state.folderShown, documents + "/" + folder)
        keyClick(Qt.Key_Backspace)
        compare(state.folderShown, documents)
        compare(field.text, suggested)

        mouseClick(entryNamed(dialog, folder))
        compare(state.folderShown, documents + "/" + folder)
        compare(field.text, suggested)
        verify(save.enabled)
        mouseClick(findChild(dialog.contentItem, "folderUpButton"))
        compare(state.folderShown, documents)
        compare(field.text, suggested)
        mouseClick(entryNamed(dialog, folder))
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        savedTo(page, dialog, documents + "/" + folder + "/" + suggested)

        // Saved there again, picked from the list: asked first, Abbrechen focused.
        dialog = openSaveDialog(page, win)
        mouseClick(entryNamed(dialog, folder))
        mouseClick(entryNamed(dialog, suggested))
        mouseClick(save)
        const overwrite = findChild(page, "overwriteDialog")
        tryCompare(overwrite, "opened", true)
        verify(findChild(overwrite.contentItem, "confirmCancel").activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(overwrite, "visible", false)
        compare(frame.stack.currentItem, page)

        // A typed path is taken whole, ".db" added, its folder made.
        dialog = openSaveDialog(page, win)
        typeInto(field, documents + "/Andere-" + stamp + "/mein")
        keyClick(Qt.Key_Enter)
        savedTo(page, dialog, documents + "/Andere-" + stamp + "/mein.db")

        // An empty name: Sichern is off and says why; Enter saves nothing.
        dialog = openSaveDialog(page, win)
        typeInto(field, "")
        verify(!save.enabled)
        compare(Items.one(dialog.contentItem, "saveNameHint").text, "Gib einen Namen für die Datei ein.")
        keyClick(Qt.Key_Return)
        verify(dialog.opened)

        // The record in use, picked in the program's data folder: refused plainly.
        mouseClick(findChild(dialog.contentItem, "folderUpButton"))
        mouseClick(entryNamed(dialog, "appdata"))
        mouseClick(entryNamed(dialog, "Lernstand.db"))
        mouseClick(save)
        tryCompare(dialog, "visible", false)
        tryCompare(page.transfer, "busy", false)
        compare(page.transfer.message, "Das ist die Datei, in der das Programm Deinen Lernstand gerade führt. "
                                       + "Wähle einen anderen Namen oder Ordner für die Kopie.")

        // Escape closes the dialog and gives the focus back; the next leaves the page.
        dialog = openSaveDialog(page, win)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(frame.stack.currentItem, page)
        verify(Items.one(page, "saveRecordButton").activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "TrainingOrTestSelectionScreen")
    }
}
