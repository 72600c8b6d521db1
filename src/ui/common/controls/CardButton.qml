import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A card the user can tap as a whole (tiles). Its `text` is what a screen reader announces.
// Space, Enter and Return press it. A card with nothing to open (`interactive: false`) reads as
// text: no hover, no press tint, not in the Tab order.
AbstractButton {
    id: control

    property bool interactive: true

    padding: 12
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The page a card opens needs a connection to the service; after a pause there is none, so
    // one is opened while the pointer or the focus rests on the card (a connect sends nothing).
    onHoveredChanged: if (hovered && interactive) App.openConnection()
    onActiveFocusChanged: if (activeFocus && interactive) App.openConnection()

    background: Card {
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.text
            opacity: !control.interactive ? 0 : control.down ? 0.10 : control.hovered ? 0.04 : 0
        }
        FocusRing {
            control: control
            radiusOfShape: 16
        }
    }
}
