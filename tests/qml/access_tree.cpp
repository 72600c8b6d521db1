/*
 * Walks the accessibility tree of a Qt Quick window level by level from the window's own
 * interface, as an assistive technology would, and reports what it finds there. shownNodes
 * collects every node not marked invisible; passwordFaults, stateFaults and inTree check that
 * list, while unnamedFocusable repeats the same walk itself so it can count focusable nodes and
 * keep their names. Each fault is one line built by describe. recordStateChanges connects an
 * item's attached accessibility signals to noteStateChange, which files each emission under a
 * state name by its signal index. Counters and name lists are reset at the start of each call, so
 * they describe only the last walk.
 */
#include "qml/access_tree.h"

#include "common/access/item_access.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Builds one fault line from the object's class name, object name, role as its integer value and
// the object name of the nearest named ancestor; a node without an object prints "?" and empty
// names, and with no named ancestor the last part stays empty.
QString describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    QString where;
    for (QObject* up = object ? object->parent() : nullptr; up; up = up->parent()) {
        if (!up->objectName().isEmpty()) {
            where = up->objectName();
            break;
        }
    }
    return QStringLiteral("%1 \"%2\" role %3 in \"%4\"")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             object ? object->objectName() : QString(), QString::number(int(node->role())), where);
}

// Whether the user can move the keyboard focus to the object. Qt marks pages, scroll bars and
// the like focusable by their role alone, though they never take the focus.
bool takesFocus(QAccessibleInterface* node) {
    // A node the interface does not report focusable is never counted, whatever the item's own
    // settings.
    if (!node->state().focusable)
        return false;
    auto* item = qobject_cast<QQuickItem*>(node->object());
    // Nodes without a Qt Quick item, such as the window's own interface, are taken at their
    // reported focusable state.
    if (!item)
        return true;
    // An item with a focusPolicy property (Qt Quick Controls have one) is judged by it alone;
    // other items count as focusable only when they take focus on Tab.
    const QVariant policy = item->property("focusPolicy");
    if (policy.isValid())
        return policy.toInt() != Qt::NoFocus;
    return item->activeFocusOnTab();
}

// Whether screen readers speak a checked or selected state for objects of the role: they
// say only "push button" for a button, whatever its states.
bool speaksChosenState(QAccessible::Role role) {
    return role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
           role == QAccessible::PageTab;
}

// Roles that say nothing about what a control is; a focusable node with one of them is reported
// like an unnamed one.
bool lacksRole(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Grouping;
}

// Every shown object of the window, in tree order.
QList<QAccessibleInterface*> shownNodes(QQuickItem* item) {
    QList<QAccessibleInterface*> nodes;
    if (!item || !item->window())
        return nodes;
    // The list works as a queue: takeFirst and append give a breadth-first order, each level
    // before the next.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(item->window())};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        // Children of a skipped node are never queued, so an invisible node hides its whole
        // subtree; null children from child(i) are dropped here too.
        if (!node || !node->isValid() || node->state().invisible)
            continue;
        nodes.append(node);
        for (int i = 0, n = node->childCount(); i < n; ++i)
            pending.append(node->child(i));
    }
    return nodes;
}

// Which characters of `secret` appear in `heard`.
QString clearCharacters(const QString& heard, const QString& secret) {
    QString found;
    // Each character is listed once, in the order first heard: for heard "xbab" and secret "abc"
    // the result is "ba".
    for (const QChar c : heard) {
        if (secret.contains(c) && !found.contains(c))
            found.append(c);
    }
    return found;
}

