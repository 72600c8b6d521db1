import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A heading between the rows of the account tab: small, bold, upper-cased, in the hint colour.
Label {
    font.pixelSize: 12
    font.weight: Font.Bold
    font.letterSpacing: 0.8
    font.capitalization: Font.AllUppercase
    color: Theme.hint
    topPadding: 20
    bottomPadding: 6
    leftPadding: 4
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
