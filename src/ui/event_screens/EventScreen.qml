import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The page of one event: the cover in a bar that collapses as the page scrolls, the name, date,
// place and organisation, the registration figures and button, the description and the
// organiser's contacts. Opened with its `eventId`.
Page {
    id: page
    objectName: "eventScreen"
    title: controller.name
    padding: 0

    property alias eventId: controller.eventId
    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    EventPage {
        id: controller
    }

    // Until the event is there: a plain bar with the back button over the spinner or the failure.
    header: TopBar {
        visible: !controller.hasEvent
        backButton: true
    }

    ApiLoaderView {
        anchors.fill: parent
        loader: controller.loader
        content: Component {
            Item {
                Flickable {
                    id: flick
                    objectName: "eventBody"
                    anchors.fill: parent
                    flickableDirection: Flickable.VerticalFlick
                    contentWidth: width
                    contentHeight: Math.max(bar.openHeight + body.implicitHeight, height + 1)
                    ScrollBar.vertical: ScrollBar {}

                    FocusInSight {
                        flickable: flick
                        topInset: bar.pinnedHeight
                    }

                    Readable {
                        id: body
                        y: bar.openHeight
                        width: flick.width
                        maxWidth: 760

                        ColumnLayout {
                            width: parent.width
                            spacing: 4

                            Label {
                                objectName: "eventName"
                                Layout.fillWidth: true
                                Layout.topMargin: 20
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.bottomMargin: 8
                                text: controller.name
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                font.pixelSize: 22
                                font.weight: 800
                                Accessible.role: Accessible.Heading
                            }

                            InfoRow {
                                objectName: "dateRow"
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                symbol: "calendar_outline"
                                text: controller.dateLine
                            }
                            InfoRow {
                                objectName: "placeRow"
                                visible: controller.placeLine !== ""
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                symbol: "place"
                                text: controller.placeLine
                            }
                            InfoRow {
                                objectName: "orgRow"
                                visible: controller.hasOrg
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                symbol: "volunteer_outline"
                                text: controller.orgName
                                tappable: true
                                onTapped: controller.openOrganisation()
                            }

                            Label {
                                objectName: "figures"
                                Layout.fillWidth: true
                                Layout.topMargin: 12
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                text: controller.figuresText
                                wrapMode: Text.Wrap
                                font.weight: Font.DemiBold
                            }
                            Rectangle {
                                objectName: "goalBar"
                                visible: controller.showsBar
                                Layout.fillWidth: true
                                Layout.topMargin: 6
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                implicitHeight: 8
                                radius: 4
                                color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g,
                                               Colors.accentOrange.b, 0.15)

                                Accessible.role: Accessible.ProgressBar
                                Accessible.name: controller.figuresText

                                Rectangle {
                                    objectName: "goalFill"
                                    width: parent.width * controller.progress
                                    height: parent.height
                                    radius: 4
                                    color: Colors.accentOrange
                                    visible: width > 0
                                }
                            }

                            EventRegisterButton {
                                objectName: "registerButton"
                                Layout.fillWidth: true
                                Layout.topMargin: 16
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                registration: controller.registration
                                busy: controller.busy
                                text: controller.buttonText
                                enabled: controller.canPress
                                onClicked: controller.registerForEvent()
                            }

                            SectionTitle {
                                objectName: "aboutTitle"
                                visible: controller.aboutText !== ""
                                Layout.fillWidth: true
                                Layout.topMargin: 20
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                title: App.t("about")
                            }
                            Label {
                                objectName: "aboutText"
                                visible: controller.aboutText !== ""
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                text: controller.aboutText
                                wrapMode: Text.Wrap
                                // Far more than any description needs; a text of megabytes
                                // stops here.
                                maximumLineCount: 100
                                elide: Text.ElideRight
                                lineHeight: 1.45
                                // The organisation page's About, in the same size.
                                font.pixelSize: 15
                                textFormat: Text.PlainText
                            }

                            SectionTitle {
                                objectName: "organiserTitle"
                                visible: controller.organiserRows.length > 0
                                Layout.fillWidth: true
                                Layout.topMargin: 20
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                title: App.t("organizer")
                            }
                            ContactRows {
                                model: controller.organiserRows
                            }

                            Item {
                                implicitHeight: 32
                            }
                        }
                    }
                }

                // The collapsing bar: 210 pixels open, pinned at the toolbar's 56 as the page
                // scrolls.
                Rectangle {
                    id: bar
                    objectName: "collapsingBar"
                    readonly property real openHeight: 210
                    readonly property real pinnedHeight: 56
                    width: parent.width
                    height: Math.max(pinnedHeight, openHeight - Math.max(0, flick.contentY))
                    color: Colors.brandNavy
                    clip: true

                    NetImage {
                        anchors.fill: parent
                        source: controller.cover
                        fillMode: Image.PreserveAspectCrop
                        fallbackIcon: "calendar_outline"
                    }
                    Rectangle {
                        anchors.fill: parent
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#66000000" }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }

                    RowLayout {
                        width: parent.width
                        height: bar.pinnedHeight
                        anchors.top: parent.top
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 0

                        PageBackButton {
                            closes: page
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        IconButton {
                            objectName: "copyLink"
                            text: App.t("copy_link")
                            symbol: "link"
                            symbolColor: "white"
                            surroundColor: Colors.brandNavy
                            // The same backdrop as the back button: the icon reads on any cover.
                            discColor: Qt.rgba(Colors.brandNavy.r, Colors.brandNavy.g,
                                               Colors.brandNavy.b, 0.7)
                            onClicked: controller.copyLink()
                        }
                    }
                }
            }
        }
    }
}
