import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The four tabs. All four screens are made at once and live as long as the shell; only the
// selected one is visible. A wide window has the navigation rail, a narrow one the bottom bar.
Item {
    id: shell
    objectName: "shell"

    readonly property bool wide: Format.isWide(width)
    // Room the bottom bar takes from the page, for things that float above it.
    readonly property real bottomInset: wide ? 0 : bottomBar.height
    readonly property var tabs: [
        { icon: "home", label: App.t("home") },
        { icon: "volunteer", label: App.t("organisations_short") },
        { icon: "calendar", label: App.t("events") },
        { icon: "person", label: App.t("account") }
    ]
    readonly property alias tabScreens: tabStack
    // Home, the directory and the events have their first answers (or errors) to show.
    readonly property bool loaded: homeTab.controller.loader !== null
                                   && homeTab.controller.loader.status !== ApiLoader.Loading
                                   && orgsTab.directory.view !== ListState.Loading
                                   && eventsTab.controller.view !== ListState.Loading

    // Puts the keyboard on the current tab's destination, in the rail or the bottom bar: where
    // the user is. False when there is none to take it.
    function focusCurrentTab(reason) {
        const navigation = wide ? rail.item : bottomBar.item
        const current = navigation ? navigation.destination(Tabs.current) : null
        if (!current || !current.visible)
            return false
        current.forceActiveFocus(reason)
        return true
    }

    // Only the navigation the width calls for is made; the other is made when the window
    // crosses the line.
    Loader {
        id: rail
        active: shell.wide
        visible: active
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        sourceComponent: NavRail {
            tabs: shell.tabs
            currentIndex: Tabs.current
            onChosen: (index) => Tabs.current = index
        }
    }

    Rectangle {
        id: divider
        visible: shell.wide
        anchors.left: rail.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.cardBorder
    }

    StackLayout {
        id: tabStack
        anchors.left: parent.left
        anchors.leftMargin: shell.wide ? rail.width + divider.width : 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: shell.wide ? 0 : bottomBar.height
        currentIndex: Tabs.current

        HomeScreen {
            id: homeTab
        }
        OrgsScreen {
            id: orgsTab
        }
        EventsScreen {
            id: eventsTab
        }
        AccountScreen {}
    }

    Loader {
        id: bottomBar
        active: !shell.wide
        visible: active
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: BottomNavBar {
            tabs: shell.tabs
            currentIndex: Tabs.current
            onChosen: (index) => Tabs.current = index
        }
    }
}
