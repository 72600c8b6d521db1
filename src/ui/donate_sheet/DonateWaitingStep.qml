import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The donation sheet while the payer answers the PIN prompt: a spinner with the time left, what
// to do on the phone, "I have paid" to ask at once, and Close.
ColumnLayout {
    id: step
    objectName: "waitingView"

    required property DonateController controller

    // The step starts on its heading, so a screen reader says what happens now; Tab goes on
    // to "I have paid".
    function focusMain() {
        heading.forceActiveFocus()
    }

    spacing: 12

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        implicitWidth: 64
        implicitHeight: 64
        BusyIndicator {
            anchors.fill: parent
            running: step.visible
            Material.accent: Colors.accentOrange
        }
        Label {
            objectName: "timeLeft"
            anchors.centerIn: parent
            visible: step.controller.payment.hasPayment
            text: step.controller.payment.timeLeftText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            Accessible.name: text
        }
    }
    Label {
        id: heading
        objectName: "waitingHeading"
        Layout.fillWidth: true
        text: App.t("check_phone")
        // Heard when the step starts: what to do, and the detail under it.
        Accessible.name: text + " " + step.controller.waitingText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 19
        font.weight: Font.ExtraBold
        color: Theme.title
    }
    Label {
        objectName: "waitingText"
        Layout.fillWidth: true
        text: step.controller.waitingText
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
        onClicked: step.controller.payment.checkNow()
    }
    TextButton {
        objectName: "closeWaiting"
        Layout.alignment: Qt.AlignHCenter
        text: App.t("close")
        onClicked: step.controller.close()
    }
}
