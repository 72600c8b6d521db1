import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The signed-in user: the avatar (initials, covered by the photo when there is one), the name,
// the phone number or e-mail address, and the role.
Card {
    id: card

    property AccountController account

    implicitHeight: row.implicitHeight + 36

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 18
        spacing: 16

        Rectangle {
            id: avatar
            implicitWidth: 60
            implicitHeight: 60
            radius: 30
            color: Colors.brandNavy
            Accessible.ignored: true

            Label {
                objectName: "initials"
                anchors.centerIn: parent
                text: card.account.initials
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Bold
            }

            Image {
                id: photo
                anchors.fill: parent
                source: card.account.photo
                // Drawn round by the picture below.
                visible: false
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: Math.ceil(avatar.width * Screen.devicePixelRatio)
                sourceSize.height: Math.ceil(avatar.height * Screen.devicePixelRatio)
            }
            ShapedPicture {
                anchors.fill: parent
                visible: photo.status === Image.Ready
                picture: photo
                topRadius: avatar.radius
                bottomRadius: avatar.radius
            }
            // Smooths the round edge of the photo.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -0.5
                visible: photo.status === Image.Ready
                radius: width / 2
                color: "transparent"
                border.width: 1.5
                border.color: Theme.card
                antialiasing: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            // The name takes the room the avatar leaves, however long it is.
            Layout.preferredWidth: 1
            spacing: 4

            Label {
                objectName: "profileName"
                Layout.fillWidth: true
                text: card.account.name
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: 800
            }
            Label {
                objectName: "contactLine"
                Layout.fillWidth: true
                visible: text !== ""
                text: card.account.contactLine
                elide: Text.ElideRight
                color: Theme.hint
                font.pixelSize: 14
            }
            Rectangle {
                Layout.topMargin: 4
                implicitWidth: roleLabel.implicitWidth + 20
                implicitHeight: roleLabel.implicitHeight + 8
                radius: 8
                color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g, Colors.accentOrange.b, 0.14)

                Label {
                    id: roleLabel
                    objectName: "roleChip"
                    anchors.centerIn: parent
                    text: card.account.roleText
                    color: Theme.accentText
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }
        }
    }
}
