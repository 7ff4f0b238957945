import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The root of the pages: the provider of the one ExamUnitBloc around the page
// stack, which starts at "/".
ExamUnitProvider {
    id: frame

    readonly property alias stack: routeStack
    property alias screenFolder: routeStack.screenFolder
    // The first page opens today's round of the card box over itself.
    property bool todayRound: false

    // The pages end above a notice, so it never hides a page's controls.
    RouteStack {
        id: routeStack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: notice.visible ? notice.top : parent.bottom
        anchors.bottomMargin: notice.visible ? notice.anchors.margins : 0
        Component.onCompleted: {
            const first = openRoute("/", StackView.Immediate)
            if (frame.todayRound && typeof first.openToday === "function")
                first.openToday()
        }
    }

    RecordNoticeBanner {
        id: notice
        notice: RecordNotice {}
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
    }
}
