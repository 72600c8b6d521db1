import QtQuick
import Zawadio

// The flat card surface: no shadow, corners of 16, a 1-pixel border.
Surface {
    radius: 16
    color: Theme.card
    borderWidth: 1
    borderColor: Theme.cardBorder
}
