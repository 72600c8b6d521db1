import QtQuick
import QtQuick.Controls
import Zawadio

// The account tab: the profile or the sign-in invitation, and the settings.
Page {
    objectName: "accountScreen"
    title: App.t("account")
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("account")

        BellButton {}
    }
}
