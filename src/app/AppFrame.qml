import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The root of the pages: the provider of the one ExamUnitBloc around the page
// stack, which starts at "/".
ExamUnitProvider {
    id: frame

    readonly property alias stack: routeStack
    property alias screenFolder: routeStack.screenFolder

    RouteStack {
        id: routeStack
        anchors.fill: parent
        Component.onCompleted: openRoute("/", StackView.Immediate)
    }

    RecordNoticeBanner {
        notice: RecordNotice {}
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        z: 1
    }
}
