import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The user's donations: the total given, then one card per donation, newest as the service
// lists them. "Export…" saves the list to a spreadsheet file.
Page {
    id: page
    objectName: "myDonationsScreen"
    title: App.t("my_donations")
    padding: 0

    readonly property alias controller: controller

    background: Rectangle {
        color: Theme.page
    }

    header: TopBar {
        title: App.t("my_donations")
        backButton: true

        TextButton {
            objectName: "exportButton"
            visible: body.showsRecords
            text: App.t("export_donations")
            icon.source: "qrc:/Zawadio/icons/download.svg"
            icon.color: Theme.primary
            onClicked: exportDialog.open()
        }
    }

    MyDonationsController {
        id: controller
    }

    ActivityListView {
        id: body
        anchors.fill: parent
        list: controller
        emptyText: App.t("no_donations")
        emptySymbol: "heart_outline"
        emptyAction: FilledButton {
            objectName: "findCharityButton"
            text: App.t("find_charity")
            onClicked: controller.findCharity(page)
        }
        header: TotalCard {
            total: controller.total
        }
        delegate: DonationTile {
            objectName: "listedDonation"
            required property donation record
            required property int index
            x: body.rowX
            width: body.rowWidth
            donation: record
            onActiveFocusChanged: if (activeFocus) body.listView.reveal(index)
        }
    }

    SaveFileChooser {
        id: exportDialog
        title: App.t("export_title")
        suggestedFile: controller.suggestedFile
        formats: [{ label: App.t("csv_files"), suffix: "csv" }]
        onChosen: file => controller.exportTo(file)
    }
}
