import QtQuick
import Korvalin

// The paragraph with two blue, underlined "hier", and under it a line with a
// third for the writing sheet. Tab reaches each of them; the one with the
// keyboard focus is set on white.
Text {
    id: links
    objectName: "documentLinks"

    required property TrainingLevelsOverviewState overview
    required property real textSize

    property int focusedLink: firstLink.activeFocus ? 0 : secondLink.activeFocus ? 1
                              : sheetLink.activeFocus ? 2 : -1

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function link(index, label) {
        const style = "color:#2196F3; text-decoration:underline;"
            + (links.focusedLink === index ? " background-color:#ffffff;" : "")
        return "<a href=\"" + index + "\"><span style=\"" + style + "\">" + escaped(label) + "</span></a>"
    }

    textFormat: Text.RichText
    text: "<div align=\"center\">" + escaped(overview.linkParagraph[0]) + link(0, overview.linkParagraph[1])
          + escaped(overview.linkParagraph[2]) + link(1, overview.linkParagraph[3])
          + escaped(overview.linkParagraph[4]) + "<br>" + escaped(overview.sheetLinkParagraph[0])
          + link(2, overview.sheetLinkParagraph[1]) + escaped(overview.sheetLinkParagraph[2]) + "</div>"
    color: Theme.text
    font.family: Theme.crayon
    font.pixelSize: Math.round(textSize)
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    onLinkActivated: (link) => overview.openDocumentLink(Number(link))
    Accessible.role: Accessible.StaticText
    Accessible.name: overview.linkParagraph.join("") + " " + overview.sheetLinkParagraph.join("")

    HoverHandler {
        cursorShape: links.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    DocumentLinkFocus {
        id: firstLink
        objectName: "guideLink"
        overview: links.overview
        link: 0
        description: "die Anleitung öffnen"
    }
    DocumentLinkFocus {
        id: secondLink
        objectName: "tableLink"
        overview: links.overview
        link: 1
        description: "die Gesamtübersicht öffnen"
    }
    DocumentLinkFocus {
        id: sheetLink
        objectName: "sheetLink"
        overview: links.overview
        link: 2
        description: "das Schreibblatt öffnen"
    }
}
