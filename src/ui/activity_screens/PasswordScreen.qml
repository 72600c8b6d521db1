import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Changing the password: the current one, the new one (with its rule under it) and the new one
// again. The service decides whether they are right.
Page {
    id: page
    objectName: "passwordScreen"
    title: App.t("change_password")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("change_password")
        backButton: true
    }

    PasswordController {
        id: controller
    }

    Component.onCompleted: currentField.focusField()

    EditorForm {
        id: form
        anchors.fill: parent
        editor: controller

        PasswordField {
            id: currentField
            Layout.fillWidth: true
            label: App.t("current_password")
            fieldName: "currentInput"
            text: controller.current
            onTextEdited: controller.current = text
            onAccepted: newField.focusField()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
        PasswordField {
            id: newField
            Layout.fillWidth: true
            label: App.t("new_password")
            note: App.t("password_rule")
            fieldName: "newInput"
            text: controller.newPassword
            onTextEdited: controller.newPassword = text
            onAccepted: confirmField.focusField()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
        PasswordField {
            id: confirmField
            Layout.fillWidth: true
            label: App.t("confirm_password")
            fieldName: "confirmInput"
            text: controller.confirm
            onTextEdited: controller.confirm = text
            onAccepted: controller.save()
            field.onActiveFocusChanged: if (field.activeFocus) form.reveal(this)
        }
    }
}
