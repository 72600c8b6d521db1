import QtQuick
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
            formStep.focusMain()
            break
        case DonateController.Waiting:
            waitingStep.focusMain()
            break
        case DonateController.Done:
            doneStep.focusMain()
            break
        case DonateController.Failed:
            failedStep.focusMain()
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

            DonateFormStep {
                id: formStep
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Form
                controller: controller
                onPay: sheet.pay()
            }
            DonateWaitingStep {
                id: waitingStep
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Waiting
                controller: controller
            }
            DonateDoneStep {
                id: doneStep
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Done
                controller: controller
            }
            DonateFailedStep {
                id: failedStep
                Layout.fillWidth: true
                visible: sheet.step === DonateController.Failed
                controller: controller
            }
        }
    }
}
