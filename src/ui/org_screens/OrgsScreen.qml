import QtQuick
import QtQuick.Controls
import Zawadio

// The organisations tab: the directory of charities and groups.
Page {
    objectName: "orgsScreen"
    title: App.t("organisations_short")
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("organisations_short")

        BellButton {}
    }
}
