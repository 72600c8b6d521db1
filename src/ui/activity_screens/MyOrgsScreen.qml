import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The charities and groups the user belongs to. The list loads again when an organisation's
// page opened from it closes, so one the user left there is gone.
Page {
    id: page
    objectName: "myOrgsScreen"
    title: App.t("my_organisations")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("my_organisations")
        backButton: true
    }

    MyOrgsController {
        id: controller
    }

    ActivityListView {
        id: body
        anchors.fill: parent
        list: controller
        emptyText: App.t("no_memberships")
        emptySymbol: "groups"
        delegate: OrgTile {
            required property orgSummary record
            required property int index
            objectName: "listedOrg"
            x: body.rowX
            width: body.rowWidth
            org: record
            onClicked: controller.open(record)
            onActiveFocusChanged: if (activeFocus) body.listView.reveal(index)
        }
    }
}
