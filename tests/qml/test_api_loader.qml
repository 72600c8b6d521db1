import QtQuick
import QtQuick.Controls
import QtTest
import Zawadio
import ZawadioTest

// An ApiLoader written in QML: a read action with its query, drawn by ApiLoaderView.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    Component {
        id: loaderView

        ApiLoaderView {
            property alias action: apiLoader.action
            property alias query: apiLoader.query

            anchors.fill: parent
            loader: ApiLoader {
                id: apiLoader
            }
            content: Component {
                Label {
                    objectName: "content"
                    text: (apiLoader.answer.items || []).length + " organisations"
                }
            }
        }
    }

    TestCase {
        name: "ApiLoaderInQml"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return App.started }, 30000)
        }

        function test_actionWithQueryShowsContent() {
            const view = createTemporaryObject(loaderView, root,
                                               { action: "orgs", query: { type: "group" } })
            compare(view.loader.status, ApiLoader.Loading)
            tryCompare(view.loader, "status", ApiLoader.Content, 10000)
            const label = findChild(view, "content")
            verify(label !== null)
            verify(view.loader.answer.items.length > 0)
            compare(label.text, view.loader.answer.items.length + " organisations")
            compare(view.loader.answer.items[0].type, "group")
        }

        function test_refusedQueryShowsErrorAndRetry() {
            const view = createTemporaryObject(loaderView, root,
                                               { action: "orgs", query: { type: "club" } })
            tryCompare(view.loader, "status", ApiLoader.Failed, 10000)
            verify(view.loader.error !== "")
            const error = findChild(view, "errorView")
            verify(error.visible)
            compare(findChild(view, "content"), null)

            // Retry with the query put right loads the content.
            view.query = { type: "charity" }
            mouseClick(findChild(error, "retryButton"))
            compare(view.loader.status, ApiLoader.Loading)
            tryCompare(view.loader, "status", ApiLoader.Content, 10000)
        }
    }
}
