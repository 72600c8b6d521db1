import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The organisation an administrator runs: loads `my_org` once per card and shows its figures,
// the receipts waiting, the Fedhio balance, the donation QR code and the dashboard. Loading and
// failure show inside the card. An answer without an organisation shows no card.
Card {
    id: card
    objectName: "myOrgCard"

    readonly property bool loaded: loader.status === ApiLoader.Content
    // Whether there is anything to show: the loading or error view, or an organisation.
    readonly property bool showing: !loaded || summary.hasOrg

    implicitHeight: showing ? body.implicitHeight + 32 : 0

    // One of the three figures: the value in bold over its label, each a third of the row.
    component Figure: ColumnLayout {
        property string value
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: parent.value
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        Label {
            Layout.fillWidth: true
            text: parent.label
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Theme.hint
            font.pixelSize: 12
        }
    }

    ApiLoader {
        id: loader
        objectName: "myOrgLoader"
        action: "my_org"
    }

    MyOrgSummary {
        id: summary
        answer: loader.answer
    }

    ColumnLayout {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 14

        LoadingView {
            Layout.fillWidth: true
            visible: loader.status === ApiLoader.Loading
        }

        ErrorView {
            Layout.fillWidth: true
            visible: loader.status === ApiLoader.Failed
            message: loader.error
            onRetry: loader.retry()
        }

        // Head: logo, "My organisation" over the name, and the status when it is not active.
        RowLayout {
            Layout.fillWidth: true
            visible: card.loaded
            spacing: 12

            OrgLogo {
                source: summary.logo
                diameter: 44
            }
            ColumnLayout {
                Layout.fillWidth: true
                // The name takes the room the logo and the status leave, however long it is.
                Layout.preferredWidth: 1
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: App.t("my_organisation")
                    color: Theme.hint
                    font.pixelSize: 12
                }
                Label {
                    objectName: "orgName"
                    Layout.fillWidth: true
                    text: summary.name
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                visible: summary.status !== ""
                implicitWidth: statusLabel.implicitWidth + 16
                implicitHeight: statusLabel.implicitHeight + 6
                radius: 8
                color: Qt.rgba(Colors.errorRed.r, Colors.errorRed.g, Colors.errorRed.b, 0.12)

                Label {
                    id: statusLabel
                    objectName: "orgStatus"
                    anchors.centerIn: parent
                    text: summary.status
                    color: Theme.error
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }

        // Figures: members, events, amount raised.
        RowLayout {
            Layout.fillWidth: true
            visible: card.loaded
            spacing: 8

            Figure {
                objectName: "membersFigure"
                value: summary.members
                label: App.t("members_cap")
            }
            Figure {
                objectName: "eventsFigure"
                value: summary.events
                label: App.t("events")
            }
            Figure {
                objectName: "raisedFigure"
                value: summary.raised
                label: App.t("raised")
            }
        }

        Label {
            objectName: "receiptsLine"
            Layout.fillWidth: true
            visible: card.loaded && text !== ""
            text: summary.receiptsLine
            wrapMode: Text.Wrap
            color: Theme.accentText
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        Rectangle {
            Layout.fillWidth: true
            visible: card.loaded && summary.hasBalance
            implicitHeight: 1
            color: Theme.cardBorder
        }

        RowLayout {
            objectName: "balanceRow"
            Layout.fillWidth: true
            visible: card.loaded && summary.hasBalance
            spacing: 12

            Icon {
                symbol: "wallet"
                size: 22
                color: Theme.dark ? Theme.primary : Colors.brandNavy
            }
            Label {
                Layout.fillWidth: true
                text: App.t("fedhio_balance")
                font.pixelSize: 15
            }
            Label {
                text: summary.balance
                font.pixelSize: 15
                font.weight: Font.Bold
            }
        }

        // Side by side (each half the width) when both labels fit, else one above the other.
        GridLayout {
            id: cardButtons
            Layout.fillWidth: true
            visible: card.loaded
            columns: 2 * Math.max(qrButton.implicitWidth, dashboardButton.implicitWidth)
                     + columnSpacing <= width ? 2 : 1
            columnSpacing: 10
            rowSpacing: 4

            OutlinedButton {
                id: qrButton
                objectName: "donationQrButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: App.t("donation_qr")
                icon.source: "qrc:/Zawadio/icons/qr_code.svg"
                onClicked: summary.showQr()
            }
            FilledButton {
                id: dashboardButton
                objectName: "dashboardButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: App.t("open_dashboard")
                icon.source: "qrc:/Zawadio/icons/open_in_new.svg"
                onClicked: summary.openDashboard()
            }
        }
    }
}
