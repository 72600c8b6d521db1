import QtQuick
import QtQuick.Controls.impl
import Zawadio

// One of the app's monochrome icons, drawn in a colour: `Icon { name: "place"; color: ... }`.
IconImage {
    property string name
    property real size: 24

    source: name ? "qrc:/Zawadio/icons/" + name + ".svg" : ""
    width: size
    height: size
    sourceSize: Qt.size(size, size)
    color: Theme.text
}
