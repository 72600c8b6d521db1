import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The app's own dialog for choosing where to save a file, opened by SaveFileChooser when the
// platform has no dialog of its own: the folder on a line of its own, the file's name in a field,
// the kind of file when there is a choice, Cancel and Save. Enter saves; Esc cancels. A name typed
// with a folder of its own ("~/Desktop/qr.png", a full path) goes there instead.
ColumnLayout {
    id: dialog
    objectName: "saveFileDialog"

    // The SaveFileChooser that opened it: its title, suggested file and formats.
    property SaveFileChooser chooser
    // The title without the "…" of the button that opened it: the dialog is what it promised.
    readonly property string title: chooser ? chooser.title.replace(/\s*(…|\.\.\.)$/, "") : ""
    // Room for a long folder and name where the window has it.
    readonly property real preferredWidth: 560
    property int formatIndex: 0
    readonly property TextField nameField: nameBox.field
    // The name typed does not name a file; said under the field until it changes.
    property bool refused: false

    spacing: 16

    function save() {
        const file = chooser.fileFor(nameField.text, formatIndex)
        if (file.toString() === "") {
            refused = true
            nameField.forceActiveFocus()
            return
        }
        chooser.chosen(file)
        Navigator.close(dialog, true)
    }

    // Picking another kind of file changes the ending of the name typed, when it has a known one.
    function pickFormat(index) {
        formatIndex = index
        const suffix = chooser.formats[index].suffix
        const name = nameField.text
        const dot = name.lastIndexOf(".")
        if (dot > name.lastIndexOf("/") && chooser.suffixes.indexOf(name.slice(dot + 1).toLowerCase()) >= 0)
            nameField.text = name.slice(0, dot + 1) + suffix
    }

    Label {
        Layout.fillWidth: true
        text: dialog.title
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.text
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: App.t("file_folder")
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.hint
        }
        Label {
            objectName: "fileFolder"
            Layout.fillWidth: true
            text: dialog.chooser
                  ? FileChoice.shownName(FileChoice.folderOf(dialog.chooser.suggestedFile)) : ""
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Theme.text
        }
    }

    LabelledField {
        id: nameBox
        Layout.fillWidth: true
        label: App.t("file_name")
        labelColor: Theme.hint
        fieldName: "fileNameField"
        field.focus: true
        focus: true
        text: dialog.chooser ? FileChoice.fileName(dialog.chooser.suggestedFile) : ""
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onTextEdited: dialog.refused = false
        onAccepted: dialog.save()
        Component.onCompleted: {
            // The name itself selected, so typing replaces it and keeps the ending.
            const dot = text.lastIndexOf(".")
            field.select(0, dot > 0 ? dot : text.length)
        }
    }

    Label {
        objectName: "fileNameRefused"
        Layout.fillWidth: true
        visible: dialog.refused
        text: App.t("file_name_missing")
        color: Theme.error
        wrapMode: Text.Wrap
    }

    Flow {
        Layout.fillWidth: true
        // Apart enough that a focus ring never touches the neighbouring choice.
        spacing: 16
        visible: dialog.chooser !== null && dialog.chooser.formats.length > 1

        Repeater {
            model: dialog.chooser ? dialog.chooser.formats : []
            delegate: RadioButton {
                required property var modelData
                required property int index
                objectName: "format_" + modelData.suffix
                text: modelData.label
                checked: index === dialog.formatIndex
                Accessible.name: App.t("file_kind") + " " + modelData.label
                onClicked: dialog.pickFormat(index)
                Keys.onReturnPressed: dialog.save()
                Keys.onEnterPressed: dialog.save()

                FocusRing {
                    control: parent
                    radiusOfShape: 12
                    gap: 1
                    surroundColor: Theme.card
                }
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignRight
        // Wide enough apart that the focus rings of the two buttons never touch.
        spacing: 16

        TextButton {
            objectName: "cancelButton"
            text: App.t("cancel")
            onClicked: Navigator.close(dialog, false)
        }
        FilledButton {
            objectName: "saveButton"
            text: App.t("save")
            onClicked: dialog.save()
        }
    }
}
