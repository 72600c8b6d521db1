import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The content of the home tab built from one `home` answer: the update banner, the welcome card,
// the figures, featured charities and groups, and the upcoming events. It always scrolls, so a
// short page can still be pulled down to refresh.
Flickable {
    id: body
    objectName: "homeBody"

    property var answer: ({})
    readonly property alias content: content

    readonly property real side: 16

    flickableDirection: Flickable.VerticalFlick
    contentWidth: width
    contentHeight: Math.max(readable.implicitHeight + 24, height + 1)
    clip: true
    ScrollBar.vertical: ScrollBar {}

    FocusInSight {
        flickable: body
    }

    HomeContent {
        id: content
        answer: body.answer
    }

    // The group cards and event tiles, below the first screenful, are made once the first frame
    // that shows this page is on the screen: the top of the page gets there without waiting for
    // them, and making them does not take turns with drawing that frame. A frame prepared while
    // the page is visible is waited for first, as a swap of an earlier frame can arrive after the
    // page has become visible.
    property bool restMade: false
    property bool shownFramePrepared: false
    Connections {
        target: body.Window.window
        enabled: !body.restMade
        function onAfterAnimating() {
            if (body.visible)
                body.shownFramePrepared = true
        }
        function onFrameSwapped() {
            if (body.shownFramePrepared)
                restTimer.start()
        }
    }
    Timer {
        id: restTimer
        interval: 0
        onTriggered: body.restMade = true
    }

    Readable {
        id: readable
        width: body.width

        ColumnLayout {
            width: parent.width
            spacing: 16

            Item {
                implicitHeight: 0
            }

            UpdateBanner {
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side
            }

            // The welcome card.
            Item {
                objectName: "welcomeCard"
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side
                implicitHeight: welcome.implicitHeight + 40

                GradientCard {
                    anchors.fill: parent
                    visible: GraphicsInfo.api !== GraphicsInfo.Software
                    radius: 20
                    startColor: Colors.brandNavy
                    endColor: Colors.linkPurple
                }
                // The software renderer draws no coloured meshes: the same colours, side by side.
                Rectangle {
                    anchors.fill: parent
                    visible: GraphicsInfo.api === GraphicsInfo.Software
                    radius: 20
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Colors.brandNavy }
                        GradientStop { position: 1; color: Colors.linkPurple }
                    }
                }

                ColumnLayout {
                    id: welcome
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 8

                    Label {
                        objectName: "greeting"
                        Layout.fillWidth: true
                        text: content.greeting
                        color: "white"
                        opacity: 0.7
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: App.t("tagline")
                        color: "white"
                        wrapMode: Text.Wrap
                        font.pixelSize: 21
                        font.weight: 800
                        lineHeight: 1.2
                        Accessible.role: Accessible.Heading
                    }
                    Label {
                        Layout.fillWidth: true
                        text: App.t("tagline_sub")
                        color: "white"
                        opacity: 0.7
                        wrapMode: Text.Wrap
                        font.pixelSize: 14 // 13.5 rounded: pixel sizes are whole
                    }
                    FilledButton {
                        objectName: "findCharity"
                        Layout.topMargin: 6
                        text: App.t("find_charity")
                        icon.source: "qrc:/Zawadio/icons/volunteer_outline.svg"
                        fillColor: Colors.accentOrange
                        labelColor: Theme.onAccent
                        surroundColor: Colors.brandNavy
                        onClicked: Tabs.current = 1
                    }
                }
            }

            // The figures.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: body.side - 4
                Layout.rightMargin: body.side - 4
                spacing: 0

                Repeater {
                    model: content.stats
                    Stat {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        symbol: modelData.symbol
                        value: modelData.value
                        label: modelData.label
                    }
                }
            }

            SectionTitle {
                objectName: "featuredCharities"
                visible: content.charities.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side - 8
                title: App.t("featured_charities")
                actionLabel: App.t("see_all")
                onAction: Tabs.current = 1
            }
            OrgRow {
                page: body
                objectName: "charitiesRow"
                visible: content.charities.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: body.side - 6
                Layout.rightMargin: body.side - 6
                Layout.topMargin: -8
                orgs: content.charities
            }

            SectionTitle {
                objectName: "charityGroups"
                visible: content.groups.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side - 8
                title: App.t("charity_groups")
                actionLabel: App.t("see_all")
                onAction: content.showGroups()
            }
            OrgRow {
                page: body
                objectName: "groupsRow"
                visible: content.groups.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: body.side - 6
                Layout.rightMargin: body.side - 6
                Layout.topMargin: -8
                orgs: body.restMade ? content.groups : []
            }

            SectionTitle {
                objectName: "upcomingEvents"
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side - 8
                title: App.t("upcoming_events")
                actionLabel: content.hasEvents ? App.t("see_all") : ""
                onAction: Tabs.current = 2
            }

            Repeater {
                model: body.restMade ? content.events : []
                EventTile {
                    objectName: "homeEvent"
                    required property eventSummary modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: body.side
                    Layout.rightMargin: body.side
                    Layout.topMargin: -6
                    event: modelData
                    onClicked: Pages.openEvent(modelData.id)
                }
            }

            Card {
                objectName: "noUpcomingEvents"
                visible: !content.hasEvents
                Layout.fillWidth: true
                Layout.leftMargin: body.side
                Layout.rightMargin: body.side
                implicitHeight: noEvents.implicitHeight + 40

                Label {
                    id: noEvents
                    anchors.fill: parent
                    anchors.margins: 20
                    text: App.t("no_upcoming_events")
                    wrapMode: Text.Wrap
                    color: Theme.hint
                }
            }
        }
    }
}
