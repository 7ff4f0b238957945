import QtQuick
import Korvalin

// The exams over time, oldest left: a bar per exam as high as its share of
// right answers, its grade above it. A sentence instead before the first exam.
Column {
    id: chart
    objectName: "examChart"

    property var points: []
    property string caption
    property string summary
    property real textSize: 15

    readonly property bool empty: points.length === 0
    readonly property real plotHeight: textSize * 6
    // The last twelve fit as bars; the summary speaks of all.
    readonly property var shown: points.slice(Math.max(0, points.length - 12))

    spacing: textSize * 0.3

    Text {
        width: chart.width
        text: chart.caption
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: chart.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: "examChartEmpty"
        width: chart.width
        visible: chart.empty
        text: chart.summary
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: chart.textSize * 0.9
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        objectName: "examChartPlot"
        visible: !chart.empty
        width: chart.width
        height: chart.plotHeight + chart.textSize * 2.2
        Accessible.role: Accessible.Chart
        Accessible.name: chart.caption
        Accessible.description: chart.summary

        Rectangle {
            y: chart.textSize * 1.1 + chart.plotHeight
            width: parent.width
            height: 1
            color: "#99ffffff"
        }
        Row {
            id: plot
            width: parent.width
            spacing: Math.min(chart.textSize, width / 12 * 0.25)
            Repeater {
                model: chart.shown
                delegate: Column {
                    id: examBar
                    required property var modelData
                    objectName: "examBar"
                    width: Math.min(chart.textSize * 3, (plot.width - plot.spacing * 11) / 12)
                    Item {
                        width: 1
                        height: chart.plotHeight - bar.height
                    }
                    // The grade just above its bar.
                    Text {
                        width: parent.width
                        height: chart.textSize * 1.1
                        text: examBar.modelData.grade
                        color: Theme.text
                        font.family: Theme.crayon
                        font.pixelSize: chart.textSize * 0.9
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignBottom
                        Accessible.ignored: true
                    }
                    Rectangle {
                        id: bar
                        width: parent.width
                        height: Math.max(2, chart.plotHeight * examBar.modelData.percent / 100)
                        color: "#8fb8e8"
                    }
                    // The day under its bar where it fits; the summary says all.
                    Text {
                        width: parent.width
                        text: examBar.modelData.label
                        visible: implicitWidth <= width
                        color: Theme.text
                        font.family: Theme.crayon
                        font.pixelSize: chart.textSize * 0.6
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
    Text {
        width: chart.width
        visible: !chart.empty
        text: "Höhe: Anteil richtig · Zahl: Note"
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: chart.textSize * 0.8
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
}
