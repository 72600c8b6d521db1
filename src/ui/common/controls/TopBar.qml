import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The top bar of a screen: the page colour without any tint, the title (or the app's icon and
// the brand title), and the screen's actions at the end:
// `TopBar { title: App.t("events"); BellButton {} }`.
// A tab's bar (no back button) keeps its title and actions in the tabs' content column, so the
// title starts where the content does on every tab; in a wide window the rail already shows the
// app's icon, so the brand bar leaves it out.
ToolBar {
    id: bar

    property string title
    property bool brand: false
    // A back button that closes the page this bar belongs to.
    property bool backButton: false
    default property alias actions: actionRow.data

    Material.background: Theme.page
    Material.foreground: Theme.title
    Material.elevation: 0
    implicitHeight: 64

    background: Rectangle {
        color: Theme.page
    }

    // The tabs' content column (see Readable) and whether the rail is shown.
    readonly property real columnWidth: 1100
    readonly property bool wide: Format.isWide(bar.Window.width)

    Item {
        id: lane
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: bar.backButton ? parent.width : Math.min(parent.width, bar.columnWidth)
    }

    RowLayout {
        anchors.fill: lane
        // The content's own margin: titles line up with the cards and rows under them.
        anchors.leftMargin: bar.backButton ? 4 : 16
        anchors.rightMargin: bar.backButton ? 12 : 4
        spacing: 4

        IconButton {
            objectName: "backButton"
            visible: bar.backButton
            text: App.t("back")
            symbol: "arrow_back"
            onClicked: Navigator.close(bar, false)
        }

        Image {
            objectName: "appIcon"
            visible: bar.brand && !bar.wide
            Layout.preferredHeight: 34
            Layout.preferredWidth: 34
            Layout.rightMargin: 4 // with the row's spacing, 8 to the title
            source: bar.brand ? "qrc:/assets/img/icon.png" : ""
            sourceSize.height: 34
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        BrandTitle {
            visible: bar.brand
        }

        Label {
            visible: !bar.brand
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: bar.title
            elide: Text.ElideRight
            color: Theme.title
            font.pixelSize: 19
            font.weight: 800
            Accessible.role: Accessible.Heading
        }

        Item {
            visible: bar.brand
            Layout.fillWidth: true
        }

        Row {
            id: actionRow
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
        }
    }
}
