import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Schreiben" from the levels overview: the letters as the octave chart
// shows them, each octave right to left, then the final forms; a tap on one
// opens the writing page for it.
FocusScope {
    id: page
    objectName: "WritingChart"

    readonly property bool desktop: Layout.desktop
    readonly property real hc: Math.min(height, 850)
    readonly property alias chartState: chart
    // The octaves one under the other; where eight cells a row would be
    // smaller than a finger, side by side as columns, right to left.
    readonly property real least: desktop ? 24 : 44
    readonly property int longest: 8
    readonly property int lines: Math.max(1, chart.rows.length)
    readonly property bool upright: (width - 32) / longest < 1.5 * least
    readonly property real labelSize: desktop ? 0.032 * hc : 16
    readonly property real cell: upright
        ? Math.max(least, Math.min((width - 32) / lines * 0.9, (height - 200) / (longest * 1.08 + 1)))
        : Math.max(least, Math.min((width - 32) / (longest * 1.08), (height - 0.3 * hc) / lines / 1.08 - labelSize * 1.6))
    readonly property real fontSize: desktop ? 0.035 * hc : 16

    function openLetter(letter) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openScreen("WritingScreen", { letter: letter })
    }

    WritingChartState {
        id: chart
    }
    Component.onCompleted: chart.refresh()
    StackView.onActivated: chart.refresh()

    Background {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "chartScroller"
        anchors.fill: parent
        anchors.bottomMargin: page.desktop ? 0 : 56
        contentWidth: width
        contentHeight: column.height + column.y + 24
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        visible: chart.view === WritingChartState.Shown

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.desktop ? 0.04 * page.hc : 24
            spacing: page.cell * 0.15

            Text {
                objectName: "chartTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Schreiben"
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? 0.085 * page.hc : 34
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: Math.min(page.width - 32, Math.max(grid.width, 0.6 * page.width))
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Wähle einen Buchstaben: Du spurst ihn Strich für Strich nach oder schreibst ihn aus dem Gedächtnis."
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.fontSize
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Grid {
                id: grid
                objectName: "chartGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: page.upright ? page.lines : 1
                spacing: page.upright ? page.cell * 0.12 : page.cell * 0.1
                // The first octave on the right, as the letters are read.
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: chart.rows
                    WritingChartOctave {
                        required property var modelData
                        rowData: modelData
                        cell: page.cell
                        upright: page.upright
                        fontSize: page.labelSize
                        onLetterChosen: (letter) => page.openLetter(letter)
                    }
                }
            }
        }
    }

    LoadingView {
        anchors.fill: parent
        visible: chart.view === WritingChartState.Loading
    }
    PageMessage {
        objectName: "chartFailed"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 700)
        visible: chart.view === WritingChartState.Failed
        text: "Die Buchstaben konnten nicht gelesen werden."
        detail: chart.errorDetail
        backText: "Zurück"
        onBack: page.StackView.view ? page.StackView.view.pop() : undefined
    }

    BackButton {
        objectName: "chartBackButton"
        visible: chart.view !== WritingChartState.Loading
    }
}
