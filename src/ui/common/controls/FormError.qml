import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Why a form's request failed, under its fields: plain text in error red, at most six lines.
// Each new failure is read out to screen readers once, as a notification (a text item cannot
// carry that role, hence the item around it), and the keyboard goes back to the field the
// form took it from when it sent the request, so the user can correct it at once.
Item {
    id: error
    objectName: "errorText"

    property alias text: label.text

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Notification
    Accessible.name: text

    Label {
        id: label
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        color: Theme.error
        font.pixelSize: 14
        Accessible.ignored: true
    }

    function tell() {
        if (!visible || text === "")
            return
        KeyboardFocus.giveBack()
        ScreenReader.announce(error)
    }

    // Both change together when a request fails: one announcement for the pair.
    onVisibleChanged: Qt.callLater(tell)
    onTextChanged: Qt.callLater(tell)
}
