import QtQuick
import QtQuick.Controls
import Zawadio

// The pull-to-refresh indicator of a scrolling list. Pulling the list down past its top by
// `threshold` and letting go asks for a refresh; the spinner then shows while `refreshing`:
//     PullToRefresh { flickable: list; refreshing: controller.refreshing; onRefresh: ... }
// Place it over the list (same parent, or anchored to it). Give the list
// `flickableDirection: Flickable.VerticalFlick` so a short list can be pulled too.
Item {
    id: pull
    objectName: "pullToRefresh"

    property Flickable flickable: null
    property bool refreshing: false
    readonly property real threshold: 72
    // How far the list is pulled down past its top.
    readonly property real pulled: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0

    signal refresh()

    height: 44
    width: 44
    z: 10
    visible: refreshing || pulled > 0
    y: refreshing ? 12 : Math.min(pulled, threshold) - height + 8

    Connections {
        target: pull.flickable
        function onDragEnded() {
            if (pull.pulled >= pull.threshold && !pull.refreshing)
                pull.refresh()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.card
        border.width: 1
        border.color: Theme.cardBorder

        BusyIndicator {
            anchors.centerIn: parent
            width: 34
            height: 34
            visible: pull.refreshing
            running: pull.refreshing
        }

        Icon {
            anchors.centerIn: parent
            visible: !pull.refreshing
            symbol: "refresh"
            size: 22
            color: Theme.primary
            opacity: Math.min(1, pull.pulled / pull.threshold)
            rotation: 270 * Math.min(1, pull.pulled / pull.threshold)
        }
    }
}
