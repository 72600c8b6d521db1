import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The frame of the profile and password forms: a column at most 520 wide at the top of a
// scrolling area, the fields, the failure under them in error red and the Save button (50 high,
// disabled while saving, keeping its label).
FormBody {
    id: form

    property AccountEditor editor
    default property alias fields: fieldColumn.data

    maxWidth: 520

    ColumnLayout {
        id: fieldColumn
        Layout.fillWidth: true
        spacing: 16
    }

    FormError {
        visible: form.editor !== null && form.editor.hasError
        text: form.editor ? form.editor.error : ""
    }

    FilledButton {
        objectName: "saveButton"
        Layout.fillWidth: true
        implicitHeight: 50
        topInset: 0
        bottomInset: 0
        enabled: form.editor !== null && !form.editor.busy
        text: App.t("save")
        onClicked: form.editor.save()
        onActiveFocusChanged: if (activeFocus) form.reveal(this)
    }
}
