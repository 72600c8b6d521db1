import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Signing in with an e-mail address or phone number and the password. Closes itself with true
// once the user is signed in, here or through an account created from here.
Page {
    id: screen
    objectName: "signInScreen"
    title: App.t("sign_in")
    padding: 0

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("sign_in")
        backButton: true
    }

    SignInController {
        id: controller
        onFocusReleased: KeyboardFocus.release(screen)
    }

    Component.onCompleted: identifier.focusField()

    FormBody {
        anchors.fill: parent
        maxWidth: 460

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            logoHeight: 80
            Layout.bottomMargin: 8
        }

        LabelledField {
            id: identifier
            objectName: "identifierField"
            Layout.fillWidth: true
            label: App.t("email_or_phone")
            symbol: "person_outline"
            text: controller.identifier
            fieldName: "identifierInput"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                              | Qt.ImhNoPredictiveText
            onTextEdited: controller.identifier = text
            onAccepted: password.focusField()
        }

        PasswordField {
            id: password
            objectName: "passwordField"
            Layout.fillWidth: true
            label: App.t("password")
            text: controller.password
            fieldName: "passwordInput"
            obscured: controller.obscure
            flipsItself: false
            onEyeClicked: controller.toggleObscure()
            onTextEdited: controller.password = text
            onAccepted: controller.submit()
        }

        LinkButton {
            objectName: "forgotPasswordButton"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -10
            text: App.t("forgot_password")
            onClicked: controller.forgotPassword()
        }

        FormError {
            visible: controller.hasError
            text: controller.error
        }

        BusyButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            label: App.t("sign_in")
            busy: controller.busy
            onClicked: controller.submit()
        }

        LinkButton {
            objectName: "createAccountButton"
            Layout.alignment: Qt.AlignHCenter
            text: App.t("no_account_create")
            onClicked: controller.createAccount()
        }
    }
}
