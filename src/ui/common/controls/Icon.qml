import QtQuick
import QtQuick.Controls.impl
import Zawadio

// One of the app's monochrome icons, drawn in a colour: `Icon { symbol: "place"; color: ... }`.
IconImage {
    property string symbol
    property real size: 24

    source: symbol ? "qrc:/Zawadio/icons/" + symbol + ".svg" : ""
    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    color: Theme.text
}
