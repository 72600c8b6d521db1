import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The bottom sheet that shares an organisation's donation link: its QR code, the link to select
// or copy, and the code saved as a picture for print.
ColumnLayout {
    id: sheet
    objectName: "shareQrSheet"

    property orgDetails org
    property string link
    readonly property string title: org.name
    readonly property alias code: qrCode

    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: sheet.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: 18
        font.weight: Font.ExtraBold
        Accessible.role: Accessible.Heading
    }
    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 4
        text: App.t("qr_scan_to_donate")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.hint
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        implicitWidth: qrCode.width + 24
        implicitHeight: qrCode.height + 24
        radius: 16
        color: "white"

        QrCode {
            id: qrCode
            objectName: "qrCode"
            anchors.centerIn: parent
            width: 220
            height: 220
            text: sheet.link
            color: Colors.brandNavy
            Accessible.role: Accessible.Graphic
            Accessible.name: App.t("qr_scan_to_donate")
        }
    }

    TextEdit {
        objectName: "shareLink"
        textFormat: TextEdit.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        text: sheet.link
        readOnly: true
        selectByMouse: true
        persistentSelection: false
        wrapMode: TextEdit.WrapAnywhere
        horizontalAlignment: TextEdit.AlignHCenter
        font.pixelSize: 13 // 12.5 rounded: pixel sizes are whole
        color: Theme.text
        selectionColor: Theme.primary
        selectedTextColor: Theme.onPrimary
        Accessible.role: Accessible.EditableText
        Accessible.name: sheet.link
    }

    FilledButton {
        objectName: "copyLink"
        focus: true
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        text: App.t("copy_link")
        icon.source: "qrc:/Zawadio/icons/copy.svg"
        onClicked: ShareQr.copyLink(sheet, sheet.link)
    }

    TextButton {
        objectName: "saveQr"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        Layout.bottomMargin: 24
        text: App.t("save_qr")
        icon.source: "qrc:/Zawadio/icons/download.svg"
        onClicked: saveDialog.open()
    }

    SaveFileChooser {
        id: saveDialog
        title: App.t("save_qr")
        // A name in the user's Pictures folder (home without one), never the working folder.
        suggestedFile: ShareQr.suggestedQrFile(sheet.org)
        formats: [{ label: "PNG", suffix: "png" }, { label: "SVG", suffix: "svg" }]
        onChosen: file => ShareQr.saveQr(file, sheet.link)
    }
}
