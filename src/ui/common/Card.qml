import QtQuick
import Zawadio

// The flat card surface: no shadow, corners of 16, a 1-pixel border.
Rectangle {
    radius: 16
    color: Theme.card
    border.width: 1
    border.color: Theme.cardBorder
}
