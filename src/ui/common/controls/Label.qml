import QtQuick
import QtQuick.Controls.Material as Controls

// The app's label. Every file of the app imports Zawadio after QtQuick.Controls.Material, so
// each `Label` in it is this one: it draws its text as it is, never as markup. Names, messages
// and every other text from the service or the user can hold "<b>", "&amp;" or an <img> whose
// address the toolkit's default (AutoText) would fetch. A label that shows markup of the app's
// own says so with its own `textFormat` (the brand title).
Controls.Label {
    textFormat: Text.PlainText
}