// Everything the text interface of `node` hands out, each piece with where it came from.
QList<std::pair<QString, QString>> textPieces(QAccessibleInterface* node) {
    QList<std::pair<QString, QString>> pieces;
    pieces.append({QStringLiteral("value"), node->text(QAccessible::Value)});
    pieces.append({QStringLiteral("description"), node->text(QAccessible::Description)});
    QAccessibleTextInterface* text = node->textInterface();
    if (!text)
        return pieces;
    const int count = text->characterCount();
    // Every piece is collected even when empty, so the caller can compare each one against the
    // field's text.
    pieces.append({QStringLiteral("whole text"), text->text(0, count)});
    int selectionStart = 0;
    int selectionEnd = 0;
    if (text->selectionCount() > 0) {
        // Only the first selection is read, as the range from its start to its end.
        text->selection(0, &selectionStart, &selectionEnd);
        pieces.append({QStringLiteral("selection"), text->text(selectionStart, selectionEnd)});
    }
    const QList<QAccessible::TextBoundaryType> boundaries{
        QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::NoBoundary};
    // The loop runs to count inclusive, so it also probes one past the last character; for a
    // three-character field that makes 4 offsets, each with one range and 15 boundary reads, 64
    // pieces beside the whole text, value and description.
    for (int offset = 0; offset <= count; ++offset) {
        pieces.append({QStringLiteral("range %1-%2").arg(offset).arg(offset + 1),
                       text->text(offset, offset + 1)});
        for (const QAccessible::TextBoundaryType boundary : boundaries) {
            int start = 0;
            int end = 0;
            const QString where = QStringLiteral(" offset %1 boundary %2").arg(offset).arg(
                int(boundary));
            // start and end are written by each call but not used; only the returned text matters
            // here.
            pieces.append({QStringLiteral("at") + where,
                           text->textAtOffset(offset, boundary, &start, &end)});
            pieces.append({QStringLiteral("before") + where,
                           text->textBeforeOffset(offset, boundary, &start, &end)});
            pieces.append({QStringLiteral("after") + where,
                           text->textAfterOffset(offset, boundary, &start, &end)});
        }
    }
    return pieces;
}

} // namespace

// Echo mode 0 is QQuickTextInput's normal echo, so only fields that mask or hide their input are
// read; the secret compared against is the field's real text property.
QStringList AccessTree::passwordFaults(QQuickItem* item) {
    QStringList faults;
    m_passwordFields = 0;
    for (QAccessibleInterface* node : shownNodes(item)) {
        QObject* object = node->object();
        if (!object || !object->inherits("QQuickTextInput") ||
            object->property("echoMode").toInt() == 0)
            continue;
        // Counted before any check, so passwordFieldsSeen tells how many fields were examined even
        // when none had a fault.
        ++m_passwordFields;
        const QString secret = object->property("text").toString();
        if (node->role() != QAccessible::EditableText || !node->state().passwordEdit)
            faults.append(describe(node) + QStringLiteral(": not reported as a password field"));
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(describe(node) + QStringLiteral(": no name"));
        if (!node->textInterface())
            faults.append(describe(node) + QStringLiteral(": no text interface"));
        // A single field can produce many lines here, one for each piece that leaks any of its
        // characters.
        for (const auto& [where, heard] : textPieces(node)) {
            const QString clear = clearCharacters(heard, secret);
            if (!clear.isEmpty())
                faults.append(describe(node) + QStringLiteral(": %1 gives \"%2\" (clear: %3)")
                                                   .arg(where, heard, clear));
        }
    }
    return faults;
}

// Only shown nodes that takesFocus accepts are checked, so purely decorative items with selected
// or current properties are left out.
QStringList AccessTree::stateFaults(QQuickItem* item) const {
    QStringList faults;
    for (QAccessibleInterface* node : shownNodes(item)) {
        QObject* object = node->object();
        if (!object || !takesFocus(node))
            continue;
        // What the control shows as chosen: its own checked state, or the property the app's
        // choice controls keep it in.
        QVariant shown;
        // A checkable control is judged by its checked property; since shown is then valid,
        // selected and current are ignored for it.
        if (object->property("checkable").toBool())
            shown = object->property("checked");
        for (const char* name : {"selected", "current"}) {
            const QVariant value = object->property(name);
            // The first of selected and current that holds a bool is used; a current that is a
            // number or an object does not count as a chosen state.
            if (!shown.isValid() && value.typeId() == QMetaType::Bool)
                shown = value;
        }
        const QAccessible::State state = node->state();
        // This fault also fires for a node the interface calls checkable when the control exposes
        // no chosen property at all.
        if ((shown.isValid() || state.checkable) && !speaksChosenState(node->role()))
            faults.append(describe(node) + QStringLiteral(": has a chosen state in a role that "
                                                          "does not speak it"));
        if (!shown.isValid())
            continue;
        const bool chosen = shown.toBool();
        // For a chip with selected true that the interface reports checkable but not checked, the
        // line ends "checkable, not checked, shows chosen".
        if (!state.checkable || bool(state.checked) != chosen)
            faults.append(describe(node) + QStringLiteral(": %1checkable, %2checked, shows %3")
                                               .arg(state.checkable ? "" : "not ",
                                                    state.checked ? "" : "not ",
                                                    chosen ? "chosen" : "not chosen"));
    }
    return faults;
}

