import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Why a form's request failed, under its fields: plain text in error red, at most six lines.
Label {
    objectName: "errorText"
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    maximumLineCount: 6
    elide: Text.ElideRight
    color: Theme.error
    font.pixelSize: 14
}
