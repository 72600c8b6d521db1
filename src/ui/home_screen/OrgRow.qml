import QtQuick
import QtQuick.Controls
import Zawadio

// A horizontally scrolling row of organisation cards; a card opens its organisation's page.
// The mouse wheel scrolls it sideways (until its end, then the page scrolls on), and the arrow
// keys move between the cards.
ListView {
    id: row

    property var orgs: []

    orientation: ListView.Horizontal
    implicitHeight: 196
    leftMargin: 12
    rightMargin: 12
    spacing: 4
    clip: true
    model: orgs
    // The few featured cards are all made, so Tab reaches every one of them.
    cacheBuffer: 2400
    boundsBehavior: Flickable.StopAtBounds

    delegate: OrgCard {
        id: card
        objectName: "homeOrg"
        required property var modelData
        required property int index
        y: 4
        width: 240
        height: row.height - 8
        org: modelData
        onClicked: Orgs.open(Records.text(modelData, "type"), Records.text(modelData, "id"))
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

    // A vertical wheel turn scrolls the row sideways; at either end it goes on to the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => {
            const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            const min = row.originX - row.leftMargin
            const max = Math.max(min, row.originX + row.contentWidth + row.rightMargin - row.width)
            const target = Math.max(min, Math.min(max, row.contentX - delta))
            wheel.accepted = target !== row.contentX
            row.contentX = target
        }
    }
}
