import QtQuick
import QtQuick.Controls

Column {
    readonly property string title: "Choose"
    Label { text: "Choose" }
    Button { text: "One" }
}
