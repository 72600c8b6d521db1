import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The body of a list screen after its `ListState`: the loading view, the failure with "Try
// again", the empty view (with an optional control below its text), or the screen's own view of
// the records, which stays made (with its scroll position) while another state shows. Pulling the
// records down, or pressing F5, asks for a refresh; so does pulling the failure or the empty view,
// unless the list refreshes only with records on screen.
//     ListStateView { shown: list.view; error: list.error; refreshing: list.refreshing
//                     emptyText: ...; emptySymbol: ...; flickable: rows
//                     onRetry: list.retry(); onRefresh: list.refresh()
//                     ListView { id: rows; anchors.fill: parent; ... } }
Item {
    id: view

    // A `ListState` value.
    property int shown: ListState.Loading
    property string error
    property string emptyText
    property string emptySymbol
    // Made below the empty view's text.
    property Component emptyAction
    // A refresh is being answered: the pull indicator spins.
    property bool refreshing: false
    // The records' view, pulled down to refresh.
    property Flickable flickable
    // False: the failure and the empty view are not pulled, and F5 does nothing without records.
    property bool refreshWithoutRecords: true
    // F5 refreshes only while this holds (the screen is the one shown, nothing lies over it).
    property bool refreshKeyEnabled: enabled
    // The screen's view of the records.
    default property alias records: recordsHolder.data

    readonly property bool showsRecords: shown === ListState.Records

    signal retry()
    signal refresh()

    LoadingView {
        anchors.fill: parent
        visible: view.shown === ListState.Loading
    }

    PulledPane {
        visible: view.shown === ListState.Error
        pullable: view.refreshWithoutRecords
        refreshing: view.refreshing
        onRefresh: view.refresh()

        ErrorView {
            objectName: "errorView"
            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            message: view.error
            onRetry: view.retry()
        }
    }

    PulledPane {
        visible: view.shown === ListState.Empty
        pullable: view.refreshWithoutRecords
        refreshing: view.refreshing
        onRefresh: view.refresh()

        EmptyView {
            objectName: "emptyView"
            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            text: view.emptyText
            symbol: view.emptySymbol

            Loader {
                sourceComponent: view.emptyAction
            }
        }
    }

    Item {
        id: recordsHolder
        anchors.fill: parent
        visible: view.showsRecords

        PullToRefresh {
            flickable: view.flickable
            refreshing: view.refreshing
            onRefresh: view.refresh()
        }
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: view.refreshKeyEnabled && (view.showsRecords || view.refreshWithoutRecords)
        onActivated: view.refresh()
    }

    // A state's view that fills the body and, when pullable, can be pulled down to refresh.
    component PulledPane: Item {
        id: pulled

        property bool pullable
        property bool refreshing
        default property alias content: holder.data

        signal refresh()

        anchors.fill: parent

        Flickable {
            id: pane
            anchors.fill: parent
            interactive: pulled.pullable
            contentHeight: height + 1

            Item {
                id: holder
                width: pane.width
                height: pane.height
            }
        }
        PullToRefresh {
            flickable: pane
            refreshing: pulled.refreshing
            onRefresh: pulled.refresh()
        }
    }
}
