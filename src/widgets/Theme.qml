pragma Singleton
import QtQuick

// The shared look: chalk-white texts in the two course fonts, and the colours
// of the levels (the route table holds the same for the sublevel buttons).
QtObject {
    readonly property string crayon: "CoolCrayon"
    readonly property string ezra: "Ezra"
    readonly property color text: "white"
    // The chalkboard's own slate, shown until its picture is decoded.
    readonly property color board: "#283731"
    readonly property color titleBar: "#2196F3"
    readonly property var levelColors: ["#99CFD8DC", "#99FFDD33", "#99FFA304", "#99449E00"]
}
