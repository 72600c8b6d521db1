import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The app's password field: a labelled field with a lock in front, hidden text, and an eye
// button at its end that shows or hides what was typed. `obscured` says whether the text is
// hidden; the eye flips it, unless the screen keeps that choice itself (`flipsItself: false`,
// then it answers `eyeClicked`).
LabelledField {
    id: box

    property bool obscured: true
    property bool flipsItself: true

    signal eyeClicked()

    symbol: "lock"
    echoMode: obscured ? TextInput.Password : TextInput.Normal
    trailingRoom: 40
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase
                      | Qt.ImhNoPredictiveText

    IconButton {
        objectName: "eyeButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: App.t(box.obscured ? "show_password" : "hide_password")
        symbol: box.obscured ? "eye" : "eye_off"
        symbolColor: Theme.hint
        surroundColor: Theme.fieldFill
        // To a screen reader a check box that stays "Show password", checked while the text
        // shows, so a press is heard as the new state. Qt's buttons hand their own states over
        // when a screen reader starts listening or the button is made while one listens; the
        // handlers put the eye's back.
        readonly property int choiceRole: Accessible.CheckBox
        Accessible.role: Accessible.CheckBox
        Accessible.name: App.t("show_password")
        Accessible.checkable: true
        Accessible.checked: !box.obscured
        Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
        Accessible.onCheckedChanged: if (Accessible.checked === box.obscured)
                                         Accessible.checked = Qt.binding(() => !box.obscured)
        onClicked: {
            if (box.flipsItself)
                box.obscured = !box.obscured
            box.eyeClicked()
        }
    }
}
