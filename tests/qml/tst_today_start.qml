import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Korvalin

// `korvalin-trainer --today`, as "Jetzt üben" on the reminder starts it: the
// first page opens and today's round of the card box over it at once; back
// leads to the first page. Without it the program starts as it always did.
TestCase {
    id: testCase
    name: "TodayStart"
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

    function cleanup() {
        verify(probe.resetRecord())
    }

    function test_startsOnTodaysRound_data() {
        return [
            { tag: "with --today", todayRound: true, depth: 2, page: "CardBoxScreen" },
            { tag: "without", todayRound: false, depth: 1, page: "WelcomeScreen" }
        ]
    }

    function test_startsOnTodaysRound(data) {
        verify(probe.fillRecord("due"))
        const frame = createTemporaryObject(frameComponent, testCase, { todayRound: data.todayRound })
        verify(frame)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.depth, data.depth)
        compare(frame.stack.get(0).objectName, "WelcomeScreen")
        const page = frame.stack.currentItem
        compare(page.objectName, data.page)
        if (!data.todayRound)
            return
        verify(page.today)
        // The round of exactly today's due cards begins.
        tryVerify(() => page.boxState.view === CardBoxScreenState.Question, 10000)
        compare(page.boxState.progressText.indexOf("/ 5") >= 0, true, page.boxState.progressText)
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
        compare(frame.stack.currentItem.objectName, "WelcomeScreen")
    }
}
