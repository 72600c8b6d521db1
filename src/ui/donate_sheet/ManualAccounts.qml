import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The organisation's own accounts for paying by hand: a heading, one card per mobile-money
// number and bank account, and the button that opens the website to send the receipt. With no
// accounts it says so, or shows nothing when mobile-money prompts are offered above it.
ColumnLayout {
    id: block

    property orgDetails org
    property bool mobileMoney: false

    spacing: 10
    visible: accountList.shown !== ManualAccountList.Nothing

    ManualAccountList {
        id: accountList
        org: block.org
        mobileMoney: block.mobileMoney
    }

    readonly property bool listed: accountList.shown === ManualAccountList.Accounts

    Label {
        objectName: "noAccounts"
        Layout.fillWidth: true
        visible: accountList.shown === ManualAccountList.NoAccounts
        text: App.t("no_accounts")
        wrapMode: Text.Wrap
        color: Theme.hint
    }

    // Under the mobile-money form: a line broken by the heading.
    RowLayout {
        objectName: "dividerHeading"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: block.listed && block.mobileMoney
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.cardBorder
        }
        Label {
            Layout.maximumWidth: block.width - 64
            text: App.t("or_pay_manually")
            font.pixelSize: 13
            color: Theme.hint
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.cardBorder
        }
    }

    // Held in an item whose height is the text's wrapped height, so the first card always
    // starts below the last line.
    Item {
        Layout.fillWidth: true
        visible: block.listed && !block.mobileMoney
        implicitHeight: intro.height

        Label {
            id: intro
            objectName: "introHeading"
            width: parent.width
            text: App.t("pay_manually_intro")
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: block.listed ? accountList.accounts : []

        delegate: Card {
            id: card
            objectName: "accountCard"
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: row.implicitHeight + 24

            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 14

                Icon {
                    symbol: card.modelData.kind === "bank" ? "bank" : "phone"
                    color: Colors.accentOrange
                }
                // The number and what it belongs to, read together: one stop of the keyboard
                // before the copy button.
                Item {
                    id: numberText
                    objectName: "accountText"
                    Layout.fillWidth: true
                    // The texts take the room the icon and the copy button leave.
                    Layout.preferredWidth: 1
                    implicitHeight: texts.implicitHeight
                    activeFocusOnTab: true
                    readonly property bool visualFocus: activeFocus

                    Accessible.role: Accessible.StaticText
                    Accessible.name: card.modelData.subtitle !== ""
                                     ? card.modelData.number + ", " + card.modelData.subtitle
                                     : card.modelData.number
                    Accessible.focusable: true

                    FocusRing {
                        control: numberText
                    }

                    ColumnLayout {
                        id: texts
                        width: parent.width
                        spacing: 2
                        Label {
                            objectName: "accountNumber"
                            // Read through the name of what holds it.
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: card.modelData.number
                            textFormat: Text.PlainText
                            font.weight: Font.Bold
                            font.letterSpacing: 0.5
                            font.pixelSize: 15
                            wrapMode: Text.WrapAnywhere
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "accountSubtitle"
                            // Read through the name of what holds it.
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: card.modelData.subtitle
                            textFormat: Text.PlainText
                            color: Theme.hint
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                }
                IconButton {
                    objectName: "copyButton"
                    symbol: "copy"
                    // Says what it copies, also to screen readers.
                    text: App.t("copy_account").replace("{number}", card.modelData.number)
                    onClicked: accountList.copy(card.modelData.number)
                }
            }
        }
    }

    OutlinedButton {
        objectName: "receiptButton"
        Layout.fillWidth: true
        visible: block.listed
        text: App.t("send_receipt_site")
        icon.source: "qrc:/Zawadio/icons/upload.svg"
        onClicked: accountList.sendReceipt()
    }
}
