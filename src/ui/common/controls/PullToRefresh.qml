import QtQuick
import QtQuick.Controls.Material
import Zawadio

// Pull-to-refresh for a Flickable: dragging its content down past the top by `threshold` and
// letting go asks for a refresh. A round card follows the pull, with a spinner while
// `refreshing`. Place it beside the Flickable: `PullToRefresh { flickable: list; ... }`.
Item {
    id: pull
    objectName: "pullToRefresh"

    property Flickable flickable
    property bool refreshing: false
    property real threshold: 72
    signal refresh()

    readonly property real pulled: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0

    x: flickable ? flickable.x + (flickable.width - width) / 2 : 0
    y: flickable ? flickable.y + (refreshing ? 16 : Math.min(pulled, threshold) - height) : 0
    z: 10
    width: 40
    height: 40
    visible: refreshing || pulled > 0

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.card
        border.width: 1
        border.color: Theme.cardBorder
    }

    BusyIndicator {
        anchors.fill: parent
        anchors.margins: 4
        running: pull.refreshing
        visible: pull.refreshing
    }

    Icon {
        anchors.centerIn: parent
        visible: !pull.refreshing
        symbol: "refresh"
        size: 20
        color: Theme.primary
        opacity: Math.min(1, pull.pulled / pull.threshold)
        rotation: 270 * Math.min(1, pull.pulled / pull.threshold)
    }

    Connections {
        target: pull.flickable
        function onDraggingChanged() {
            if (!pull.flickable.dragging && pull.pulled >= pull.threshold && !pull.refreshing)
                pull.refresh()
        }
    }
}
