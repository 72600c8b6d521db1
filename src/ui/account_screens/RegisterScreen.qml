import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The registration wizard in three steps: name and contact, the code sent there, then the other
// contact and the password. Closes itself with true once the account is made.
Page {
    id: screen
    objectName: "registerScreen"
    title: App.t("create_account")
    padding: 0

    readonly property alias controller: controller
    readonly property int step: controller.step

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("create_account")
        backButton: true
    }

    RegisterController {
        id: controller
        onFocusReleased: KeyboardFocus.release(screen)
    }

    // Each step starts at its first field the user can type in.
    function focusStep() {
        if (step === 0)
            (controller.name.trim() === "" ? nameField : contactField).focusField()
        else if (step === 1)
            codeField.forceActiveFocus()
        else if (!controller.phoneLocked)
            phoneField.focusField()
        else
            emailField.focusField()
    }

    onStepChanged: focusStep()
    Component.onCompleted: focusStep()

    FormBody {
        anchors.fill: parent
        maxWidth: 460

        // Progress: one bar per step, orange up to the current one.
        RowLayout {
            objectName: "progress"
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.ProgressBar
            Accessible.name: (screen.step + 1) + " / 3"

            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    objectName: "progressBar" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 5
                    radius: 2.5
                    // Brand navy at 31/255 shows on the light page; on the dark page a
                    // light tint of the same strength does.
                    color: index <= screen.step ? Colors.accentOrange
                         : Theme.dark ? Qt.rgba(1, 1, 1, 0.16)
                         : Qt.rgba(Colors.brandNavy.r, Colors.brandNavy.g, Colors.brandNavy.b, 31 / 255)
                }
            }
        }

        // --- step 0: name and contact
        ColumnLayout {
            objectName: "contactStep"
            Layout.fillWidth: true
            visible: screen.step === 0
            spacing: 16

            Label {
                Layout.fillWidth: true
                text: App.t("register_intro")
                wrapMode: Text.Wrap
                font.pixelSize: 15
            }

            LabelledField {
                id: nameField
                Layout.fillWidth: true
                fieldName: "nameInput"
                label: App.t("full_name")
                symbol: "person_outline"
                text: controller.name
                onTextEdited: controller.name = text
                onAccepted: contactField.focusField()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                SegmentChoice {
                    objectName: "bySmsSegment"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: App.t("by_sms")
                    symbol: "sms"
                    checked: controller.method === "phone"
                    onClicked: controller.method = "phone"
                }
                SegmentChoice {
                    objectName: "byEmailSegment"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: App.t("by_email")
                    symbol: "mail"
                    checked: controller.method === "email"
                    onClicked: controller.method = "email"
                }
            }

            // One field for both ways, so switching keeps what was typed.
            LabelledField {
                id: contactField
                readonly property bool byPhone: controller.method === "phone"
                Layout.fillWidth: true
                fieldName: "contactInput"
                label: byPhone ? App.t("phone_number") : App.t("email")
                hint: byPhone ? "0712 345 678" : "jina@mfano.co.tz"
                symbol: byPhone ? "phone" : "mail"
                inputMethodHints: byPhone ? Qt.ImhDialableCharactersOnly
                                          : Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: controller.contact
                onTextEdited: controller.contact = text
                onAccepted: controller.submit()
            }
        }

        // --- step 1: the code
        ColumnLayout {
            objectName: "codeStep"
            Layout.fillWidth: true
            visible: screen.step === 1
            spacing: 16

            Label {
                objectName: "codeSentTo"
                Layout.fillWidth: true
                text: App.t("code_sent_to").replace(/\{target\}/g, Format.phoneText(controller.target))
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                font.pixelSize: 15
            }

            InputField {
                id: codeField
                objectName: "codeInput"
                Layout.fillWidth: true
                label: App.t("verify")
                placeholderText: "------"
                horizontalAlignment: TextInput.AlignHCenter
                font.pixelSize: 26
                font.weight: Font.Bold
                font.letterSpacing: 10
                inputMethodHints: Qt.ImhDigitsOnly
                // Wider than the code, so a pasted "123 456" arrives whole; the wizard
                // keeps the digits.
                maximumLength: 32
                text: controller.code
                onTextEdited: controller.code = text
                onAccepted: controller.submit()
            }

            LinkButton {
                objectName: "changeContactButton"
                Layout.alignment: Qt.AlignHCenter
                text: App.t("change_contact")
                onClicked: controller.changeContact()
            }
        }

        // --- step 2: the other contact and the password
        ColumnLayout {
            objectName: "passwordStep"
            Layout.fillWidth: true
            visible: screen.step === 2
            spacing: 16

            Label {
                Layout.fillWidth: true
                text: App.t("almost_done")
                wrapMode: Text.Wrap
                font.pixelSize: 15
            }

            LabelledField {
                id: phoneField
                Layout.fillWidth: true
                fieldName: "phoneInput"
                enabled: !controller.phoneLocked
                label: App.t("phone_number")
                symbol: "phone"
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: controller.phone
                onTextEdited: controller.phone = text
                onAccepted: (emailField.enabled ? emailField : newPassword).focusField()
            }

            LabelledField {
                id: emailField
                Layout.fillWidth: true
                fieldName: "emailInput"
                enabled: !controller.emailLocked
                label: controller.method === "email" ? App.t("email") : App.t("email_optional")
                symbol: "mail"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: controller.email
                onTextEdited: controller.email = text
                onAccepted: newPassword.focusField()
            }

            PasswordField {
                id: newPassword
                Layout.fillWidth: true
                fieldName: "newPasswordInput"
                label: App.t("new_password")
                note: App.t("password_rule")
                text: controller.password
                onTextEdited: controller.password = text
                onAccepted: controller.submit()
            }
        }

        FormError {
            visible: controller.hasError
            text: controller.error
        }

        BusyButton {
            objectName: "mainButton"
            Layout.fillWidth: true
            label: screen.step === 0 ? App.t("send_code")
                 : screen.step === 1 ? App.t("verify")
                 : App.t("create_account")
            busy: controller.busy
            onClicked: controller.submit()
        }

        LinkButton {
            objectName: "resendButton"
            Layout.alignment: Qt.AlignHCenter
            visible: screen.step === 1
            enabled: !controller.busy
            text: App.t("resend_code")
            onClicked: controller.resend()
        }
    }
}
