import QtQuick
import Zawadio

// Draws an ApiLoader: the loading view, the error view with "Try again", or the content.
// The content component stays alive through refreshes:
//     ApiLoaderView { loader: controller.loader; content: Component { ... } }
Item {
    id: view

    property ApiLoader loader
    property Component content
    readonly property var contentItem: contentLoader.item

    LoadingView {
        anchors.fill: parent
        visible: view.loader !== null && view.loader.status === ApiLoader.Loading
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: view.loader !== null && view.loader.status === ApiLoader.Failed
        message: view.loader ? view.loader.error : ""
        onRetry: view.loader.retry()
    }

    Loader {
        id: contentLoader
        anchors.fill: parent
        active: view.loader !== null && view.loader.status === ApiLoader.Content
        sourceComponent: view.content
    }
}
