/*
 * Supplies the accessible interface for the app's text fields through a factory that QAccessible
 * consults for each object; the factory answers only for text inputs that have a label property,
 * and returns null for everything else. Each method reads the field's QML properties by name, and
 * the value and every text range pass through readableText, so masking is decided in one place.
 * Parent, children, bounds and base state come from the item_access helpers. While the text is
 * hidden, the boundary methods treat it as a single run; otherwise they fall back to Qt's default
 * search.
 */
#include "common/access/text_field_access.h"

#include "common/access/item_access.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

namespace {

// The app's text field: a text input that carries the label it is named by.
bool isInputField(const QObject* object) {
    // A plain TextInput without a label property is left to Qt's own interface.
    return object->inherits("QQuickTextInput") &&
           object->metaObject()->indexOfProperty("label") >= 0;
}

QAccessibleInterface* textFieldFactory(const QString& className, QObject* object) {
    // Returning null here leaves the object to other factories or to Qt's default interface.
    if (!firstAskFor(className, object))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !isInputField(object))
        return nullptr;
    return new TextFieldAccessible(item);
}

} // namespace

// QAccessibleObject tracks the field, so isValid turns false once the field is destroyed, and
// every method checks it before touching the field.
TextFieldAccessible::TextFieldAccessible(QQuickItem* field) : QAccessibleObject(field) {}

QQuickItem* TextFieldAccessible::field() const {
    // The constructor only accepts a QQuickItem, so the cast holds for as long as the object
    // exists.
    return static_cast<QQuickItem*>(object());
}

bool TextFieldAccessible::hidesText() const {
    // TextInput.Normal is 0; Password, NoEcho and PasswordEchoOnEdit all hide the text (the
    // last shows it only while it is being typed, and a listener has no business with it).
    return field()->property("echoMode").toInt() != 0;
}

QString TextFieldAccessible::readableText() const {
    const QString text = field()->property("text").toString();
    if (!hidesText())
        return text;
    const QString mask = field()->property("passwordCharacter").toString();
    // Only the first character of the mask is used: passwordCharacter "*" with a 5-character text
    // gives "*****". An empty passwordCharacter gives an empty string, so nothing of the text
    // reaches a listener.
    return mask.isEmpty() ? QString() : mask.left(1).repeated(text.size());
}

QWindow* TextFieldAccessible::window() const {
    return isValid() ? field()->window() : nullptr;
}

QAccessibleInterface* TextFieldAccessible::parent() const {
    // Parent and children come from the item_access helpers, so the field sits in the same exposed
    // tree as the app's other items.
    return isValid() ? exposedParent(field()) : nullptr;
}

QAccessibleInterface* TextFieldAccessible::child(int index) const {
    if (!isValid())
        return nullptr;
    const QList<QQuickItem*> children = exposedChildren(field());
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int TextFieldAccessible::childCount() const {
    return isValid() ? int(exposedChildren(field()).size()) : 0;
}

int TextFieldAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!isValid() || !child)
        return -1;
    // Gives -1 for a child that is not among the exposed children, including one whose object is
    // not a QQuickItem.
    return int(exposedChildren(field()).indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QRect TextFieldAccessible::rect() const {
    return isValid() ? screenRect(field()) : QRect();
}

QString TextFieldAccessible::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    QObject* attached = accessibleAttached(field());
    switch (kind) {
    case QAccessible::Name: {
        // Qt Quick gives no name for a field marked as a password edit; the label still is one.
        for (const QString& name :
             {attached ? attached->property("name").toString() : QString(),
              field()->property("label").toString(),
              field()->property("placeholderText").toString()}) {
            // An accessible name set to an empty string falls through to the label, then to the
            // placeholder.
            if (!name.isEmpty())
                return name;
        }
        return {};
    }
    case QAccessible::Description:
        return attached ? attached->property("description").toString() : QString();
    case QAccessible::Value:
        // While the text is hidden, this is the mask, never the typed text.
        return readableText();
    default:
        return {};
    }
}

QAccessible::State TextFieldAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    QQuickItem* item = field();
    state = itemState(item, item->activeFocusOnTab());
    const bool readOnly = item->property("readOnly").toBool();
    // Editable and readOnly are always opposites, taken from the field's own readOnly property.
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.passwordEdit = hidesText();
    return state;
}

void* TextFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the text interface is offered; any other interface type gets null.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

void TextFieldAccessible::selection(int index, int* start, int* end) const {
    *start = 0;
    *end = 0;
    // The outputs are zeroed first, so an index other than 0 or a destroyed field reads as the
    // empty range 0..0.
    if (index != 0 || !isValid())
        return;
    *start = field()->property("selectionStart").toInt();
    *end = field()->property("selectionEnd").toInt();
}

