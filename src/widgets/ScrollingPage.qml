import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// A long page of panels (Optionen, Mein Lernstand): the board, a centred
// column under the page's title that scrolls above the back button and
// keeps the control with the keyboard focus in view, and the loading view
// until the page has read what it shows.
FocusScope {
    id: page

    property string title
    property bool loading: false
    // The scrolling view's objectName, for tests and the snapshot tool.
    property alias viewName: scroller.objectName
    default property alias content: content.data

    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    readonly property real textSize: desktop ? h * 0.03 : 15
    readonly property real headingSize: desktop ? h * 0.042 : 19
    readonly property real gap: desktop ? h * 0.02 : 12
    // Two columns where the page is wide enough, one otherwise.
    readonly property bool twoColumns: desktop ? width > h * 1.3 : width > 700
    readonly property real contentWidth: content.width

    // Keeps a control that takes the keyboard focus in view.
    function ensureVisible(item) {
        scroller.ensureVisible(item)
    }

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Background {
        anchors.fill: parent
    }

    LoadingView {
        anchors.fill: parent
        visible: page.loading
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        // The page ends above the back button instead of running beneath it.
        anchors.bottomMargin: back.height + back.anchors.bottomMargin
        clip: true
        visible: !page.loading
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        function ensureVisible(item) {
            const y = item.mapToItem(column, 0, 0).y
            if (y < contentY)
                contentY = Math.max(0, y - 12)
            else if (y + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, y + item.height - height + 12)
        }

        Column {
            id: column
            x: (parent.width - width) / 2
            width: Math.min(scroller.width - (page.desktop ? page.h * 0.08 : 24), page.desktop ? page.h * 2.0 : 900)
            spacing: page.gap
            topPadding: page.desktop ? page.h * 0.03 : 14
            bottomPadding: page.desktop ? page.h * 0.03 : 12

            Text {
                objectName: "pageTitle"
                width: parent.width
                text: page.title
                color: Theme.text
                font.family: Theme.crayon
                font.pixelSize: page.desktop ? page.h * 0.06 : 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Column {
                id: content
                width: parent.width
                spacing: page.gap
            }
        }
    }

    BackButton {
        id: back
        objectName: "backButton"
    }
}
