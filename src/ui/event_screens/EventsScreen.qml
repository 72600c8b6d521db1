import QtQuick
import QtQuick.Controls
import Zawadio

// The events tab: upcoming and past events.
Page {
    objectName: "eventsScreen"
    title: App.t("events")
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("events")

        BellButton {}
    }
}
