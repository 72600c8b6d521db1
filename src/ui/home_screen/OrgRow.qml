import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A horizontally scrolling row of organisation cards; a card opens its organisation's page.
// A vertical wheel turn over it scrolls the page (`page`), a horizontal one (or Shift and the
// wheel) scrolls the row, and the arrow keys move between the cards. The row starts and ends
// with the content column's margins, and a card cut at either end fades into the page there,
// so the cut reads as "more this way" at every width.
ListView {
    id: row

    property var orgs: []
    // The page the row sits in, which a vertical wheel turn scrolls.
    property Flickable page

    orientation: ListView.Horizontal
    implicitHeight: 196
    // Room for a card's focus ring inside the row's clip; the screen sets the row's own margins
    // so that its ends meet the content column's edges.
    leftMargin: 6
    rightMargin: 6
    spacing: 4
    clip: true
    model: orgs
    // The few featured cards are all made, so Tab reaches every one of them.
    cacheBuffer: 2400
    boundsBehavior: Flickable.StopAtBounds

    delegate: OrgCard {
        id: card
        objectName: "homeOrg"
        required property orgSummary modelData
        required property int index
        y: 4
        width: 240
        height: row.height - 8
        org: modelData
        onClicked: Pages.openOrg(modelData.type, modelData.id)
        onActiveFocusChanged: if (activeFocus) row.positionViewAtIndex(index, ListView.Contain)
        Keys.onRightPressed: row.focusCard(index + 1)
        Keys.onLeftPressed: row.focusCard(index - 1)
    }

    function focusCard(index) {
        if (index < 0 || index >= count)
            return
        positionViewAtIndex(index, ListView.Contain)
        const card = itemAtIndex(index)
        if (card)
            card.forceActiveFocus(Qt.TabFocusReason)
    }

    // Drawn over the row itself, not over its scrolling content.
    component EdgeFade: Rectangle {
        id: fade
        property bool atStart
        parent: row
        width: 24
        height: row.height
        z: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: fade.atStart ? Theme.page : "transparent" }
            GradientStop { position: 1; color: fade.atStart ? "transparent" : Theme.page }
        }
    }
    EdgeFade {
        objectName: "startFade"
        atStart: true
        x: 0
        visible: !row.atXBeginning
    }
    EdgeFade {
        objectName: "endFade"
        atStart: false
        x: row.width - width
        visible: !row.atXEnd
    }

    // The wheel goes where it points: up and down to the page, sideways to the row.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => {
            const shifted = (wheel.modifiers & Qt.ShiftModifier) !== 0
            const pixels = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
            const dx = pixels ? wheel.pixelDelta.x : wheel.angleDelta.x
            const dy = pixels ? wheel.pixelDelta.y : wheel.angleDelta.y
            const sideways = shifted ? (dy !== 0 ? dy : dx) : (Math.abs(dx) > Math.abs(dy) ? dx : 0)
            if (sideways !== 0) {
                row.scrollBy(row, sideways, true)
            } else if (row.page) {
                row.scrollBy(row.page, dy, false)
            } else {
                wheel.accepted = false
                return
            }
            wheel.accepted = true
        }
    }

    function scrollBy(view, delta, horizontal) {
        if (horizontal) {
            const min = view.originX - view.leftMargin
            const max = Math.max(min, view.originX + view.contentWidth + view.rightMargin
                                      - view.width)
            view.contentX = Math.max(min, Math.min(max, view.contentX - delta))
        } else {
            const min = view.originY - view.topMargin
            const max = Math.max(min, view.originY + view.contentHeight + view.bottomMargin
                                      - view.height)
            view.contentY = Math.max(min, Math.min(max, view.contentY - delta))
        }
    }
}
