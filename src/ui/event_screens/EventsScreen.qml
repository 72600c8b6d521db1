import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The events tab: upcoming or past events, a search field and the list, a page at a time.
// It keeps its list, segment, search and scroll position while other tabs are shown.
Page {
    id: screen
    objectName: "eventsScreen"
    title: App.t("events")
    padding: 0

    readonly property alias controller: controller
    // What the loader below made, untyped so its functions can be called.
    readonly property var tabContent: content.item

    // The window's page colour lies under the tabs.
    background: null

    // Made once the tab is first shown, like its content.
    header: TabContent {
        sourceComponent: Component {
            TopBar {
                title: App.t("events")

                BellButton {}
            }
        }
    }

    EventDirectory {
        id: controller
    }

    TabContent {
        id: content
        anchors.fill: parent
        sourceComponent: Component {
            Readable {
                anchors.fill: parent

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 12

                    RowLayout {
                        objectName: "segments"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        spacing: 0

                        EventsSegment {
                            objectName: "segmentUpcoming"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: App.t("upcoming")
                            symbol: "event_upcoming"
                            leading: true
                            checked: controller.when === "upcoming"
                            onClicked: controller.when = "upcoming"
                        }
                        EventsSegment {
                            objectName: "segmentPast"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: App.t("past")
                            symbol: "history"
                            checked: controller.when === "past"
                            onClicked: controller.when = "past"
                        }
                    }

                    SearchField {
                        id: search
                        objectName: "eventSearch"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        label: App.t("search_events")
                        onTextEdited: controller.editSearch(text)
                    }

                    ListStateView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        shown: controller.view
                        error: controller.error
                        emptyText: controller.emptyText
                        emptySymbol: controller.searchText !== "" ? "search_off" : "event_busy"
                        refreshing: controller.refreshing
                        flickable: list
                        refreshKeyEnabled: Tabs.current === 2 && Navigator.depth === 0
                        onRetry: controller.retry()
                        onRefresh: controller.refresh()

                        ListView {
                            id: list
                            objectName: "eventList"
                            anchors.fill: parent
                            clip: true
                            flickableDirection: Flickable.VerticalFlick
                            boundsBehavior: Flickable.DragAndOvershootBounds
                            spacing: 10
                            // Tiles for about a screenful ahead are made between frames while the
                            // list is idle, so a quick scroll seldom stops to make one mid-frame.
                            cacheBuffer: 1200
                            model: controller.records
                            ScrollBar.vertical: ScrollBar {}

                            FocusInSight {
                                flickable: list
                            }
                            // Rows made after the footer would come after "Show more" in the Tab
                            // order.
                            function footerLast() {
                                if (footerItem)
                                    FocusOrder.moveToEnd(footerItem)
                            }

                            header: Item {
                                width: list.width
                                height: 4
                            }

                            delegate: EventTile {
                                objectName: "listedEvent"
                                required property var record
                                event: record
                                x: 16
                                width: list.width - 32
                                onClicked: Pages.openEvent(event.id)
                                Component.onCompleted: Qt.callLater(list.footerLast)
                            }

                            footer: Item {
                                width: list.width
                                height: controller.more ? 72 : 16

                                ShowMore {
                                    anchors.fill: parent
                                    visible: controller.more
                                    loading: controller.loading
                                    buttonName: "loadMore"
                                    onShowMore: controller.showMore()
                                }
                            }
                        }
                    }
                }

                function focusSearch() {
                    search.forceActiveFocus(Qt.ShortcutFocusReason)
                }
            }
        }
    }

    Shortcut {
        sequence: StandardKey.Find
        enabled: Tabs.current === 2 && Navigator.depth === 0
        onActivated: if (screen.tabContent) screen.tabContent.focusSearch()
    }
}
