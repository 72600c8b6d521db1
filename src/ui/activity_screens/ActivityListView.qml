import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The body of an activity screen: loading, the failure with "Try again", the empty view (with an
// optional button), or the rows at most 760 wide in the middle. A list with rows is refreshed by
// pulling it down or with F5; the empty view is not: the service's answer is the whole list.
//     ActivityListView { list: controller; emptyText: ...; emptySymbol: ...
//                        delegate: SomeTile { required property var record; x: view.rowX;
//                                             width: view.rowWidth; ... } }
ListStateView {
    id: view

    property ActivityList list
    property Component delegate
    // Rows above the list's items (a summary card), scrolling with them.
    property Component header
    property real spacing: 10
    readonly property alias listView: listView
    readonly property real rowWidth: Math.min(width, 760) - 32
    readonly property real rowX: (width - rowWidth) / 2

    shown: list ? list.view : ListState.Loading
    error: list ? list.loader.error : ""
    refreshing: list !== null && list.loader.refreshing
    flickable: listView
    refreshWithoutRecords: false
    onRetry: list.loader.retry()
    onRefresh: list.loader.refresh()

    ListView {
        id: listView
        objectName: "activityList"
        anchors.fill: parent
        clip: true
        spacing: view.spacing
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: view.showsRecords ? view.list.records : null
        delegate: view.delegate
        header: Item {
            width: listView.width
            height: headerLoader.item ? headerLoader.item.height + 16 + view.spacing : 12

            Loader {
                id: headerLoader
                x: view.rowX
                y: 16
                width: view.rowWidth
                sourceComponent: view.header
            }
        }
        footer: Item {
            width: listView.width
            height: 16
        }
        ScrollBar.vertical: ScrollBar {}
        FocusInSight {
            flickable: listView
        }
        // A row reached with Tab scrolls into sight.
        function reveal(index) {
            positionViewAtIndex(index, ListView.Contain)
        }
    }
}
