import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    // A layout, so the sheet knows its height at once: it opens at that height. (The rows are
    // made anew only while the sheet closes.)
    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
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
                Layout.fillWidth: true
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