int TextFieldAccessible::selectionCount() const {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    // Equal ends mean a bare cursor, e.g. 3..3 counts as no selection.
    return start != end ? 1 : 0;
}

void TextFieldAccessible::addSelection(int start, int end) {
    // The field holds one selection, so adding one replaces it.
    setSelection(0, start, end);
}

void TextFieldAccessible::removeSelection(int index) {
    if (index == 0 && isValid())
        QMetaObject::invokeMethod(field(), "deselect");
}

void TextFieldAccessible::setSelection(int index, int start, int end) {
    if (index == 0 && isValid())
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, start), Q_ARG(int, end));
}

int TextFieldAccessible::cursorPosition() const {
    return isValid() ? field()->property("cursorPosition").toInt() : 0;
}

void TextFieldAccessible::setCursorPosition(int position) {
    if (isValid())
        field()->setProperty("cursorPosition", position);
}

QString TextFieldAccessible::text(int start, int end) const {
    const QString text = readableText();
    start = qBound(0, start, int(text.size()));
    // A negative end means "to the end". With 5 characters, (-2, -1) becomes 0..5 and returns the
    // whole text, while (3, 1) clamps end to 3 and returns an empty string.
    end = end < 0 ? int(text.size()) : qBound(start, end, int(text.size()));
    return text.mid(start, end - start);
}

int TextFieldAccessible::characterCount() const {
    // Counts the masked text, so a hidden field with an empty passwordCharacter reports zero
    // characters.
    return isValid() ? int(readableText().size()) : 0;
}

QRect TextFieldAccessible::characterRect(int offset) const {
    if (!isValid() || !field()->window())
        return {};
    QRectF box;
    // positionToRectangle gives item-local coordinates; they are mapped to the scene, then to the
    // screen, keeping the box's size.
    QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, box),
                              Q_ARG(int, offset));
    const QPointF topLeft = field()->mapToScene(box.topLeft());
    return QRect(field()->window()->mapToGlobal(topLeft.toPoint()), box.size().toSize());
}

int TextFieldAccessible::offsetAtPoint(const QPoint& point) const {
    if (!isValid() || !field()->window())
        return -1;
    // The reverse of characterRect: screen to window, then to item-local, before TextInput's
    // positionAt. The result stays -1 when there is no window.
    const QPointF local = field()->mapFromScene(field()->window()->mapFromGlobal(point));
    int offset = -1;
    QMetaObject::invokeMethod(field(), "positionAt", Q_RETURN_ARG(int, offset),
                              Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
    return offset;
}

void TextFieldAccessible::scrollToSubstring(int, int) {}

QString TextFieldAccessible::attributes(int, int* start, int* end) const {
    // One run of plain text.
    *start = 0;
    *end = characterCount();
    return {};
}

// A hidden text is a run of mask characters: one word, one line, nothing to break it at. (Qt's
// own boundary finding never ends on such a run.) A shown text is found the usual way.
QString TextFieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                              int* start, int* end) const {
    if (!isValid() || !hidesText())
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    const int count = characterCount();
    // An offset of -1 stands for the end of the text.
    if (offset == -1)
        offset = count;
    *start = *end = -1;
    // Only single characters are found: with 4 masked characters, offset 4 gives 3..4, and offset
    // 0 gives nothing, with both ends set to -1.
    if (boundary != QAccessible::CharBoundary || offset <= 0 || offset > count)
        return {};
    *start = offset - 1;
    *end = offset;
    return text(*start, *end);
}

QString TextFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* start, int* end) const {
    if (!isValid() || !hidesText())
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    const int count = characterCount();
    if (offset == -1)
        offset = count;
    *start = *end = -1;
    // The character after the one at the offset: with 4 characters, offset 2 gives 3..4, and
    // offset 3 gives nothing because there is no fifth character.
    if (boundary != QAccessible::CharBoundary || offset < 0 || offset + 1 >= count)
        return {};
    *start = offset + 1;
    *end = offset + 2;
    return text(*start, *end);
}

QString TextFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* start, int* end) const {
    if (!isValid() || !hidesText())
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    const int count = characterCount();
    if (offset == -1)
        offset = count;
    *start = *end = -1;
    // An offset equal to the count is allowed for the whole-run case below, but gives no
    // character.
    if (offset < 0 || offset > count)
        return {};
    if (boundary == QAccessible::CharBoundary) {
        if (offset == count)
            return {};
        *start = offset;
        *end = offset + 1;
    } else {
        *start = 0;
        *end = count;
    }
    return text(*start, *end);
}

void installTextFieldAccessibility() {
    // Qt keeps one entry per factory function, so repeated calls add nothing.
    QAccessible::installFactory(textFieldFactory);
}

} // namespace zawadio
