import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The one page stack. Pages are opened by route name (openRoute) or, for the
// children a screen opens itself, by screen name (openScreen); a screen whose
// file is missing or does not load opens the error page instead. Escape,
// Alt+Left and the Back key press the current page's back button, if it has
// one that can be pressed.
StackView {
    id: stack
    objectName: "routeStack"

    // Where the screens' feature folders are; tests point it at stand-ins.
    property url screenFolder: "qrc:/Korvalin/screens/"

    function openRoute(name, operation) {
        const route = Routes.page(name)
        if (route.error)
            return openError(operation)
        return openScreen(route.screen, route.properties, operation)
    }

    function openScreen(screen, properties, operation) {
        if (!Routes.screenExists(screenFolder, screen))
            return openError(operation)
        return openUrl(Routes.screenUrl(screenFolder, screen), properties, operation)
    }

    // Any QML file as a page (the snapshot tool opens widgets this way).
    function openUrl(url, properties, operation) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return openError(operation)
        }
        const page = push(component, properties || {}, operation === undefined ? StackView.PushTransition : operation)
        return page ? page : openError(operation)
    }

    // Compiles a screen in the background ahead of its first opening, so
    // that the press which opens it does not wait for that; kept, as the
    // compiled types live as long as a component refers to them. With
    // `rehearse`, it also builds one hidden instance and drops it: the first
    // build of a page's objects, its pictures and texts costs three times
    // what the next one does. Only for pages whose start has no effects.
    property var prepared: ({})
    function prepareScreen(screen, rehearse) {
        if (prepared[screen] || !Routes.screenExists(screenFolder, screen))
            return
        const component = Qt.createComponent(Routes.screenUrl(screenFolder, screen), Component.Asynchronous)
        prepared[screen] = component
        const build = function() {
            if (!rehearse || component.status !== Component.Ready)
                return
            // At once rather than incubated: an incubation that has not
            // ended by the press would be paid for by it.
            const object = component.createObject(stack, {visible: false, width: stack.width, height: stack.height})
            if (object)
                object.destroy()
        }
        if (component.status === Component.Loading)
            component.statusChanged.connect(build)
        else
            build()
    }

    function openError(operation) {
        return push(errorPage, {}, operation === undefined ? StackView.PushTransition : operation)
    }

    // The back button of the current page that a key may press: the first
    // one, depth first, that is visible and enabled.
    function currentBackButton() {
        const pending = currentItem ? [currentItem] : []
        while (pending.length > 0) {
            const item = pending.shift()
            if (!item.visible || !item.enabled)
                continue
            if (item.isBackButton === true)
                return item
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return null
    }

    Component {
        id: errorPage
        ErrorPage {}
    }

    focus: true
    Keys.onPressed: (event) => {
        const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
            || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
        if (!back || busy)
            return
        const button = currentBackButton()
        if (button) {
            button.activate()
            event.accepted = true
        }
    }
    // The keys reach the stack from whatever has focus on the current page;
    // a new page takes the focus so that they keep arriving.
    onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
}
