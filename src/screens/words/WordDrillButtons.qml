import QtQuick
import Korvalin

// "Lesen", "Hören", "Lautieren": the drills over the words of one lesson, or
// of every lesson reached (lesson 0).
Row {
    id: row

    required property var drills
    required property int lesson
    required property real textSize

    signal drill(string kind, int lesson)

    spacing: textSize * 0.6

    Repeater {
        model: row.drills
        CourseButton {
            required property var modelData
            objectName: "drill_" + modelData.kind + "_" + row.lesson
            text: modelData.name
            fontSize: row.textSize
            Accessible.name: row.lesson > 0 ? modelData.name + " üben, Lektion " + row.lesson
                                            : modelData.name + " üben"
            onClicked: row.drill(modelData.kind, row.lesson)
        }
    }
}
