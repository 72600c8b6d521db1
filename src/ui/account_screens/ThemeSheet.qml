import QtQuick
import QtQuick.Controls
import Zawadio

// The appearance picker: as the device, light, dark; the current one carries a check mark. A
// choice closes the sheet and then applies the appearance.
Item {
    id: sheet
    objectName: "themeSheet"

    readonly property string title: App.t("appearance")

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
            model: choices.themes
            delegate: PickerRow {
                required property var modelData
                objectName: "theme-" + modelData.value
                width: column.width
                text: modelData.label
                symbol: modelData.icon
                current: modelData.current
                focus: modelData.current
                onClicked: {
                    const mode = modelData.value
                    Navigator.close(sheet, true)
                    choices.chooseTheme(mode)
                }
            }
        }
    }
}
