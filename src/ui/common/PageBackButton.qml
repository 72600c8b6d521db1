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
    onClicked: Navigator.close(closes, false)
}
