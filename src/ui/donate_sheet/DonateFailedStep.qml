import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The donation sheet when the payment did not go through: why, "Try again" back to the form,
// and Close.
ColumnLayout {
    id: step
    objectName: "failedView"

    required property DonateController controller

    // The step starts on its heading, so a screen reader says why the payment failed; Tab
    // goes on to "Try again".
    function focusMain() {
        heading.forceActiveFocus()
    }

    spacing: 12

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        symbol: "error"
        size: 64
        color: Theme.error
    }
    Label {
        id: heading
        objectName: "failedHeading"
        Layout.fillWidth: true
        text: App.t("not_paid")
        // Heard when the step starts: that it failed, and why.
        Accessible.name: text + " " + step.controller.payment.resultMessage
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 20
        font.weight: Font.ExtraBold
        color: Theme.title
    }
    Label {
        objectName: "failedText"
        Layout.fillWidth: true
        text: step.controller.payment.resultMessage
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
        onClicked: step.controller.tryAgain()
    }
    TextButton {
        objectName: "closeFailed"
        Layout.alignment: Qt.AlignHCenter
        text: App.t("close")
        onClicked: step.controller.close()
    }
}
