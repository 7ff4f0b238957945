import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// Driven by scripts/bench-pulse inside the real program: opens "/level01_02"
// above itself, answers its first unit wrong (if the first choice happens to
// be right, the next unit's first choice is not: each letter comes once per
// pass) and prints "PULSING" once the right choice pulses. With "idle" as
// its mode it prints "IDLE" on the first unit instead, without a pick.
Item {
    id: bench
    property string mode: "pulse"
    property var unitPage: null

    Timer {
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            if (!bench.unitPage) {
                const stack = bench.StackView.view
                if (!stack || stack.busy)
                    return
                bench.unitPage = stack.openRoute("/level01_02")
                return
            }
            const unit = bench.unitPage.unitState
            if (!unit.pickable)
                return
            if (bench.mode === "idle") {
                console.log("IDLE")
                running = false
                return
            }
            unit.pick(0)
            if (unit.verdictText === "Richtig") {
                unit.weiter()
                return
            }
            console.log("PULSING")
            running = false
        }
    }
}
