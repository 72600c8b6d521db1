import QtQuick
import QtQuick.Controls
import Zawadio

Column {
    readonly property string title: "Choose"
    spacing: 8
    padding: 16

    Label { text: "Choose" }
    InputField {
        objectName: "sheetField"
        label: "Amount"
        focus: true
    }
    FilledButton {
        objectName: "sheetButton"
        text: "Continue"
    }
    OutlinedButton {
        objectName: "sheetOther"
        text: "Other"
    }
}
