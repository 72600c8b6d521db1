import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The account tab's invitation to sign in or to create an account.
Card {
    id: card

    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 14

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            logoHeight: 70
        }
        Label {
            Layout.fillWidth: true
            text: App.t("signed_out_intro")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
        }
        FilledButton {
            objectName: "signInButton"
            topInset: 0
            bottomInset: 0
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: App.t("sign_in")
            onClicked: Navigator.open("SignInScreen")
        }
        OutlinedButton {
            objectName: "createAccountButton"
            topInset: 0
            bottomInset: 0
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: App.t("create_account")
            onClicked: Navigator.open("RegisterScreen")
        }
    }
}
