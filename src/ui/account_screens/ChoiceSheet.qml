import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The picker of one setting: the language (Kiswahili, then English) or the appearance (as the
// device, light, dark). The current choice carries a check mark. A choice closes the sheet and
// then applies it.
//     Navigator.openSheet("ChoiceSheet", { setting: "language" })   // or "appearance"
Item {
    id: sheet

    // "language" or "appearance": the key of the account screen's row, which is also the key of
    // the sheet's title.
    required property string setting
    readonly property bool picksLanguage: setting === "language"
    readonly property string title: App.t(setting)

    objectName: picksLanguage ? "languageSheet" : "themeSheet"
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
            model: sheet.picksLanguage ? choices.languages : choices.themes
            delegate: PickerRow {
                required property var modelData
                objectName: (sheet.picksLanguage ? "language-" : "theme-") + modelData.value
                Layout.fillWidth: true
                text: modelData.label
                symbol: modelData.icon ?? ""
                current: modelData.current
                focus: modelData.current
                onClicked: {
                    const value = modelData.value
                    Navigator.close(sheet, true)
                    if (sheet.picksLanguage)
                        choices.chooseLanguage(value)
                    else
                        choices.chooseTheme(value)
                }
            }
        }
    }
}
