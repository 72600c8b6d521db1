import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The user's notifications, newest as the service lists them. Opening the list marks them all
// read on the service; the rows keep the look they arrived with until the list loads again.
Page {
    id: page
    objectName: "notificationsScreen"
    title: App.t("notifications")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("notifications")
        backButton: true
    }

    NotificationsController {
        id: controller
    }

    ActivityListView {
        id: body
        anchors.fill: parent
        list: controller
        spacing: 0
        emptyText: App.t("no_notifications")
        emptySymbol: "bell"
        delegate: NotificationRow {
            required property notification record
            required property int index
            x: body.rowX
            width: body.rowWidth
            notification: record
            divider: index > 0
            onClicked: NotificationRecord.open(record)
            onActiveFocusChanged: if (activeFocus) body.listView.reveal(index)
        }
    }
}
