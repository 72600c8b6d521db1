import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A text that, when long, starts collapsed to five lines with "Read more" under it; the button
// then expands and collapses it. Short texts show whole, without button.
ColumnLayout {
    id: expandable

    property string text
    property bool expanded: false
    readonly property bool isLong: LongText.isLong(text)

    spacing: 0

    Label {
        objectName: "expandableBody"
        Layout.fillWidth: true
        text: expandable.text
        wrapMode: Text.Wrap
        lineHeight: 1.45
        font.pixelSize: 15
        maximumLineCount: expandable.isLong && !expandable.expanded ? 5 : 1000000
        elide: Text.ElideRight
    }

    TextButton {
        objectName: "expandButton"
        visible: expandable.isLong
        leftPadding: 0
        text: expandable.expanded ? App.t("show_less") : App.t("read_more")
        onClicked: expandable.expanded = !expandable.expanded
    }
}
