import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The donation sheet's form: the amount (chips or typed), the paying phone, a guest's name and
// e-mail address, the pay button, then the organisation's own accounts for paying by hand.
// Enter in the amount or phone field and the pay button ask for `pay`.
ColumnLayout {
    id: step
    objectName: "formView"

    required property DonateController controller

    signal pay()

    // The kit's labelled field as the sheet draws it: the label in the text colour, 12 above a
    // field whose text is 16 high.
    component DonateField: LabelledField {
        Layout.fillWidth: true
        spacing: 12
        labelColor: Theme.text
        fontSize: 16
    }

    // The keyboard starts in the amount field, when the organisation takes mobile money.
    function focusMain() {
        if (controller.mobileMoney)
            amountField.focusField()
    }

    spacing: 12

    Label {
        objectName: "sheetTitle"
        Layout.fillWidth: true
        text: step.controller.title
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
        visible: step.controller.mobileMoney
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
            visible: step.controller.testMode
            implicitHeight: testNote.implicitHeight + 20
            radius: 10
            color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g, Colors.accentOrange.b, 0.12)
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
                model: step.controller.quickAmounts
                delegate: AmountChip {
                    required property var modelData
                    objectName: "chip_" + modelData
                    text: Format.money(modelData)
                    selected: step.controller.amountValue === modelData
                    onClicked: step.controller.chooseAmount(modelData)
                }
            }
        }

        DonateField {
            id: amountField
            fieldName: "amountField"
            label: App.t("amount_tzs")
            prefix: "TZS "
            field.focus: step.controller.mobileMoney
            // Anything may be typed or pasted; the sheet keeps the digits, so a pasted
            // "TZS 12,500" becomes 12500. The field shows them grouped like the chips
            // ("10,000") and regroups as the user types, the cursor staying after the same digit.
            field.maximumLength: 40
            inputMethodHints: Qt.ImhDigitsOnly
            function show(cursor) {
                const grouped = Format.groupedAmount(step.controller.amountText, 0)
                const shown = grouped.text
                if (text !== shown)
                    text = shown
                field.cursorPosition = cursor === undefined ? text.length : cursor
            }
            Component.onCompleted: show()
            Connections {
                target: step.controller
                function onAmountChanged() {
                    if (!amountField.editing)
                        amountField.show()
                }
            }
            property bool editing: false
            onTextEdited: {
                const edited = Format.groupedAmount(text, field.cursorPosition)
                editing = true
                step.controller.amountText = text
                editing = false
                show(edited["cursor"])
            }
            onAccepted: step.pay()
        }

        DonateField {
            fieldName: "phoneField"
            label: App.t("pay_phone")
            hint: "0712 345 678"
            symbol: "phone"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: step.controller.phoneText
            onTextEdited: step.controller.phoneText = text
            onAccepted: step.pay()
        }

        DonateField {
            fieldName: "nameField"
            visible: step.controller.guest
            label: App.t("your_name")
            symbol: "person_outline"
            text: step.controller.nameText
            onTextEdited: step.controller.nameText = text
        }

        DonateField {
            fieldName: "emailField"
            visible: step.controller.guest
            label: App.t("email_optional")
            symbol: "mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: step.controller.emailText
            onTextEdited: step.controller.emailText = text
        }

        FormError {
            visible: step.controller.errorText !== ""
            text: step.controller.errorText
        }

        BusyButton {
            objectName: "payButton"
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 52
            fillColor: Colors.accentOrange
            labelColor: Theme.onAccent
            surroundColor: Theme.card
            symbol: "phone_ringing"
            label: step.controller.payLabel
            busy: step.controller.busy
            onClicked: step.pay()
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
        org: step.controller.org
        mobileMoney: step.controller.mobileMoney
    }
}
