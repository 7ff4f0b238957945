import QtQuick
import Korvalin

// The top of the start page: the title and the two paragraphs.
Column {
    id: intro

    required property WelcomeScreenState welcome
    // The page height up to 750; desktop sizes are fractions of it.
    required property real hc
    // Texts keep this clear of the window's sides.
    required property real textMargin

    readonly property bool desktop: Layout.desktop

    Item { width: 1; height: intro.desktop ? 0.01 * intro.hc : 8 }
    Text {
        objectName: "welcomeTitle"
        x: intro.textMargin
        width: parent.width - 2 * intro.textMargin
        text: intro.welcome.title
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: intro.desktop ? 0.08 * intro.hc : 34
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item { width: 1; height: intro.desktop ? 0.015 * intro.hc : 6 }
    Text {
        objectName: "welcomeFirstParagraph"
        x: intro.textMargin
        width: parent.width - 2 * intro.textMargin
        text: intro.welcome.firstParagraph
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: intro.desktop ? 0.04 * intro.hc : 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: intro.desktop ? 0.025 * intro.hc : 10 }
    Text {
        objectName: "welcomeSecondParagraph"
        x: intro.textMargin
        width: parent.width - 2 * intro.textMargin
        text: intro.welcome.secondParagraph
        color: Theme.text
        font.family: Theme.crayon
        font.pixelSize: intro.desktop ? 0.04 * intro.hc : 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
