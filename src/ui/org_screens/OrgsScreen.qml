import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The organisations tab: the directory of charities and groups, one type at a time, narrowed by
// category and free text, page by page.
Page {
    id: screen
    objectName: "orgsScreen"
    title: App.t("organisations_short")
    padding: 0

    readonly property alias directory: directory
    readonly property bool wide: Format.isWide(Window.width)
    // Shortcuts act only while this tab is shown and nothing lies over the shell.
    readonly property bool live: Tabs.current === 1 && Navigator.depth === 0
    // Cells made so far (for the benchmark): a new page adds only its own cells.
    property int cellsCreated: 0
    // The grid or the list of the records, whichever the width asks for.
    property Flickable recordsView: null
    // What the loader below made, untyped so its functions can be called.
    readonly property var tabContent: content.item

    // The window's page colour lies under the tabs.
    background: null

    // Made once the tab is first shown, like its content.
    header: TabContent {
        sourceComponent: Component {
            TopBar {
                title: App.t("organisations")

                BellButton {}
                Item {
                    width: 4
                    height: 1
                }
            }
        }
    }

    OrgDirectory {
        id: directory
    }

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: screen.live
        onActivated: if (screen.tabContent) screen.tabContent.focusSearch()
    }

    TabContent {
        id: content
        anchors.fill: parent
        sourceComponent: Component {
            Readable {
                anchors.fill: parent

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    OrgTypeSelector {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.topMargin: 4
                        current: directory.type
                        onChosen: (type) => directory.setType(type)
                    }

                    SearchField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.topMargin: 12
                        label: directory.type === "group" ? App.t("search_groups")
                                                          : App.t("search_charities")
                        onTextChanged: directory.editSearch(text)
                    }

                    ListView {
                        id: chips
                        objectName: "categoryChips"
                        visible: directory.showCategories
                        Layout.fillWidth: true
                        Layout.preferredHeight: directory.showCategories ? 52 : 8
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true

                        FocusInSight {
                            flickable: chips
                            margin: 8
                        }
                        boundsBehavior: Flickable.StopAtBounds
                        model: directory.showCategories ? [""].concat(directory.categories) : []

                        delegate: CategoryChip {
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            text: modelData === "" ? App.t("all") : modelData
                            checked: modelData === directory.category
                            onClicked: directory.chooseCategory(modelData)
                        }
                    }

                    ListStateView {
                        id: body
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        shown: directory.view
                        error: directory.error
                        emptyText: App.t("nothing_found")
                        emptySymbol: "search_off"
                        refreshing: directory.refreshing
                        flickable: screen.recordsView
                        refreshKeyEnabled: screen.live
                        onRetry: directory.retry()
                        onRefresh: directory.refresh()

                        Loader {
                            id: recordsLoader
                            anchors.fill: parent
                            sourceComponent: screen.wide ? gridBody : listBody
                        }
                    }
                }

                function focusSearch() {
                    searchField.forceActiveFocus(Qt.ShortcutFocusReason)
                }
            }
        }
    }

    Component {
        id: gridBody
        Item {
            GridView {
                id: grid
                objectName: "orgGrid"
                Component.onCompleted: screen.recordsView = grid
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                topMargin: 6
                bottomMargin: 16
                readonly property int columns: Math.max(1, Math.ceil(width / 540))
                cellWidth: Math.floor(width / columns)
                cellHeight: 104
                model: directory.records
                boundsBehavior: Flickable.DragOverBounds
                // In the margin beside the view, never over the tiles' edges.
                ScrollBar.vertical: ScrollBar {
                    parent: grid.parent
                    anchors.top: grid.top
                    anchors.bottom: grid.bottom
                    anchors.right: parent.right
                }
                FocusInSight {
                    flickable: grid
                }
                delegate: Cell {
                    width: grid.cellWidth
                    height: grid.cellHeight
                }
            }
        }
    }

    Component {
        id: listBody
        Item {
            ListView {
                id: list
                objectName: "orgList"
                Component.onCompleted: screen.recordsView = list
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                topMargin: 6
                bottomMargin: 16
                model: directory.records
                boundsBehavior: Flickable.DragOverBounds
                // In the margin beside the view, never over the tiles' edges.
                ScrollBar.vertical: ScrollBar {
                    parent: list.parent
                    anchors.top: list.top
                    anchors.bottom: list.bottom
                    anchors.right: parent.right
                }
                FocusInSight {
                    flickable: list
                }
                delegate: Cell {
                    width: list.width
                    height: 104
                }
            }
        }
    }

    // One cell: an organisation's tile, or the last "Show more" cell.
    component Cell: Item {
        id: cell
        required property orgSummary record
        required property bool moreCell

        Component.onCompleted: screen.cellsCreated += 1

        OrgTile {
            objectName: cell.moreCell ? "" : "directoryOrg"
            visible: !cell.moreCell
            anchors.fill: parent
            anchors.margins: 6
            org: cell.record
            onClicked: Pages.openOrg(cell.record.type, cell.record.id)
        }

        ShowMore {
            anchors.fill: parent
            visible: cell.moreCell
            loading: directory.loading
            buttonName: "showMore"
            onShowMore: directory.showMore()
        }
    }
}
