import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The end of a list whose service has more pages: the outlined "Show more" button, or a spinner
// in its place while a page is loading.
//     ShowMore { loading: controller.loading; buttonName: "showMore"; onShowMore: ... }
Item {
    id: ending

    property bool loading
    // The button's objectName, by which tests and the accessibility walk find it.
    property alias buttonName: button.objectName

    signal showMore()

    BusyIndicator {
        anchors.centerIn: parent
        visible: ending.loading
        running: visible
    }

    OutlinedButton {
        id: button
        anchors.centerIn: parent
        visible: !ending.loading
        text: App.t("load_more")
        onClicked: ending.showMore()
    }
}
