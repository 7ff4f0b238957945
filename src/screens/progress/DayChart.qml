import QtQuick
import Korvalin

// Answers per day over the last four weeks: a bar per day, the right answers
// in green below the wrong ones in red. A sentence instead when there were none.
Column {
    id: chart
    objectName: "dayChart"

    property var bars: []
    property int maxValue: 0
    property string caption
    property string summary
    property real textSize: 15

    readonly property bool empty: maxValue === 0
    readonly property real plotHeight: textSize * 6

    spacing: textSize * 0.3

    ChartCaption { text: chart.caption }
    ChartLine {
        objectName: "dayChartEmpty"
        visible: chart.empty
        text: chart.summary
    }
    Item {
        objectName: "dayChartPlot"
        visible: !chart.empty
        width: chart.width
        height: chart.plotHeight + chart.textSize * 1.2
        Accessible.role: Accessible.Chart
        Accessible.name: chart.caption
        Accessible.description: chart.summary

        // The day's most answers, at the top of the scale.
        Text {
            id: top
            text: chart.maxValue
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: chart.textSize * 0.7
            Accessible.ignored: true
        }
        Rectangle {
            x: top.width + 4
            y: chart.plotHeight
            width: parent.width - x
            height: 1
            color: "#99ffffff"
        }
        Row {
            id: plot
            x: top.width + 6
            width: parent.width - x
            height: chart.plotHeight
            spacing: width / chart.bars.length * 0.2
            Repeater {
                model: chart.bars
                delegate: Column {
                    required property var modelData
                    objectName: "dayBar"
                    width: plot.width / chart.bars.length * 0.8
                    height: plot.height
                    Item {
                        width: 1
                        height: plot.height - wrong.height - right.height
                    }
                    Rectangle {
                        id: wrong
                        objectName: "wrongPart"
                        width: parent.width
                        height: plot.height * parent.modelData.wrong / chart.maxValue
                        color: "#e0705f"
                    }
                    Rectangle {
                        id: right
                        objectName: "rightPart"
                        width: parent.width
                        height: plot.height * parent.modelData.right / chart.maxValue
                        color: "#6fcf8f"
                    }
                }
            }
        }
        Text {
            x: plot.x
            y: chart.plotHeight + 2
            text: chart.bars.length > 0 ? chart.bars[0].label : ""
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: chart.textSize * 0.7
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            y: chart.plotHeight + 2
            text: "heute"
            color: Theme.text
            font.family: Theme.crayon
            font.pixelSize: chart.textSize * 0.7
            Accessible.ignored: true
        }
    }
    ChartLine {
        visible: !chart.empty
        text: "Grün: richtig · Rot: falsch"
        font.pixelSize: chart.textSize * 0.8
        Accessible.ignored: true
    }

    component ChartCaption: Text {
        width: chart.width
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: chart.textSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component ChartLine: Text {
        width: chart.width
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: chart.textSize * 0.9
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
