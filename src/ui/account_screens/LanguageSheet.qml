import QtQuick
import QtQuick.Controls
import Zawadio

// The language picker: Kiswahili, then English; the current one carries a check mark. A choice
// closes the sheet and then switches the app's language.
Item {
    id: sheet
    objectName: "languageSheet"

    readonly property string title: App.t("language")

    implicitHeight: column.implicitHeight

    SettingsChoices {
        id: choices
    }

    // A positioner: the rows are made anew when the choice changes.
    Column {
        id: column
        width: parent.width
        spacing: 0

        Label {
            width: column.width
            leftPadding: 24
            rightPadding: 24
            bottomPadding: 8
            text: sheet.title
            font.pixelSize: 18
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
        }

        Repeater {
            model: choices.languages
            delegate: PickerRow {
                required property var modelData
                objectName: "language-" + modelData.value
                width: column.width
                text: modelData.label
                current: modelData.current
                focus: modelData.current
                onClicked: {
                    const code = modelData.value
                    Navigator.close(sheet, true)
                    choices.chooseLanguage(code)
                }
            }
        }
    }
}
