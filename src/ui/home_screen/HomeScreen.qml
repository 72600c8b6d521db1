import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The home tab: the greeting, the figures, featured organisations and upcoming events, from one
// `home` answer; pulling down (or F5) loads it anew.
Page {
    id: screen
    objectName: "homeScreen"
    title: App.t("home")
    padding: 0

    readonly property alias controller: controller

    // The window's page colour lies under the tabs.
    background: null

    header: TopBar {
        brand: true

        BellButton {}
    }

    HomeController {
        id: controller
    }

    ApiLoaderView {
        id: loaderView
        anchors.fill: parent
        loader: controller.loader
        content: Component {
            HomeBody {
                answer: controller.loader ? controller.loader.answer : ({})
            }
        }
    }

    PullToRefresh {
        anchors.horizontalCenter: parent.horizontalCenter
        flickable: loaderView.contentItem
        refreshing: controller.refreshing
        onRefresh: controller.refresh()
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: Tabs.current === 0 && Navigator.depth === 0
        onActivated: controller.refresh()
    }
}
