import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The donation sheet once the payment went through: thanks, what was paid, the offer to join
// the organisation where it stands, and Close.
ColumnLayout {
    id: step
    objectName: "doneView"

    required property DonateController controller

    // The step starts on its heading, so a screen reader says the payment went through; Tab
    // goes on to "Yes, join" or Close.
    function focusMain() {
        heading.forceActiveFocus()
    }

    spacing: 12

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        symbol: "check_circle"
        size: 72
        color: Colors.successGreen
    }
    Label {
        id: heading
        objectName: "doneHeading"
        Layout.fillWidth: true
        text: App.t("thank_you")
        // Heard when the step starts: the thanks (once, when the service's message has its
        // own), and what was paid.
        Accessible.name: step.controller.payment.doneText.startsWith(text)
                         ? step.controller.payment.doneText
                         : text + " " + step.controller.payment.doneText
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 22
        font.weight: Font.ExtraBold
        color: Theme.title
    }
    Label {
        objectName: "doneText"
        Layout.fillWidth: true
        text: step.controller.payment.doneText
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
        visible: step.controller.payment.offerMembership
        implicitHeight: offer.implicitHeight + 32

        ColumnLayout {
            id: offer
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            Label {
                Layout.fillWidth: true
                text: step.controller.membershipQuestion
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
                onClicked: step.controller.join()
            }
        }
    }
    TextButton {
        id: closeButton
        objectName: "closeDone"
        Layout.alignment: Qt.AlignHCenter
        text: App.t("close")
        onClicked: step.controller.close()
    }
}
