import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Korvalin

// The root and its page stack, with stand-in screens that record what the
// route table hands them.
TestCase {
    id: testCase
    name: "App"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: looseItem
        Item {
            readonly property var bloc: ExamUnitProvider.bloc
        }
    }

    function makeFrame(folder) {
        const frame = createTemporaryObject(frameComponent, testCase, {screenFolder: folder || fixtureScreens})
        verify(frame)
        frame.forceActiveFocus()
        return frame
    }

    function open(frame, name) {
        const page = frame.stack.openRoute(name, StackView.Immediate)
        compare(frame.stack.busy, false)
        return page
    }

    // A back key is handled while it is delivered: had it left the page, a
    // transition would be running and the depth changed by now.
    function keyChangesNothing(frame, key, modifiers) {
        const depth = frame.stack.depth
        const page = frame.stack.currentItem
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
        verify(!frame.stack.busy, "no page is leaving")
        compare(frame.stack.depth, depth)
        compare(frame.stack.currentItem, page)
    }

    function isErrorPage(page) {
        return page !== null && page.objectName === "errorPage"
    }

    function cleanup() {
        Layout.os = "linux"
    }

    function test_startsAtWelcome() {
        const frame = makeFrame()
        compare(frame.stack.depth, 1)
        compare(frame.stack.currentItem.objectName, "WelcomeScreen")
    }

    function test_routes_data() {
        return [
            {tag: "/", screen: "WelcomeScreen"},
            {tag: "/levelmenu", screen: "TrainingOrTestSelectionScreen"},
            {tag: "/level04", screen: "PuzzleOverview"},
            {tag: "/level01_overview", screen: "TrainingSublevelsScreen"},
            {tag: "/level02_overview", screen: "TrainingSublevelsScreen"},
            {tag: "/level03_overview", screen: "TrainingSublevelsScreen"},
            {tag: "/level01_01", screen: "TrainingUnitChoicechipScreen"},
            {tag: "/level03_04", screen: "TrainingUnitChoicechipScreen"},
        ]
    }
    function test_routes(data) {
        const frame = makeFrame()
        const page = open(frame, data.tag)
        compare(frame.stack.depth, 2)
        compare(frame.stack.currentItem, page)
        compare(page.objectName, data.screen)
    }

    function test_unitConfiguration() {
        const page = open(makeFrame(), "/level01_02")
        verify(probe.isGameModel(page.gameModel))
        compare(probe.taskAspects(page.gameModel), ["hebr_buchstabe", "lat_buchstabe"])
        compare(probe.answerAspects(page.gameModel), ["zahl"])
        compare(page.title, "Hebr. Buchstabe - Zahl")
        compare(page.color, Qt.color("#ffffffff"))

        const red = open(makeFrame(), "/level03_03")
        compare(red.color, Qt.color("#fff44336"))
        compare(probe.taskAspects(red.gameModel), ["symbolik_rot"])
        compare(probe.answerAspects(red.gameModel), ["hebr_buchstabe"])
    }

    function test_sublevelConfiguration() {
        const page = open(makeFrame(), "/level02_overview")
        compare(page.title, "Level 2")
        const models = probe.sublevels(page.sublevelModels)
        compare(models.length, 6)
        compare(models[0].title, "Hebr. Buchstabe - Schreibweise")
        compare(models[0].routeName, "/level02_01")
        compare(models[5].routeName, "/level02_06")
        compare(models[5].color, Qt.color("#99FFDD33"))
    }

    function test_puzzleOverviewConfiguration() {
        const page = open(makeFrame(), "/level04")
        compare(page.letters, "אבגדהוזחטיכלמנסעפצקרשתךםןףץ")
        compare(page.labels.length, 0)
    }

    function test_errorPage_data() {
        return [
            {tag: "capital letter", name: "/Level01_02"},
            {tag: "unknown", name: "/nope"},
            {tag: "without slash", name: "level01_02"},
            {tag: "trailing blank", name: "/level01_02 "},
            {tag: "empty", name: ""},
            {tag: "undefined", name: undefined},
            {tag: "null", name: null},
            {tag: "not a text", name: 42},
        ]
    }
    function test_errorPage(data) {
        const frame = makeFrame()
        const page = open(frame, data.name)
        verify(isErrorPage(page), "got " + (page ? page.objectName : page))
        compare(frame.stack.depth, 2)
        compare(findChild(page, "errorTitle").text, "Error")
        compare(findChild(page, "errorText").text, "ERROR")
    }

    function test_missingOrBrokenScreenOpensErrorPage() {
        const frame = makeFrame()
        verify(isErrorPage(frame.stack.openScreen("NoSuchScreen", {})))
        // Created without its required configuration: it cannot be made.
        verify(isErrorPage(frame.stack.openScreen("NeedsTitle", {})))
        const made = frame.stack.openScreen("NeedsTitle", {title: "x"})
        compare(made.objectName, "NeedsTitle")
    }

    function test_openingTwiceGivesIndependentScreens() {
        const frame = makeFrame()
        const first = open(frame, "/level01_02")
        const second = open(frame, "/level01_02")
        compare(frame.stack.depth, 3)
        verify(first !== second)
        compare(second.title, first.title)
        // Closing one leaves the other's configuration whole.
        frame.stack.pop()
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem, first)
        compare(probe.taskAspects(first.gameModel), ["hebr_buchstabe", "lat_buchstabe"])
        compare(probe.answerAspects(first.gameModel), ["zahl"])
    }

    function test_everyScreenGetsTheSameBloc() {
        const frame = makeFrame()
        verify(frame.bloc)
        const pages = [frame.stack.get(0), open(frame, "/level01_02"), open(frame, "/level02_overview"),
                       open(frame, "/level04"), open(frame, "/levelmenu"), open(frame, "/level03_01")]
        for (const page of pages)
            compare(page.bloc, frame.bloc, page.objectName)
        // Already while a screen is being made.
        compare(pages[1].blocAtStart, frame.bloc)

        // Another root holds its own; nothing outside a root has one.
        verify(makeFrame().bloc !== frame.bloc)
        compare(createTemporaryObject(looseItem, testCase).bloc, null)
    }

    function test_backKeysLeaveThePage_data() {
        return [
            {tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier},
            {tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier},
            {tag: "Back", key: Qt.Key_Back, modifiers: Qt.NoModifier},
        ]
    }
    function test_backKeysLeaveThePage(data) {
        const frame = makeFrame()
        const welcome = frame.stack.currentItem
        open(frame, "/level01_02")
        open(frame, "/nope")
        keyClick(data.key, data.modifiers)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.depth, 2)
        keyClick(data.key, data.modifiers)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.depth, 1)
        // The welcome page has no back button: the keys do nothing there.
        compare(frame.stack.currentItem, welcome)
        keyChangesNothing(frame, data.key, data.modifiers)
    }

    function test_plainLeftDoesNotLeave() {
        const frame = makeFrame()
        open(frame, "/level01_02")
        keyChangesNothing(frame, Qt.Key_Left)
    }

    function test_backKeysNeedAVisibleBackButton() {
        const frame = makeFrame()
        const page = open(frame, "/level01_02")
        page.backButton.visible = false
        keyChangesNothing(frame, Qt.Key_Escape)
        page.backButton.visible = true
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "depth", 1)
    }

    function test_backButtonClosesItsPage() {
        const frame = makeFrame()
        const page = open(frame, "/level01_02")
        mouseClick(page.backButton)
        tryCompare(frame.stack, "depth", 1)
        compare(frame.stack.currentItem.objectName, "WelcomeScreen")
    }

    // A notice about the record sits below the page: the back arrow and the
    // page's bottom line stay visible and pressable while it is shown.
    function test_recordNoticeLeavesThePageWhole() {
        const frame = makeFrame()
        const page = open(frame, "/level01_02")
        const banner = findChild(frame, "recordNotice")
        verify(!banner.visible)
        compare(frame.stack.height, frame.height)
        probe.raiseNotice(banner.notice, "Hinweis", "Datei – schreibgeschützt")
        tryCompare(banner, "visible", true)
        const bannerTop = banner.mapToItem(frame, 0, 0).y
        verify(frame.stack.height <= bannerTop, frame.stack.height + " > " + bannerTop)
        const back = page.backButton.mapToItem(frame, 0, page.backButton.height)
        verify(back.y <= bannerTop, back.y + " > " + bannerTop)
        mouseClick(page.backButton)
        tryCompare(frame.stack, "depth", 1)
        mouseClick(findChild(banner, "recordNoticeClose"))
        tryCompare(banner, "visible", false)
        compare(frame.stack.height, frame.height)
    }

    function test_errorPageAtTheBottomHasNoBackButton() {
        // No welcome screen among the stand-ins' folder: "/" itself fails.
        const frame = makeFrame(Qt.resolvedUrl("fixtures/"))
        verify(isErrorPage(frame.stack.currentItem))
        keyChangesNothing(frame, Qt.Key_Escape)
    }

    // The real screens: a route whose screen exists must open it with the
    // route's configuration; one whose screen is still missing opens the
    // error page. One route per screen: the units share theirs.
    function test_realScreens() {
        const folder = "qrc:/Korvalin/screens/"
        const frame = makeFrame(folder)
        const seen = {}
        for (const name of Routes.names()) {
            const route = Routes.page(name)
            if (seen[route.screen])
                continue
            seen[route.screen] = true
            const page = open(frame, name)
            verify(page, name)
            compare(isErrorPage(page), !Routes.screenExists(folder, route.screen), name + " -> " + route.screen)
            frame.stack.pop(null, StackView.Immediate)
        }
        compare(Object.keys(seen).length, 7)
        // A closed unit screen stops generating its exam list.
        tryVerify(() => probe.gamesGenerating() === 0, 5000, "generation stopped")
    }
}
