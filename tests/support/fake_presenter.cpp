/*
 * Answers a navigator's open and close requests with bare items. Each opened entry gets a new
 * item, which is recorded in the public lists and handed back to the navigator. Each closed
 * entry's item is taken out of m_items and deleted later. The destructor backs the navigator out
 * to empty and then deletes whatever items remain.
 */
#include "support/fake_presenter.h"

#include <QQuickItem>
#include <QTimer>

namespace zawadio::testing {

FakePresenter::FakePresenter(Navigator& navigator, QQuickItem* parentItem,
                             std::chrono::milliseconds removalDelay)
    : m_navigator(navigator), m_parentItem(parentItem), m_removalDelay(removalDelay) {
    connect(
        &navigator, &Navigator::openRequested, this,
        [this](int entry, Navigator::Kind kind, const QUrl& source, const QVariantMap& openedWith) {
            auto* item = new QQuickItem(m_parentItem);
            m_items.insert(entry, item);
            kinds.insert(entry, kind);
            sources.insert(entry, source);
            properties.insert(entry, openedWith);
            opened.append(entry);
            // The item is handed back only after every record is made; answerTop later closes
            // entries through this item, not through the entry number.
            m_navigator.attach(entry, item);
        });
    connect(&navigator, &Navigator::closeRequested, this, [this](int entry) {
        closed.append(entry);
        // Later, not at once: the closing page may still be on the call stack (a button of it
        // answered the navigator).
        QPointer<QQuickItem> item = m_items.take(entry);
        // A zero delay still waits for the event loop through deleteLater. A timer whose context
        // is the item is dropped if the test deletes the item first.
        if (m_removalDelay.count() == 0 && item)
            item->deleteLater();
        else if (item)
            QTimer::singleShot(m_removalDelay, item, [item] { delete item.data(); });
    });
}

FakePresenter::~FakePresenter() {
    // Backing out to depth zero leaves the navigator empty for the next test. The items still held
    // are then deleted at once, and any already gone are null.
    while (m_navigator.depth() > 0)
        m_navigator.back();
    for (const QPointer<QQuickItem>& item : std::as_const(m_items))
        delete item.data();
}

QStringList FakePresenter::screens() const {
    QStringList names;
    for (int entry : opened)
        names.append(sources.value(entry).fileName());
    return names;
}

QQuickItem* FakePresenter::top() const {
    // A closed entry's item was taken out of m_items, so this returns null once the last opened
    // entry is closed.
    return opened.isEmpty() ? nullptr : m_items.value(opened.last());
}

void FakePresenter::answerTop(bool result) {
    if (!opened.isEmpty())
        m_navigator.close(m_items.value(opened.last()), result);
}

} // namespace zawadio::testing
