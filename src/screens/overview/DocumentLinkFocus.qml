import QtQuick
import Korvalin

// The keyboard's stop on one "hier" of the document links.
Item {
    id: stop

    required property TrainingLevelsOverviewState overview
    required property int link
    required property string description

    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: "hier: " + description
    Accessible.onPressAction: overview.openDocumentLink(link)
    Keys.onReturnPressed: overview.openDocumentLink(link)
    Keys.onEnterPressed: overview.openDocumentLink(link)
    Keys.onSpacePressed: overview.openDocumentLink(link)

    KeepInView { item: stop.parent; active: stop.activeFocus }
}
