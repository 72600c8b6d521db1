#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

namespace zawadio {

// What screen readers read from the app's text fields (`InputField`).
//
// Qt Quick's own interface for a text field drops the field's name as soon as the field is
// marked as a password edit, and hands out the clear text when the mark is taken away. This
// one keeps both: the field is always named (from its accessible name, else its `label`, else
// its placeholder), a password field reports itself as one, and every text it gives out —
// value, ranges, characters around an offset — is the masked text while the field hides what
// is typed. A field that shows its text gives the text itself.
class TextFieldAccessible : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit TextFieldAccessible(QQuickItem* field);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    // What the field holds that screen readers meet on their own (a password field's eye).
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QRect rect() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override;

    // Whether the field hides what is typed (any echo mode but the normal one).
    bool hidesText() const;

private:
    QQuickItem* field() const;
    // The text as a screen reader may have it: masked while the field hides it.
    QString readableText() const;
};

// Makes screen readers meet every `InputField` through `TextFieldAccessible`. Safe to call more
// than once.
void installTextFieldAccessibility();

} // namespace zawadio
