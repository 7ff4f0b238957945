import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Korvalin

// The shared look: buttons, back button, loading view, layout mode, fonts,
// asset URLs.
TestCase {
    id: testCase
    name: "Widgets"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: twoButtons
        Column {
            property alias first: first
            property alias second: second
            property int firstClicks: 0
            CourseButton { id: first; text: "Weiter"; fillColor: "#99CFD8DC"; onClicked: parent.firstClicks++ }
            CourseButton { id: second; text: "Zurück zur Übersicht" }
        }
    }
    Component {
        id: stackWithBackButton
        StackView {
            anchors.fill: parent
            property alias page: page
            initialItem: Item {}
            Item {
                id: page
                property alias backButton: back
                BackButton { id: back }
            }
            Component.onCompleted: push(page, {}, StackView.Immediate)
        }
    }
    Component {
        id: loading
        LoadingView { anchors.fill: parent }
    }
    Component {
        id: text
        Text { text: "Weiter א" }
    }

    function cleanup() {
        Layout.os = "linux"
    }

    function test_courseButtonKeys_data() {
        return [
            {tag: "Space", key: Qt.Key_Space},
            {tag: "Return", key: Qt.Key_Return},
            {tag: "Enter", key: Qt.Key_Enter},
        ]
    }
    function test_courseButtonKeys(data) {
        const column = createTemporaryObject(twoButtons, testCase)
        column.first.forceActiveFocus()
        keyClick(data.key)
        compare(column.firstClicks, 1)
        mouseClick(column.first)
        compare(column.firstClicks, 2)
    }

    function test_courseButtonLook() {
        const column = createTemporaryObject(twoButtons, testCase)
        const button = column.first
        compare(button.Accessible.role, Accessible.Button)
        compare(button.Accessible.name, "Weiter")
        compare(button.background.radius, 30)
        compare(button.background.border.color, Qt.color("white"))
        compare(button.background.color, Qt.color("#99CFD8DC"))
        compare(button.contentItem.font.family, "CoolCrayon")
        compare(button.contentItem.color, Qt.color("white"))
        // Tab goes from one button to the next.
        button.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(column.second.activeFocus)
    }

    function test_backButtonSize_data() {
        return [
            {tag: "linux", os: "linux", desktop: true},
            {tag: "windows", os: "windows", desktop: true},
            {tag: "macos", os: "macos", desktop: false},
            {tag: "android", os: "android", desktop: false},
            {tag: "ios", os: "ios", desktop: false},
        ]
    }
    function test_backButtonSize(data) {
        Layout.os = data.os
        compare(Layout.desktop, data.desktop)
        compare(Layout.mobile, !data.desktop)
        const stack = createTemporaryObject(stackWithBackButton, testCase)
        const back = stack.page.backButton
        const bottomGap = stack.page.height - (back.y + back.height)
        compare(back.x, 16)
        if (data.desktop) {
            compare(back.arrowSize, testCase.Window.height * 0.045)
            compare(back.width, 56)
            compare(bottomGap, 0)
        } else {
            compare(back.arrowSize, 18)
            compare(back.width, 40)
            compare(bottomGap, 16)
        }
        compare(back.width, back.height)
        compare(back.background.color, Qt.color("transparent"))
        compare(back.Accessible.role, Accessible.Button)
        compare(back.Accessible.name, "Zurück")
    }

    function test_layoutFollowsTheSystemKind() {
        Layout.os = "android"
        const stack = createTemporaryObject(stackWithBackButton, testCase)
        const back = stack.page.backButton
        compare(back.width, 40)
        Layout.os = "linux"
        compare(back.width, 56)
        Layout.os = "no-such-system"
        compare(Layout.os, "linux")
    }

    function test_backButtonKeysClosePage_data() {
        return [
            {tag: "Space", key: Qt.Key_Space},
            {tag: "Return", key: Qt.Key_Return},
        ]
    }
    function test_backButtonKeysClosePage(data) {
        const stack = createTemporaryObject(stackWithBackButton, testCase)
        compare(stack.depth, 2)
        stack.page.backButton.forceActiveFocus()
        keyClick(data.key)
        tryCompare(stack, "depth", 1)
    }

    function test_backButtonLeavesCoveredPagesAlone() {
        const stack = createTemporaryObject(stackWithBackButton, testCase)
        stack.push(Qt.createQmlObject("import QtQuick; Item {}", stack), {}, StackView.Immediate)
        stack.page.backButton.activate()
        compare(stack.depth, 3)
    }

    function test_loadingView() {
        const view = createTemporaryObject(loading, testCase)
        const indicator = findChild(view, "loadingIndicator")
        compare(view.objectName, "loadingContainer")
        compare(indicator.lineWidth, 4)
        compare(indicator.Accessible.name, "Wird geladen")
        const centre = indicator.mapToItem(view, indicator.width / 2, indicator.height / 2)
        compare(centre.x, view.width / 2)
        compare(centre.y, view.height / 2)
        const board = view.children[0]
        compare(board.fillMode, Image.PreserveAspectCrop)
        compare(board.width, view.width)
        compare(board.height, view.height)
        tryCompare(board, "status", Image.Ready)
    }

    function test_fonts_data() {
        return [
            {tag: "CoolCrayon", family: "CoolCrayon", file: "Comic Neue"},
            {tag: "Ezra", family: "Ezra", file: "Ezra SIL"},
        ]
    }
    function test_fonts(data) {
        const label = createTemporaryObject(text, testCase, {"font.family": data.family})
        compare(label.font.family, data.family)
        verify(label.fontInfo.family.startsWith(data.file), label.fontInfo.family)
    }

    function test_assetUrls() {
        const url = Assets.url("pics/background/blackboard1.jpg").toString()
        verify(url.startsWith("file:///"), url)
        verify(url.endsWith("/data/korvalin/assets/pics/background/blackboard1.jpg"), url)
        // Playing Windows, the folder has backslashes; the URL must not.
        Layout.os = "windows"
        compare(Assets.url("pics/background/blackboard1.jpg").toString(), url)
    }
}
