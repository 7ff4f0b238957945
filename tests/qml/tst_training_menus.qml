import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The pages that lead to a training unit: the sublevel list of a level in
// both layouts, and the option form "/levelmenu".
TestCase {
    id: testCase
    name: "TrainingMenus"
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: 1280
            height: 800
        }
    }
    Component {
        id: bareSublevels
        TrainingSublevelsScreen {
            width: 1280
            height: 800
            title: "Level 9"
            sublevelModels: []
        }
    }

    function cleanup() {
        Layout.os = "linux"
    }

    function open(route, os, w, h) {
        Layout.os = os || "linux"
        const frame = createTemporaryObject(frameComponent, testCase, { width: w || 1280, height: h || 800 })
        verify(frame)
        frame.forceActiveFocus()
        const page = frame.stack.openRoute(route)
        tryCompare(frame.stack, "busy", false)
        return { frame: frame, page: page }
    }

    // ---- sublevel list --------------------------------------------------------------

    function test_sublevelButtons() {
        const o = open("/level02_overview")
        compare(o.page.objectName, "TrainingSublevelsScreen")
        compare(Items.one(o.page, "heading").text, "Training")
        compare(Items.one(o.page, "levelTitle").text, "Level 2")
        const buttons = Items.descendants(o.page, "sublevelButton")
        compare(buttons.map(b => b.text), [
            "Hebr. Buchstabe - Schreibweise", "Hebr. Buchstabe - Bedeutung", "Hebr. Buchstabe - Name",
            "Schreibweise - Hebr. Buchstabe", "Bedeutung - Hebr. Buchstabe", "Name - Hebr. Buchstabe"])
        for (const b of buttons)
            verify(Qt.colorEqual(b.fillColor, "#99FFDD33"), b.text)
        // A button opens its unit above the list; the unit's back button returns.
        mouseClick(buttons[2])
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.depth, 3)
        compare(o.frame.stack.currentItem.objectName, "TrainingUnitChoicechipScreen")
        compare(o.frame.stack.currentItem.title, "Hebr. Buchstabe - Name")
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 2)
        tryCompare(o.frame.stack, "busy", false)
        // The list's own back button returns to where it was opened from.
        mouseClick(Items.one(o.page, "backButton"))
        tryCompare(o.frame.stack, "depth", 1)
    }

    // Desktop, as a learner sees it at each size: the heading, then the four
    // units one below the other, centred, of one width, their names whole,
    // nothing cut or on top of another.
    function test_desktopSizes_data() {
        return [
            { tag: "1280x800", w: 1280, h: 800 },
            { tag: "1920x1080", w: 1920, h: 1080 },
            { tag: "1280x600", w: 1280, h: 600 },
            { tag: "800x1000", w: 800, h: 1000 }
        ]
    }
    function test_desktopSizes(data) {
        const o = open("/level01_overview", "linux", data.w, data.h)
        layoutProbe.settle(testCase.Window.window)
        compare(layoutProbe.faults(testCase.Window.window, 24), [])
        const buttons = Items.descendants(o.page, "sublevelButton")
        compare(buttons.length, 4)
        const heading = Items.one(o.page, "heading")
        let above = heading.mapToItem(o.page, 0, heading.height).y
        for (const button of buttons) {
            const at = button.mapToItem(o.page, 0, 0)
            verify(Items.within(button, o.page), button.text)
            fuzzyCompare(at.x + button.width / 2, data.w / 2, 1)
            compare(button.width, buttons[0].width)
            verify(button.width < data.w / 2, "a button, not a bar")
            verify(at.y > above, button.text + " clear of what is above it")
            verify(button.contentItem.contentWidth <= button.availableWidth + 1, button.text + " whole")
            above = at.y + button.height
        }
    }

    // A taller window shows bigger buttons, up to a height; past it they stay.
    function test_desktopButtonsGrowWithTheWindowUpToAPoint() {
        const heightAt = (h) => {
            const o = open("/level01_overview", "linux", 1280, h)
            const button = Items.descendants(o.page, "sublevelButton")[0]
            return { button: button.height, text: button.contentItem.font.pixelSize }
        }
        const small = heightAt(600), usual = heightAt(800), tall = heightAt(1080)
        verify(small.button < usual.button && small.text < usual.text)
        compare(tall, usual)
    }

    function test_mobileMarginsFollowTheOrientation_data() {
        return [
            { tag: "portrait", w: 390, h: 844, margin: 20 },
            { tag: "landscape", w: 844, h: 390, margin: 80 }
        ]
    }
    function test_mobileMarginsFollowTheOrientation(data) {
        const o = open("/level03_overview", "android", data.w, data.h)
        const buttons = Items.descendants(o.page, "sublevelButton")
        compare(buttons.length, 4)
        compare(buttons[0].mapToItem(o.page, 0, 0).x, data.margin)
        compare(buttons[0].width, data.w - 2 * data.margin)
        compare(buttons[0].height, 30)
        compare(buttons[0].fontSize, 16)
        compare(Items.one(o.page, "heading").font.pixelSize, 34)
        // No gap between the buttons on a phone.
        compare(buttons[1].mapToItem(o.page, 0, 0).y, buttons[0].mapToItem(o.page, 0, 0).y + 30)
        grabImage(o.frame).save("training-level03_overview-" + data.tag + ".png")
    }

    function test_emptyListShowsTheHeadings() {
        const page = createTemporaryObject(bareSublevels, testCase)
        verify(page)
        compare(Items.descendants(page, "sublevelButton").length, 0)
        compare(Items.one(page, "heading").text, "Training")
        compare(Items.one(page, "levelTitle").text, "Level 9")
    }

    function test_sublevelsByKeyboard() {
        const o = open("/level01_overview")
        keyClick(Qt.Key_Tab)
        const buttons = Items.descendants(o.page, "sublevelButton")
        verify(buttons[0].activeFocus && buttons[0].visualFocus)
        keyClick(Qt.Key_Down)
        verify(buttons[1].activeFocus)
        compare(buttons[1].Accessible.name, "Hebr. Buchstabe - Zahl")
        keyClick(Qt.Key_Return)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.title, "Hebr. Buchstabe - Zahl")
    }

    // ---- option form --------------------------------------------------------------

    function test_optionForm() {
        const o = open("/levelmenu")
        const page = o.page
        compare(Items.one(page, "title").text, "Training/Prüfung")
        compare(Items.one(page, "titleBar").height, 40)
        compare(Items.one(page, "optionsButton").ToolTip.text, "Optionen")
        const start = Items.one(page, "startButton")
        compare(Items.descendants(page, "trainingOptions").length, 0) // hidden on opening
        verify(!start.enabled)
        grabImage(o.frame).save("training-levelmenu-opened.png")

        mouseClick(Items.one(page, "radioExam"))
        verify(start.enabled)
        verify(Items.one(page, "radioExam").checked)

        mouseClick(Items.one(page, "radioTraining"))
        verify(Items.one(page, "trainingOptions"))
        verify(!Items.one(page, "radioExam").checked)
        verify(!start.enabled)
        mouseClick(Items.one(page, "radioOctaves"))
        verify(!start.enabled) // both switches off
        mouseClick(Items.one(page, "switchWert"))
        verify(start.enabled)
        verify(Items.one(page, "switchWert").checked)
        grabImage(o.frame).save("training-levelmenu-training.png")

        // The exam hides the training options; they come back as they were.
        mouseClick(Items.one(page, "radioExam"))
        compare(Items.descendants(page, "trainingOptions").length, 0)
        mouseClick(Items.one(page, "radioTraining"))
        verify(Items.one(page, "radioOctaves").checked)
        verify(Items.one(page, "switchWert").checked)
        verify(!Items.one(page, "switchBedeutung").checked)
        verify(start.enabled)

        // The words flip their switches too.
        mouseClick(Items.one(page, "labelWert"))
        verify(!Items.one(page, "switchWert").checked)
        mouseClick(Items.one(page, "labelBedeutung"))
        verify(Items.one(page, "switchBedeutung").checked)
        mouseClick(Items.one(page, "labelBedeutung"))
        verify(!Items.one(page, "switchBedeutung").checked)

        // "Start" opens the chosen way of training.
        mouseClick(Items.one(page, "radioCardBox"))
        mouseClick(Items.one(page, "labelBedeutung"))
        verify(start.enabled)
        mouseClick(start)
        tryCompare(o.frame.stack, "depth", 3)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "CardBoxScreen")
        compare(o.frame.stack.currentItem.aspects, ["bedeutung"])
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 2)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem, page)
        mouseClick(Items.one(page, "optionsButton"))
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "OptionsScreen")
    }

    // A screen reader works the form through its controls' actions, each
    // doing what a click does.
    function test_optionFormByAccessibleActions() {
        const o = open("/levelmenu")
        const page = o.page
        const start = Items.one(page, "startButton")
        // A switch and its words are one control: a reader meets each name once.
        const names = probe.accessibleNames(page)
        for (const name of ["Bedeutung", "Wert"])
            compare(names.filter(n => n === name).length, 1, name + " in " + names)
        verify(probe.accessibleAction(Items.one(page, "radioTraining"), "Toggle"))
        verify(Items.one(page, "radioTraining").checked)
        verify(probe.accessibleAction(Items.one(page, "radioCardBox"), "Press"))
        verify(probe.accessibleAction(Items.one(page, "switchWert"), "Toggle"))
        verify(Items.one(page, "switchWert").checked)
        verify(start.enabled)
        verify(probe.accessibleAction(Items.one(page, "switchWert"), "Press"))
        verify(!Items.one(page, "switchWert").checked)
        verify(!start.enabled)

        verify(probe.accessibleAction(Items.one(page, "radioExam"), "Toggle"))
        verify(Items.one(page, "radioExam").checked)
        verify(!Items.one(page, "radioTraining").checked)
        verify(start.enabled)
        verify(probe.accessibleAction(start, "Press"))
        tryCompare(o.frame.stack, "depth", 3)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "ExamScreen")
        o.frame.stack.pop()
        tryCompare(o.frame.stack, "busy", false)

        verify(probe.accessibleAction(Items.one(page, "optionsButton"), "Press"))
        tryCompare(o.frame.stack, "depth", 3)
        tryCompare(o.frame.stack, "busy", false)
        compare(o.frame.stack.currentItem.objectName, "OptionsScreen")
    }

    function test_optionFormByKeyboard() {
        const o = open("/levelmenu")
        const page = o.page
        // Tab: the back arrow, the gear, then the form.
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(Items.one(page, "radioTraining").activeFocus)
        keyClick(Qt.Key_Space)
        verify(Items.one(page, "trainingOptions"))
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        verify(Items.one(page, "radioOctaves").checked)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(Items.one(page, "switchBedeutung").activeFocus)
        keyClick(Qt.Key_Space)
        verify(Items.one(page, "startButton").enabled)
        keyClick(Qt.Key_Escape)
        tryCompare(o.frame.stack, "depth", 1)
    }
}
