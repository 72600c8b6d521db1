import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A text that, when long, starts collapsed to five lines with "Read more" under it; the button
// then expands and collapses it. Short texts show whole, without button, and so does a long text
// that fits in five lines at the width it has: the button shows only when it changes something.
ColumnLayout {
    id: expandable

    property string text
    property bool expanded: false
    readonly property bool isLong: LongText.isLong(text)
    readonly property int collapsedLines: 5
    // Whether collapsing cuts the text at the present width.
    readonly property bool cut: expanded ? body.lineCount > collapsedLines : body.truncated

    spacing: 0

    Label {
        id: body
        objectName: "expandableBody"
        Layout.fillWidth: true
        text: expandable.text
        wrapMode: Text.Wrap
        lineHeight: 1.45
        font.pixelSize: 15
        maximumLineCount: expandable.isLong && !expandable.expanded ? expandable.collapsedLines
                                                                      : 1000000
        elide: Text.ElideRight
    }

    TextButton {
        objectName: "expandButton"
        visible: expandable.isLong && expandable.cut
        leftPadding: 0
        text: expandable.expanded ? App.t("show_less") : App.t("read_more")
        onClicked: expandable.expanded = !expandable.expanded
    }
}
