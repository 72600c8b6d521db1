import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The donation sheet: the form, waiting for the payer's PIN, thanks (with the membership offer)
// or the failure. Opened with the loader that holds the whole answer of `org`:
//     Navigator.openSheet("DonateSheet", { orgLoader: controller.loader })
FocusScope {
    id: sheet

    property ApiLoader orgLoader
    readonly property string title: controller.title

    implicitHeight: readable.implicitHeight + 16

    DonateController {
        id: controller
        objectName: "donateController"
        orgLoader: sheet.orgLoader
    }

    readonly property int step: controller.step

    // Enter in the amount or phone field, and the pay button.
    function pay() {
        KeyboardFocus.release(sheet)
        controller.pay()
    }

    // Each step starts with the keyboard on its main control.
    function focusStep() {
        if (!controller.open)
            return
        switch (controller.step) {
        case DonateController.Form:
            if (controller.mobileMoney)
                amountField.forceActiveFocus()
            break
        case DonateController.Waiting:
            paidButton.forceActiveFocus()
            break
        case DonateController.Done:
            if (controller.offerMembership)
                joinButton.forceActiveFocus()
            else
                closeDone.forceActiveFocus()
            break
        case DonateController.Failed:
            tryAgainButton.forceActiveFocus()
            break
        }
    }

    Connections {
        target: controller
        function onStepChanged() { Qt.callLater(sheet.focusStep) }
    }

    Readable {
        id: readable
        maxWidth: 560
        x: 24
        width: parent.width - 48

        ColumnLayout {
            width: parent.width
            spacing: 0

            // --- the form
            ColumnLayout {
                objectName: "formView"
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Form
                spacing: 12

                Label {
                    objectName: "sheetTitle"
                    Layout.fillWidth: true
                    text: controller.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: 19
                    font.weight: Font.ExtraBold
                    color: Theme.title
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: controller.mobileMoney
                    spacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: App.t("pay_networks")
                        wrapMode: Text.Wrap
                        color: Theme.hint
                    }

                    Rectangle {
                        objectName: "testModeNote"
                        Layout.fillWidth: true
                        visible: controller.testMode
                        implicitHeight: testNote.implicitHeight + 20
                        radius: 10
                        color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g,
                                       Colors.accentOrange.b, 0.12)
                        Label {
                            id: testNote
                            anchors.fill: parent
                            anchors.margins: 10
                            text: App.t("test_mode_note")
                            wrapMode: Text.Wrap
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: controller.quickAmounts
                            delegate: AmountChip {
                                required property var modelData
                                objectName: "chip_" + modelData
                                text: Format.money(modelData)
                                selected: controller.amountValue === modelData
                                onClicked: controller.chooseAmount(modelData)
                            }
                        }
                    }

                    Label {
                        text: App.t("amount_tzs")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    InputField {
                        id: amountField
                        objectName: "amountField"
                        Layout.fillWidth: true
                        focus: controller.mobileMoney
                        label: App.t("amount_tzs")
                        placeholderText: ""
                        leftPadding: 14 + prefix.implicitWidth
                        text: controller.amountText
                        // Anything may be typed or pasted; the sheet keeps the digits, so a
                        // pasted "TZS 12,500" becomes 12500.
                        maximumLength: 40
                        inputMethodHints: Qt.ImhDigitsOnly
                        onTextEdited: controller.amountText = text
                        onAccepted: sheet.pay()

                        Label {
                            id: prefix
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: "TZS "
                            font: amountField.font
                            color: Theme.hint
                        }
                    }

                    Label {
                        text: App.t("pay_phone")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    InputField {
                        id: phoneField
                        objectName: "phoneField"
                        Layout.fillWidth: true
                        label: App.t("pay_phone")
                        placeholderText: "0712 345 678"
                        leftPadding: 46
                        text: controller.phoneText
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        onTextEdited: controller.phoneText = text
                        onAccepted: sheet.pay()

                        Icon {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "phone"
                            size: 20
                            color: Theme.hint
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: controller.guest
                        spacing: 12

                        Label {
                            text: App.t("your_name")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        InputField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            label: App.t("your_name")
                            placeholderText: ""
                            leftPadding: 46
                            text: controller.nameText
                            onTextEdited: controller.nameText = text

                            Icon {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "person_outline"
                                size: 20
                                color: Theme.hint
                            }
                        }

                        Label {
                            text: App.t("email_optional")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        InputField {
                            id: emailField
                            objectName: "emailField"
                            Layout.fillWidth: true
                            label: App.t("email_optional")
                            placeholderText: ""
                            leftPadding: 46
                            text: controller.emailText
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                            onTextEdited: controller.emailText = text

                            Icon {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "mail"
                                size: 20
                                color: Theme.hint
                            }
                        }
                    }

                    Label {
                        objectName: "errorText"
                        Layout.fillWidth: true
                        visible: controller.errorText !== ""
                        text: controller.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 6
                        elide: Text.ElideRight
                        color: Colors.errorRed
                    }

                    FilledButton {
                        id: payButton
                        objectName: "payButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 52
                        Layout.topMargin: 4
                        // The whole 52 is the drawn button: none of it goes to the style's insets.
                        topInset: 0
                        bottomInset: 0
                        enabled: !controller.busy
                        text: controller.payLabel
                        labelColor: "white"
                        onClicked: sheet.pay()

                        contentItem: Item {
                            implicitWidth: payRow.implicitWidth
                            implicitHeight: payRow.implicitHeight
                            Row {
                                id: payRow
                                anchors.centerIn: parent
                                spacing: 10
                                Item {
                                    width: 22
                                    height: 22
                                    anchors.verticalCenter: parent.verticalCenter
                                    Icon {
                                        anchors.centerIn: parent
                                        visible: !controller.busy
                                        symbol: "phone_ringing"
                                        size: 22
                                        color: "white"
                                    }
                                    BusyIndicator {
                                        objectName: "payBusy"
                                        anchors.centerIn: parent
                                        width: 30
                                        height: 30
                                        visible: controller.busy
                                        running: controller.busy
                                        Material.accent: "white"
                                    }
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: payButton.text
                                    font: payButton.font
                                    color: "white"
                                }
                            }
                        }

                        // Stays orange while busy, so the white spinner shows.
                        background: Rectangle {
                            implicitHeight: 52
                            radius: 14
                            color: Colors.accentOrange
                            Rectangle {
                                anchors.fill: parent
                                radius: parent.radius
                                color: "white"
                                opacity: payButton.down ? 0.18 : payButton.hovered ? 0.1 : 0
                            }
                            FocusRing {
                                control: payButton
                                radiusOfShape: 14
                                gap: 3
                                controlColor: Colors.accentOrange
                                surroundColor: Theme.card
                            }
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        text: App.t("prompt_explain")
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 13
                        color: Theme.hint
                    }
                }

                ManualAccounts {
                    objectName: "manualAccounts"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    org: controller.org
                    mobileMoney: controller.mobileMoney
                }
            }

            // --- waiting for the PIN
            ColumnLayout {
                objectName: "waitingView"
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Waiting
                spacing: 12

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    implicitWidth: 64
                    implicitHeight: 64
                    BusyIndicator {
                        anchors.fill: parent
                        running: sheet.step === DonateController.Waiting
                        Material.accent: Colors.accentOrange
                    }
                    Label {
                        objectName: "timeLeft"
                        anchors.centerIn: parent
                        visible: controller.hasPayment
                        text: controller.timeLeftText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        Accessible.name: text
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: App.t("check_phone")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 19
                    font.weight: Font.ExtraBold
                    color: Theme.title
                }
                Label {
                    objectName: "waitingText"
                    Layout.fillWidth: true
                    text: controller.waitingText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    elide: Text.ElideRight
                }
                OutlinedButton {
                    id: paidButton
                    objectName: "paidButton"
                    Layout.fillWidth: true
                    text: App.t("i_have_paid")
                    onClicked: controller.checkNow()
                }
                TextButton {
                    objectName: "closeWaiting"
                    Layout.alignment: Qt.AlignHCenter
                    text: App.t("close")
                    onClicked: controller.close()
                }
            }

            // --- paid
            ColumnLayout {
                objectName: "doneView"
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Done
                spacing: 12

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    symbol: "check_circle"
                    size: 72
                    color: Colors.successGreen
                }
                Label {
                    Layout.fillWidth: true
                    text: App.t("thank_you")
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 22
                    font.weight: Font.ExtraBold
                    color: Theme.title
                }
                Label {
                    objectName: "doneText"
                    Layout.fillWidth: true
                    text: controller.doneText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 8
                    elide: Text.ElideRight
                }
                Card {
                    objectName: "membershipOffer"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: controller.offerMembership
                    implicitHeight: offer.implicitHeight + 32

                    ColumnLayout {
                        id: offer
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8
                        Label {
                            Layout.fillWidth: true
                            text: controller.membershipQuestion
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                            font.weight: Font.Bold
                        }
                        Label {
                            Layout.fillWidth: true
                            text: App.t("become_member_sub")
                            wrapMode: Text.Wrap
                            color: Theme.hint
                        }
                        FilledButton {
                            id: joinButton
                            objectName: "joinButton"
                            Layout.topMargin: 4
                            text: App.t("yes_join")
                            icon.source: "qrc:/Zawadio/icons/person_add.svg"
                            onClicked: controller.join()
                        }
                    }
                }
                TextButton {
                    id: closeDone
                    objectName: "closeDone"
                    Layout.alignment: Qt.AlignHCenter
                    text: App.t("close")
                    onClicked: controller.close()
                }
            }

            // --- not paid
            ColumnLayout {
                objectName: "failedView"
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Failed
                spacing: 12

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    symbol: "error"
                    size: 64
                    color: Colors.errorRed
                }
                Label {
                    Layout.fillWidth: true
                    text: App.t("not_paid")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 20
                    font.weight: Font.ExtraBold
                    color: Theme.title
                }
                Label {
                    objectName: "failedText"
                    Layout.fillWidth: true
                    text: controller.resultMessage
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 8
                    elide: Text.ElideRight
                }
                FilledButton {
                    id: tryAgainButton
                    objectName: "tryAgainButton"
                    Layout.fillWidth: true
                    text: App.t("try_again")
                    onClicked: controller.tryAgain()
                }
                TextButton {
                    objectName: "closeFailed"
                    Layout.alignment: Qt.AlignHCenter
                    text: App.t("close")
                    onClicked: controller.close()
                }
            }
        }
    }
}