QVariantMap AccessTree::read(QObject* item) const {
    // An empty map means no valid accessible interface exists for the object; the role is given as
    // its integer value.
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!node || !node->isValid())
        return {};
    const QAccessible::State state = node->state();
    return {{QStringLiteral("role"), int(node->role())},
            {QStringLiteral("name"), node->text(QAccessible::Name)},
            {QStringLiteral("description"), node->text(QAccessible::Description)},
            {QStringLiteral("value"), node->text(QAccessible::Value)},
            {QStringLiteral("passwordEdit"), bool(state.passwordEdit)},
            {QStringLiteral("focused"), bool(state.focused)},
            {QStringLiteral("checkable"), bool(state.checkable)},
            {QStringLiteral("checked"), bool(state.checked)},
            {QStringLiteral("pressed"), bool(state.pressed)},
            {QStringLiteral("selected"), bool(state.selected)}};
}

bool AccessTree::inTree(QQuickItem* item) const {
    // Only shown nodes are searched, so an item that is invisible or under an invisible ancestor
    // is never found and gives false.
    for (QAccessibleInterface* node : shownNodes(item)) {
        if (node->object() != item)
            continue;
        QAccessibleInterface* parent = node->parent();
        // The parent must both list the node and hand back the same interface at that index; a
        // node it does not list at all gives -1 and fails here.
        return parent && parent->indexOfChild(node) >= 0 &&
               parent->child(parent->indexOfChild(node)) == node;
    }
    return false;
}

void AccessTree::recordStateChanges(QObject* item) {
    // Earlier connections are dropped first, so changes are recorded for one item at a time.
    for (const QMetaObject::Connection& connection : std::as_const(m_recording))
        disconnect(connection);
    m_recording.clear();
    m_stateChanges.clear();
    QObject* attached = item ? zawadio::accessibleAttached(item) : nullptr;
    if (!attached)
        return;
    // Each of these signals comes with the state-change event screen readers are sent.
    for (const char* state : {"checked", "selected", "pressed"}) {
        // The signature is built as "checkedChanged(bool)" and so on; a signal the attached object
        // lacks is skipped without an error.
        const QByteArray signal = QByteArray(state) + "Changed(bool)";
        const int index = attached->metaObject()->indexOfSignal(signal.constData());
        if (index < 0)
            continue;
        const QString name = QString::fromLatin1(state);
        // The slot takes no arguments, which Qt accepts for a signal carrying a bool; the argument
        // is dropped.
        m_recording.append(connect(attached, attached->metaObject()->method(index), this,
                                   metaObject()->method(metaObject()->indexOfSlot(
                                       "noteStateChange()"))));
        // Keyed by the signal's index in the attached object's meta-object, the same index
        // senderSignalIndex reports in noteStateChange.
        m_stateNames.insert(index, name);
    }
}

void AccessTree::noteStateChange() {
    // senderSignalIndex is valid only while a signal delivers this slot directly; an index not in
    // the table adds an empty string.
    const int index = senderSignalIndex();
    m_stateChanges.append(m_stateNames.value(index));
}

void AccessTree::activate() {
    QAccessible::setActive(true);
}

QStringList AccessTree::unnamedFocusable(QQuickItem* item) const {
    QStringList faults;
    // The counters are mutable so a const call can still leave them readable through focusableSeen
    // and focusableNames.
    m_focusableSeen = 0;
    m_names.clear();
    if (!item || !item->window())
        return {QStringLiteral("no window")};
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(item->window())};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        if (!node || !node->isValid())
            continue;
        const QAccessible::State state = node->state();
        if (state.invisible)
            continue;
        if (takesFocus(node)) {
            ++m_focusableSeen;
            const QString name = node->text(QAccessible::Name).trimmed();
            // Empty names are kept too, so focusableNames has exactly one entry for each object
            // counted.
            m_names.append(name);
            if (name.isEmpty() || lacksRole(node->role()))
                faults.append(describe(node));
        }
        for (int i = 0, n = node->childCount(); i < n; ++i)
            pending.append(node->child(i));
    }
    return faults;
}
