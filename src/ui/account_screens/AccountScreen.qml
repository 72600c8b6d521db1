import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The account tab: the profile or the invitation to sign in, the organisation card of an
// administrator, the activity, settings and help rows, sign-out and the footer line. It follows
// every change of the application state.
Page {
    id: screen
    objectName: "accountScreen"
    title: App.t("account")
    padding: 0

    // The window's page colour lies under the tabs.
    background: null

    // Made once the tab is first shown, like its content.
    header: TabContent {
        sourceComponent: Component {
            TopBar {
                title: App.t("account")

                BellButton {}
            }
        }
    }

    AccountController {
        id: controller
    }

    TabContent {
        anchors.fill: parent
        sourceComponent: Component {
            FormScroller {
                id: scroller
                anchors.fill: parent
                contentHeight: readable.implicitHeight + 40

                // Signing in or out changes what the tab holds: it starts again at the top.
                readonly property bool signedIn: controller.signedIn
                onSignedInChanged: contentY = originY

                Readable {
                    id: readable
                    width: scroller.width
                    y: 8

                    ColumnLayout {
                        id: column
                        x: 16
                        width: readable.column.width - 32
                        spacing: 12

                        SignedOutHeader {
                            objectName: "signedOutHeader"
                            Layout.fillWidth: true
                            visible: !controller.signedIn
                        }

                        ProfileHeader {
                            objectName: "profileHeader"
                            Layout.fillWidth: true
                            visible: controller.signedIn
                            account: controller
                        }

                        // One card per appearance of the administered organisation: it loads once and
                        // stays through later changes until the organisation goes away.
                        Loader {
                            objectName: "myOrgCardSlot"
                            Layout.fillWidth: true
                            active: App.hasOrg
                            visible: active && item !== null && item.showing
                            sourceComponent: MyOrgCard {}
                        }

                        // A positioner, not a layout: the rows are made anew on every change, also while
                        // the tab is hidden, and Qt 6.4's layouts can keep a deleted row until they are
                        // shown again.
                        Column {
                            id: rowColumn
                            objectName: "accountRows"
                            Layout.fillWidth: true
                            spacing: 0

                            Repeater {
                                model: controller.rows
                                delegate: Loader {
                                    required property var modelData
                                    width: rowColumn.width
                                    sourceComponent: modelData.kind === "section" ? sectionRow : itemRow
                                }
                            }
                        }

                        OutlinedButton {
                            objectName: "signOutButton"
                            topInset: 0
                            bottomInset: 0
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            Layout.topMargin: 12
                            visible: controller.signedIn
                            text: App.t("sign_out")
                            icon.source: "qrc:/Zawadio/icons/logout.svg"
                            icon.color: Theme.error
                            Material.foreground: Theme.error
                            onClicked: controller.signOut()
                            onActiveFocusChanged: if (activeFocus) scroller.reveal(this)
                        }

                        Label {
                            objectName: "footer"
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            text: controller.footer
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.hint
                        }
                    }
                }

                Component {
                    id: sectionRow
                    AccountSectionHeading {
                        text: parent ? parent.modelData.label : ""
                    }
                }

                Component {
                    id: itemRow
                    AccountRow {
                        objectName: "row-" + (parent ? parent.modelData.key : "")
                        text: parent ? parent.modelData.label : ""
                        symbol: parent ? parent.modelData.icon : ""
                        badge: parent ? parent.modelData.badge : 0
                        onClicked: controller.activate(parent.modelData.key)
                        onActiveFocusChanged: if (activeFocus) scroller.reveal(this)
                    }
                }
            }
        }
    }
}
