import QtQuick
import Zawadio

// The back arrow over a page's picture header: white on a navy disc so it reads on any picture;
// closes the page, sheet or dialog that holds `closes`.
IconButton {
    required property Item closes

    objectName: "backButton"
    text: App.t("back")
    symbol: "arrow_back"
    symbolColor: "white"
    surroundColor: Colors.brandNavy
    discColor: Qt.rgba(Colors.brandNavy.r, Colors.brandNavy.g, Colors.brandNavy.b, 0.7)
    onClicked: Navigator.close(closes, false)
}
