import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A flat button of semi-bold text in the link colour, for a form's side ways ("Forgot
// password?", "Resend code").
TextButton {
    Material.foreground: Theme.link
    font.weight: Font.DemiBold
}
