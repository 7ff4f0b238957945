import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// "Vokalzeichen": the vowel signs, the Dagesch and the dots of Schin and
// Sin, each on a syllable with what it says. Everything comes from
// VowelSignsState; this file lists the page's parts.
ScrollingPage {
    id: page
    objectName: "VowelSignsScreen"
    viewName: "vowelSignsView"
    title: "Vokalzeichen"

    VowelSignsState {
        id: vowels
    }

    Text {
        width: parent.width
        text: vowels.introduction
        color: Theme.text
        font.pixelSize: page.textSize
        wrapMode: Text.WordWrap
    }

    Repeater {
        model: vowels.signs
        VowelSignRow {
            required property var modelData
            objectName: "vowelSign"
            width: page.contentWidth
            sign: modelData
            textSize: page.textSize
        }
    }
}
