import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The app's text field: filled, outlined with corners of 14, inner spacing of 14. `label` is
// shown while the field is empty and names the field for screen readers. A locked field shows
// its value in the ordinary text colour.
TextField {
    id: control

    property string label

    placeholderText: label
    placeholderTextColor: Theme.hint
    color: Theme.text
    padding: 14
    leftPadding: 14
    rightPadding: 14
    topPadding: 14
    bottomPadding: 14
    selectByMouse: true

    // Screen readers read this field through the app's own accessible interface for text
    // fields, which keeps this name on a password field and gives out only masked text.
    Accessible.name: label

    background: Surface {
        implicitWidth: 200
        implicitHeight: 50
        radius: 14
        color: Theme.fieldFill
        borderWidth: control.activeFocus ? 2 : 1
        borderColor: control.activeFocus ? Theme.primary : Theme.fieldBorder
        opacity: control.enabled ? 1 : 0.6
    }
}
