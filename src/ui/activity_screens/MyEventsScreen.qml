import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The events the user registered for.
Page {
    id: page
    objectName: "myEventsScreen"
    title: App.t("my_events")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("my_events")
        backButton: true
    }

    MyEventsController {
        id: controller
    }

    ActivityListView {
        id: body
        anchors.fill: parent
        list: controller
        emptyText: App.t("no_my_events")
        emptySymbol: "event_busy"
        delegate: EventTile {
            required property eventSummary record
            required property int index
            objectName: "listedEvent"
            x: body.rowX
            width: body.rowWidth
            event: record
            marksPast: true
            onClicked: controller.open(record)
            onActiveFocusChanged: if (activeFocus) body.listView.reveal(index)
        }
    }
}
