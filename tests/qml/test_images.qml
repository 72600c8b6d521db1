import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Network pictures: drawn once they arrive, and never a broken picture; the placeholder stays
// for a missing picture, no address, or an address that is not on the web.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    ApiLoader {
        id: groups
        action: App.started ? "orgs" : ""
        query: ({ type: "group" })
    }

    Component {
        id: netImage
        NetImage {
            width: 80
            height: 80
        }
    }

    Component {
        id: orgTile
        OrgTile {
            width: 600
        }
    }

    TestCase {
        name: "Images"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return App.started }, 30000)
            tryCompare(groups, "status", ApiLoader.Content, 10000)
        }

        function firstGroup() {
            return groups.answer.items[0]
        }

        function logoOfSomeGroup() {
            const items = groups.answer.items
            for (let i = 0; i < items.length; ++i) {
                if (typeof items[i].logo === "string" && items[i].logo !== "")
                    return items[i].logo
            }
            return ""
        }

        function test_pictureArrives() {
            const logo = logoOfSomeGroup()
            verify(logo !== "")
            const image = createTemporaryObject(netImage, root, { source: logo })
            verify(findChild(image, "placeholder").visible)
            tryVerify(function () { return image.loaded }, 10000)
            verify(!findChild(image, "placeholder").visible)
            verify(findChild(image, "image").visible)
        }

        // A picture out of sight is not asked for until it comes into sight.
        function test_pictureOutOfSightWaits() {
            const logo = logoOfSomeGroup()
            const image = createTemporaryObject(netImage, root, { source: logo, y: root.height + 40 })
            waitForRendering(root)
            compare(findChild(image, "image").status, Image.Null)
            compare(String(findChild(image, "image").source), "")
            image.y = 10
            tryVerify(function () { return image.loaded }, 10000)
        }

        function test_placeholderStays_data() {
            return [
                { tag: "missing picture", source: Service.baseUrl + "img/logo/group-none.png",
                  status: Image.Error },
                { tag: "no address", source: "", status: Image.Null },
                { tag: "not a web address", source: "file:///etc/hostname", status: Image.Null },
                { tag: "relative address", source: "logo.png", status: Image.Null },
                { tag: "address of 100,000 characters",
                  source: Service.baseUrl + "img/logo/" + "a".repeat(100000) + ".png",
                  status: Image.Null }
            ]
        }

        function test_placeholderStays(data) {
            const image = createTemporaryObject(netImage, root, { source: data.source })
            // Wait until the picture has been tried and has failed, not while it is loading.
            tryCompare(findChild(image, "image"), "status", data.status, 10000)
            verify(!image.loaded)
            verify(findChild(image, "placeholder").visible)
            verify(!findChild(image, "image").visible)
        }

        function test_tileShowsRecord() {
            const org = firstGroup()
            const tile = createTemporaryObject(orgTile, root, { org: Records.orgSummary(org) })
            compare(tile.text, org.name)
            verify(/^[0-9]+ wanachama$/.test(tile.membersLine), tile.membersLine)
            verify(tile.subtitle.length > 0)
        }

        function test_tileLinesFromTheRecord_data() {
            return [
                { tag: "members as a number", org: { type: "group", members: 12, place: "Moshi" },
                  subtitle: "Kikundi · Moshi", members: "12 wanachama" },
                { tag: "members as a text", org: { category: "Afya", members: "12" },
                  subtitle: "Afya", members: "12 wanachama" },
                { tag: "nothing given", org: {},
                  subtitle: "Taasisi", members: "0 wanachama" }
            ]
        }

        function test_tileLinesFromTheRecord(data) {
            const tile = createTemporaryObject(orgTile, root,
                                               { org: Records.orgSummary(data.org) })
            compare(tile.subtitle, data.subtitle)
            compare(tile.membersLine, data.members)
        }
    }
}
