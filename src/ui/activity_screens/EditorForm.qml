import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zawadio

// The frame of the profile and password forms: a column at most 520 wide at the top of a
// scrolling area, the fields, the failure under them in error red and the Save button (50 high,
// disabled while saving, keeping its label).
FormScroller {
    id: form

    property AccountEditor editor
    default property alias fields: fieldColumn.data

    contentHeight: readable.implicitHeight + 48

    Readable {
        id: readable
        maxWidth: 520
        width: form.width
        y: 16

        ColumnLayout {
            x: 20
            width: readable.column.width - 40
            spacing: 16

            ColumnLayout {
                id: fieldColumn
                Layout.fillWidth: true
                spacing: 16
            }

            Label {
                objectName: "errorText"
                Layout.fillWidth: true
                visible: form.editor !== null && form.editor.hasError
                text: form.editor ? form.editor.error : ""
                wrapMode: Text.Wrap
                maximumLineCount: 6
                elide: Text.ElideRight
                color: Colors.errorRed
                font.pixelSize: 14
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
    }
}
