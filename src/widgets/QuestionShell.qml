import QtQuick
import QtQuick.Controls.Basic
import Korvalin

// The frame of a page that asks one question at a time and then shows its
// end (a result, a summary, or why nothing can be asked): how it closes,
// where the keyboard focus goes when its view changes, and the size of what
// it shows instead of questions. The page adds its views and its state.
FocusScope {
    id: shell

    readonly property bool desktop: Layout.desktop
    readonly property real h: height
    // Whether the page's end is shown; the focus then goes to its first button.
    property bool ended: false
    // Whether the learner answers with the keys: the end's button then shows
    // its focus frame.
    property bool keyboardUser: false
    // The width of a message or an end page, centred on the page.
    readonly property real messageWidth: Math.min(width - 40, desktop ? h * 1.2 : 600)

    // Asks the page to put the focus on its end, with the reason to give.
    signal endFocusWanted(int reason)

    Accessible.role: Accessible.Pane
    // The state's change may reach the page before `ended` follows it.
    onEndedChanged: if (ended) followFocus()

    function close() {
        const stack = shell.StackView.view
        if (stack && stack.currentItem === shell)
            stack.pop()
    }

    // Called when the view changes; the question page moves the focus among
    // its own chips itself.
    function followFocus() {
        if (shell.StackView.view && shell.StackView.status !== StackView.Active)
            return
        if (!shell.activeFocus)
            shell.forceActiveFocus()
        if (shell.ended)
            shell.endFocusWanted(shell.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
}
