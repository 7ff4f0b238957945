import QtQuick
import QtQuick.Window
import Korvalin

// The 13 items of the text area: title, paragraphs, level table, octave
// picture, document links and the closing line with its smiley.
Column {
    id: area

    required property TrainingLevelsOverviewState overview
    // The page height up to 850, the page and window widths.
    required property real hc
    required property real pageWidth
    required property real windowWidth
    required property bool landscape
    required property real textSize
    required property real textMargin

    readonly property bool desktop: Layout.desktop

    Item { width: 1; height: area.desktop ? 0.01 * area.hc : 8 }
    OverviewText {
        objectName: "overviewTitle"
        width: area.width
        textSize: area.textSize
        text: area.overview.title
        // Whole pixels, rounded: a compiled binding would cut the fraction off.
        font.pixelSize: Math.round(area.desktop ? 0.07 * area.hc : 34)
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
    }
    Item { width: 1; height: area.desktop ? 0.01 * area.hc : 6 }
    OverviewText {
        objectName: "overviewFirstParagraph"
        x: area.textMargin
        width: area.width - 2 * area.textMargin
        textSize: area.textSize
        text: area.overview.firstParagraph
        horizontalAlignment: Text.AlignHCenter
    }
    Item { width: 1; height: area.desktop ? 0.025 * area.hc : 10 }
    LevelTable {
        anchors.horizontalCenter: parent.horizontalCenter
        overview: area.overview
        hc: area.hc
        pageWidth: area.pageWidth
        landscape: area.landscape
        textSize: area.textSize
    }
    Item { width: 1; height: area.desktop ? 0.025 * area.hc : 15 }
    OverviewText {
        objectName: "overviewSecondParagraph"
        x: area.textMargin
        width: area.width - 2 * area.textMargin
        textSize: area.textSize
        text: area.overview.secondParagraph
        horizontalAlignment: Text.AlignHCenter
    }
    Image {
        objectName: "octavePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        source: Assets.url("pics/Oktavenuebersicht.jpg")
        width: area.desktop ? 0.9 * area.hc : area.windowWidth * (area.landscape ? 0.7 : 0.9)
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        fillMode: Image.Stretch
        // Decoded at the width shown (in steps, so a resize rarely decodes
        // again): its full 1600 took a fifth of the page's opening, every time.
        sourceSize.width: Math.ceil(Math.max(1, width) * Screen.devicePixelRatio / 128) * 128
        smooth: true
        mipmap: true
        Accessible.role: Accessible.Graphic
        Accessible.name: "Übersicht der drei Oktaven"
    }
    Item { width: 1; height: area.desktop ? 0.0025 * area.hc : 10 }
    DocumentLinks {
        x: area.textMargin
        width: area.width - 2 * area.textMargin
        overview: area.overview
        textSize: area.textSize
    }
    Item { width: 1; height: area.desktop ? 0.0025 * area.hc : 10 }
    Row {
        objectName: "readyRow"
        anchors.horizontalCenter: parent.horizontalCenter
        OverviewText {
            objectName: "readyText"
            anchors.verticalCenter: parent.verticalCenter
            textSize: area.textSize
            text: area.overview.readyText
            wrapMode: Text.NoWrap
        }
        Item { height: 1; width: area.desktop ? 0.015 * area.hc : 6 }
        Image {
            objectName: "readySmiley"
            anchors.verticalCenter: parent.verticalCenter
            source: Assets.url("pics/smiley-weiß.png")
            width: area.desktop ? 0.0875 * area.hc : 35
            height: width
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
            mipmap: true
            Accessible.ignored: true
        }
    }
}
