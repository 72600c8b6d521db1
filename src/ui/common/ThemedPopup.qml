import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// A popup in the app's theme. A popup takes its style from the window, not from the item that
// opens it, so every popup of the app starts from this one.
Popup {
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.card
    Material.foreground: Theme.text
}
