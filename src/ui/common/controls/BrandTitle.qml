import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The product name as the title of the home tab: "Zawa" in brand navy (white on dark) and
// "dio" in accent orange.
Label {
    readonly property string productName: "Zawadio"

    textFormat: Text.StyledText
    text: "<font color=\"" + (Theme.dark ? "#ffffff" : Colors.brandNavy) + "\">"
          + productName.substring(0, 4) + "</font><font color=\"" + Colors.accentOrange + "\">"
          + productName.substring(4) + "</font>"
    font.pixelSize: 21
    font.weight: 800
    font.letterSpacing: -0.3

    Accessible.role: Accessible.Heading
    Accessible.name: productName
}
