import QtQuick
import QtQuick.Controls
import Zawadio

// The home tab: the greeting, the figures, featured organisations and upcoming events.
Page {
    objectName: "homeScreen"
    title: App.t("home")
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        brand: true

        BellButton {}
    }
}
