import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The body of an activity screen: loading, the failure with "Try again", the empty view (with an
// optional button), or the rows at most 760 wide in the middle. A list with rows is loaded again
// by pulling it down or with F5; the empty view is not.
//     ActivityListView { list: controller; emptyText: ...; emptySymbol: ...
//                        delegate: SomeTile { required property var record; x: view.rowX;
//                                             width: view.rowWidth; ... } }
Item {
    id: view

    property ActivityList list
    property Component delegate
    // Rows above the list's items (a summary card), scrolling with them.
    property Component header
    property string emptyText
    property string emptySymbol
    property Component emptyButton
    property real spacing: 10
    readonly property alias listView: listView
    readonly property real rowWidth: Math.min(width, 760) - 32
    readonly property real rowX: (width - rowWidth) / 2

    readonly property int shown: list ? list.view : ListState.Loading
    readonly property bool showsRows: shown === ListState.Records

    LoadingView {
        anchors.fill: parent
        visible: view.shown === ListState.Loading
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: view.shown === ListState.Error
        message: view.list ? view.list.loader.error : ""
        onRetry: view.list.loader.retry()
    }

    EmptyView {
        objectName: "emptyView"
        anchors.fill: parent
        visible: view.shown === ListState.Empty
        text: view.emptyText
        symbol: view.emptySymbol

        Loader {
            sourceComponent: view.emptyButton
        }
    }

    ListView {
        id: listView
        objectName: "activityList"
        anchors.fill: parent
        visible: view.showsRows
        clip: true
        spacing: view.spacing
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: view.showsRows ? view.list.records : null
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

    PullToRefresh {
        flickable: listView
        refreshing: view.list !== null && view.list.loader.reloading
        onRefresh: view.list.loader.reload()
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: view.enabled && view.showsRows
        onActivated: view.list.loader.reload()
    }
}
