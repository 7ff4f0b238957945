import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Korvalin

// The hub of the course: what the four levels ask, the octave picture, the
// two course documents and the level buttons. On Android it waits for the
// documents to be copied before it shows anything but the loading view.
FocusScope {
    id: page
    objectName: "TrainingLevelsOverview"

    readonly property bool desktop: Layout.desktop
    // Texts and the table stop growing at 850, the level buttons at 700.
    readonly property real hc: Math.min(height, 850)
    readonly property real hb: Math.min(height, 700)
    readonly property real windowWidth: Window.width
    readonly property bool landscape: Window.width > Window.height
    readonly property alias overview: overview
    readonly property real textSize: desktop ? 0.03 * hc : 16
    // Texts keep clear of the window sides, on phones too.
    readonly property real textMargin: desktop ? 0.05 * hc : 12

    function openLevel(routeName) {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && !stack.busy)
            stack.openRoute(routeName)
    }

    TrainingLevelsOverviewState {
        id: overview
    }

    LoadingView {
        anchors.fill: parent
        visible: overview.showsLoadingView
    }

    Item {
        id: content
        objectName: "overviewContent"
        anchors.fill: parent
        visible: !overview.showsLoadingView

        Background {
            anchors.fill: parent
        }

        // Only the arrangement of the present layout mode is built.
        Loader {
            objectName: "overviewArrangement"
            anchors.fill: parent
            sourceComponent: page.desktop ? desktopArrangement : mobileArrangement
        }
        Component {
            id: desktopArrangement
            OverviewDesktopArrangement {
                overview: page.overview
                hc: page.hc
                hb: page.hb
                windowWidth: page.windowWidth
                landscape: page.landscape
                textSize: page.textSize
                textMargin: page.textMargin
                onLevelChosen: (routeName) => page.openLevel(routeName)
            }
        }
        Component {
            id: mobileArrangement
            OverviewMobileArrangement {
                overview: page.overview
                hc: page.hc
                hb: page.hb
                windowWidth: page.windowWidth
                landscape: page.landscape
                textSize: page.textSize
                textMargin: page.textMargin
                onLevelChosen: (routeName) => page.openLevel(routeName)
            }
        }

        CopyNotice {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 72
            z: 5
            text: overview.copyNotice
            hc: page.hc
        }

        BackButton {
            objectName: "overviewBackButton"
            visible: !overview.showsLoadingView
        }
    }

    OpenResultDialog {
        documents: overview.documents
    }
}
