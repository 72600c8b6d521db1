import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One organisation's page: its cover under a header that collapses into a bar, its figures,
// the donate and membership buttons, what it is about, when it meets, how to reach it and its
// events. Opened through `Pages.openOrg(type, id)`.
Page {
    id: page
    objectName: "orgScreen"

    property string orgType
    property string orgId
    // Opened from a donation link: the donation sheet opens once the organisation is loaded.
    property bool openDonateSheet: false
    readonly property alias controller: controller

    // Header heights: expanded at the top of the page, and the pinned bar.
    readonly property real expandedHeight: 200
    readonly property real barHeight: 56

    title: controller.name
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    // Until the answer is there: a plain bar over the spinner or the failure.
    header: TopBar {
        visible: !controller.hasAnswer
        backButton: true
    }

    OrgPage {
        id: controller
        orgType: page.orgType
        orgId: page.orgId
        donateOnLoad: page.openDonateSheet
    }

    // While the keyboard is on the page as a whole (it has just opened, or a sheet over it
    // has closed) it starts on the organisation's name: a screen reader announces the page by
    // its name, and reads the rest as the user moves to it.
    function startOn(heading) {
        const focused = page.Window.activeFocusItem
        if (!focused || !page.enabled || !page.visible)
            return
        for (let up = page; up; up = up.parent) {
            if (up === focused) {
                heading.forceActiveFocus()
                return
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: page.enabled && controller.hasAnswer
        onActivated: controller.loader.refresh()
    }

    ApiLoaderView {
        anchors.fill: parent
        loader: controller.loader
        content: Component {
            Item {
                id: shown

                // 0 with the header expanded, 1 once it is the bar.
                readonly property real collapse:
                    Math.min(1, Math.max(0, flick.contentY)
                                / (page.expandedHeight - page.barHeight))

                Flickable {
                    id: flick
                    objectName: "orgFlick"
                    anchors.fill: parent
                    contentHeight: body.implicitHeight + page.expandedHeight
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {
                        topPadding: page.barHeight
                    }

                    FocusInSight {
                        flickable: flick
                        topInset: page.barHeight
                    }

                    Readable {
                        id: body
                        y: page.expandedHeight
                        width: flick.width
                        maxWidth: 760

                        ColumnLayout {
                            id: content
                            width: parent.width
                            spacing: 0

                            // Identity
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.margins: 16
                                spacing: 14

                                OrgLogo {
                                    source: controller.org.logo
                                    diameter: 64
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    // The texts take the room the logo leaves, however long
                                    // they are.
                                    Layout.preferredWidth: 1
                                    spacing: 2

                                    Label {
                                        id: orgName
                                        objectName: "orgName"
                                        Layout.fillWidth: true
                                        text: controller.name
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 3
                                        elide: Text.ElideRight
                                        font.pixelSize: 21
                                        font.weight: Font.ExtraBold
                                        Accessible.role: Accessible.Heading
                                        Accessible.name: text

                                        Component.onCompleted: page.startOn(orgName)
                                        Connections {
                                            target: orgName.Window
                                            function onActiveFocusItemChanged() {
                                                page.startOn(orgName)
                                            }
                                        }
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: controller.identityLine
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        color: Theme.hint
                                    }
                                }
                            }

                            // Figures
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                spacing: 0

                                Figure {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    value: controller.membersFigure
                                    label: App.t("members_cap")
                                }
                                Figure {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    value: controller.raisedFigure
                                    label: App.t("raised")
                                }
                                Figure {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    value: controller.donationsFigure
                                    label: App.t("donations")
                                }
                            }

                            // Actions
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.margins: 16
                                spacing: 12

                                FilledButton {
                                    objectName: "donateButton"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 3
                                    Layout.minimumHeight: 48
                                    text: App.t("donate")
                                    icon.source: "qrc:/Zawadio/icons/heart.svg"
                                    fillColor: Colors.accentOrange
                                    labelColor: Theme.onAccent
                                    onClicked: controller.donate()
                                }

                                OutlinedButton {
                                    id: membershipButton
                                    objectName: "membershipButton"
                                    readonly property int kind: controller.membershipButton
                                    readonly property bool member: kind === OrgPage.Member
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                    Layout.minimumHeight: 48
                                    text: kind === OrgPage.Manage ? App.t("manage")
                                        : member ? App.t("member") : App.t("join")
                                    readonly property bool busy: kind === OrgPage.Join
                                                                 && controller.joining
                                    readonly property color tint:
                                        member ? Theme.successText
                                               : enabled ? Theme.primary : Theme.hint
                                    leftPadding: 16
                                    rightPadding: 16
                                    enabled: !busy
                                    Material.foreground: tint
                                    onClicked: kind === OrgPage.Manage ? controller.manage()
                                             : member ? controller.leave() : controller.join()

                                    // The icon, or the busy spinner in its place while joining.
                                    contentItem: Item {
                                        implicitWidth: membershipRow.implicitWidth
                                        implicitHeight: membershipRow.implicitHeight
                                        Row {
                                            id: membershipRow
                                            anchors.centerIn: parent
                                            spacing: 8
                                            Item {
                                                width: 22
                                                height: 22
                                                anchors.verticalCenter: parent.verticalCenter
                                                Icon {
                                                    anchors.centerIn: parent
                                                    visible: !membershipButton.busy
                                                    symbol: membershipButton.kind
                                                            === OrgPage.Manage ? "dashboard"
                                                          : membershipButton.member
                                                            ? "check_circle" : "person_add"
                                                    size: 20
                                                    color: membershipButton.tint
                                                }
                                                BusyIndicator {
                                                    objectName: "joinBusy"
                                                    anchors.centerIn: parent
                                                    width: 28
                                                    height: 28
                                                    visible: membershipButton.busy
                                                    running: visible
                                                }
                                            }
                                            Label {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: Math.min(
                                                    implicitWidth,
                                                    membershipButton.availableWidth - 30)
                                                text: membershipButton.text
                                                font: membershipButton.font
                                                color: membershipButton.tint
                                                elide: Text.ElideRight
                                            }
                                        }
                                    }
                                }
                            }

                            // About
                            SectionTitle {
                                visible: controller.aboutText !== ""
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 8
                                title: App.t("about")
                            }
                            ExpandableText {
                                objectName: "about"
                                visible: controller.aboutText !== ""
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 6
                                text: controller.aboutText
                            }

                            // Meetings
                            SectionTitle {
                                visible: controller.showMeetings
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 20
                                title: App.t("meetings")
                            }
                            Repeater {
                                model: controller.meetingRows
                                InfoRow {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 12
                                    Layout.rightMargin: 12
                                    symbol: modelData.symbol
                                    text: modelData.text
                                }
                            }

                            // Contacts
                            SectionTitle {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 20
                                title: App.t("contacts")
                            }
                            ContactRows {
                                model: controller.contactRows
                            }

                            // Events
                            SectionTitle {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 20
                                title: App.t("events")
                            }
                            Repeater {
                                model: controller.events
                                EventTile {
                                    objectName: "orgEvent"
                                    required property eventSummary modelData
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 16
                                    Layout.rightMargin: 16
                                    Layout.topMargin: 8
                                    event: modelData
                                    onClicked: Pages.openEvent(modelData.id)
                                }
                            }
                            Label {
                                visible: controller.events.length === 0
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 8
                                text: App.t("no_events_yet")
                                color: Theme.hint
                            }

                            Item {
                                implicitHeight: 32
                            }
                        }
                    }
                }

                // The header: the cover under its shade while expanded, the navy bar once
                // collapsed. It follows the content down when the page is pulled.
                Rectangle {
                    id: headerBar
                    objectName: "orgHeader"
                    width: parent.width
                    height: Math.max(page.barHeight, page.expandedHeight - flick.contentY)
                    color: Colors.brandNavy
                    clip: true

                    NetImage {
                        anchors.fill: parent
                        source: controller.org.cover
                        fallbackIcon: "volunteer_outline"
                        opacity: 1 - shown.collapse
                    }
                    Rectangle {
                        anchors.fill: parent
                        opacity: 1 - shown.collapse
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.4) }
                            GradientStop { position: 0.5; color: "transparent" }
                            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.6) }
                        }
                    }

                    RowLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: page.barHeight
                        anchors.leftMargin: 4
                        anchors.rightMargin: 8
                        spacing: 4

                        PageBackButton {
                            closes: page
                        }
                        Label {
                            objectName: "barTitle"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: controller.name
                            elide: Text.ElideRight
                            color: "white"
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            opacity: shown.collapse
                        }
                        IconButton {
                            objectName: "shareButton"
                            text: App.t("share")
                            symbol: "qr_code"
                            symbolColor: "white"
                            surroundColor: Colors.brandNavy
                            // The same backdrop as the back button: the icon reads on any cover.
                            discColor: Qt.rgba(Colors.brandNavy.r, Colors.brandNavy.g,
                                               Colors.brandNavy.b, 0.7)
                            onClicked: controller.share()
                        }
                    }
                }

                PullToRefresh {
                    flickable: flick
                    y: page.barHeight + (refreshing ? 16 : Math.min(pulled, threshold) - height)
                    refreshing: controller.loader.refreshing
                    onRefresh: controller.loader.refresh()
                }
            }
        }
    }
}
