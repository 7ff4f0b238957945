import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// The question page on its own, with eight plain chips: its key map, and a
// focused chip or "Weiter" scrolled into view on a page too short for them.
TestCase {
    id: testCase
    name: "QuestionPage"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        QuestionPage {
            id: shell
            property var picks: []
            property int weiters: 0
            // A question as tall as asked, above the chips.
            property real questionHeight: 40
            anchors.fill: parent
            focus: true
            chips: ListModel {
                Component.onCompleted: {
                    for (let i = 0; i < 8; ++i)
                        append({ title: "Wahl " + (i + 1), hebrew: false, selected: false, fill: "transparent", verdict: "" })
                }
            }
            // As the pages' states do: a pick enables "Weiter".
            onPicked: (index) => { picks.push(index); weiterEnabled = true }
            onWeiter: weiters++
            Rectangle { objectName: "question"; width: parent.width; height: shell.questionHeight; color: "grey" }
        }
    }

    function open(properties) {
        const page = createTemporaryObject(pageComponent, testCase, properties)
        verify(page)
        page.forceActiveFocus()
        tryVerify(() => Items.chipsOf(page).length === 8)
        return page
    }

    function test_keys_data() {
        return [
            { tag: "a digit picks its place, then Weiter has the focus",
              keys: [Qt.Key_3], picks: [2], weiters: 0, focus: "weiter" },
            { tag: "with Ctrl a digit is not a pick",
              keys: [Qt.Key_3], modifiers: Qt.ControlModifier, picks: [], weiters: 0, focus: "page" },
            { tag: "Return before a pick does nothing",
              keys: [Qt.Key_Return], picks: [], weiters: 0, focus: "page" },
            { tag: "Enter after a pick presses Weiter",
              keys: [Qt.Key_1, Qt.Key_Enter], picks: [0], weiters: 1, focus: "weiter" },
            { tag: "an arrow reaches the first chip, Space picks the focused one",
              keys: [Qt.Key_Down, Qt.Key_Right, Qt.Key_Space], picks: [1], weiters: 0, focus: "weiter" },
            { tag: "arrows stay away from chips that cannot be picked",
              pickable: false, keys: [Qt.Key_Left], picks: [], weiters: 0, focus: "page" },
        ]
    }
    function test_keys(data) {
        const page = open({ pickable: data.pickable !== false })
        for (const key of data.keys)
            keyClick(key, data.modifiers || Qt.NoModifier)
        compare(page.picks, data.picks)
        compare(page.weiters, data.weiters)
        const weiter = findChild(page, "weiterButton")
        const focused = weiter.activeFocus ? "weiter" : Items.chipsOf(page).some(c => c.activeFocus) ? "chip" : "page"
        compare(focused, data.focus)
    }

    // A question taller than the page: the chips and "Weiter" lie below it
    // until the focus reaches them.
    function test_focusIsScrolledIntoView() {
        const page = open({ questionHeight: 900 })
        tryVerify(() => page.interactive) // once the column is laid out
        const first = Items.chipsOf(page)[0]
        verify(first.mapToItem(page, 0, 0).y > page.height)
        keyClick(Qt.Key_Right)
        verify(first.activeFocus)
        const chipAt = first.mapToItem(page, 0, 0).y
        verify(chipAt >= 0 && chipAt + first.height <= page.height, "chip at " + chipAt)
        keyClick(Qt.Key_Space)
        const weiter = findChild(page, "weiterButton")
        verify(weiter.activeFocus)
        const weiterAt = weiter.mapToItem(page, 0, 0).y
        verify(weiterAt >= 0 && weiterAt + weiter.height <= page.height, "Weiter at " + weiterAt)
    }
}
