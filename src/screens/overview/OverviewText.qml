import QtQuick
import Korvalin

// A paragraph of the overview in "CoolCrayon".
Text {
    required property real textSize

    color: Theme.text
    font.family: Theme.crayon
    // Whole pixels, rounded: a compiled binding would cut the fraction off.
    font.pixelSize: Math.round(textSize)
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
