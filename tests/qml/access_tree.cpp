#include "qml/access_tree.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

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
    if (!node->state().focusable)
        return false;
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (!item)
        return true;
    const QVariant policy = item->property("focusPolicy");
    if (policy.isValid())
        return policy.toInt() != Qt::NoFocus;
    return item->activeFocusOnTab();
}

bool lacksRole(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Grouping;
}

} // namespace

void AccessTree::activate() {
    QAccessible::setActive(true);
}

QStringList AccessTree::unnamedFocusable(QQuickItem* item) const {
    QStringList faults;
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
            m_names.append(name);
            if (name.isEmpty() || lacksRole(node->role()))
                faults.append(describe(node));
        }
        for (int i = 0, n = node->childCount(); i < n; ++i)
            pending.append(node->child(i));
    }
    return faults;
}
