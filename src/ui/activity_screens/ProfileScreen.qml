import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Editing the user's name, e-mail address, phone number and location. Saving closes the page
// and says so; a failure shows under the form and the page stays.
Page {
    id: page
    objectName: "profileScreen"
    title: App.t("edit_profile")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("edit_profile")
        backButton: true
    }

    ProfileController {
        id: controller
    }

    Component.onCompleted: nameField.focusField()

    EditorForm {
        id: form
        anchors.fill: parent
        editor: controller

        LabelledField {
            id: nameField
            Layout.fillWidth: true
            label: App.t("full_name")
            fieldName: "nameInput"
            text: controller.name
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: controller.name = text
            onAccepted: emailField.focusField()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
        LabelledField {
            id: emailField
            Layout.fillWidth: true
            label: App.t("email")
            fieldName: "emailInput"
            text: controller.email
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                              | Qt.ImhNoPredictiveText
            onTextEdited: controller.email = text
            onAccepted: phoneField.focusField()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
        LabelledField {
            id: phoneField
            Layout.fillWidth: true
            label: App.t("phone_number")
            fieldName: "phoneInput"
            text: controller.phone
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onTextEdited: controller.phone = text
            onAccepted: locationField.focusField()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
        LabelledField {
            id: locationField
            Layout.fillWidth: true
            label: App.t("location")
            fieldName: "locationInput"
            text: controller.location
            onTextEdited: controller.location = text
            onAccepted: controller.save()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
    }
}
