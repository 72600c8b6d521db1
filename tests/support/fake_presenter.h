#pragma once

#include "navigation/navigator.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <chrono>

namespace zawadio::testing {

// Plays the root of the interface for a navigator: makes a bare item for every page, sheet and
// dialog it opens, records what was asked for, and removes the item when the navigator closes
// the entry. What is still open when the presenter goes is closed, so the next test starts on an
// empty navigator.
class FakePresenter : public QObject {
public:
    // The items become children of `parentItem` when one is given (a test that needs them in a
    // window), else they stand alone. A closed entry's item goes after `removalDelay`, as it
    // would after its closing animation; at once (from the event loop) by default.
    explicit FakePresenter(Navigator& navigator = Navigator::instance(),
                           QQuickItem* parentItem = nullptr,
                           std::chrono::milliseconds removalDelay = std::chrono::milliseconds(0));
    ~FakePresenter() override;

    // The entries in the order they were opened, and what each was opened with.
    QList<int> opened;
    QHash<int, Navigator::Kind> kinds;
    QHash<int, QUrl> sources;
    QHash<int, QVariantMap> properties;
    // The entries in the order the navigator closed them.
    QList<int> closed;

    // The file names of the opened screens, in order ("DonateSheet.qml").
    QStringList screens() const;
    QQuickItem* item(int entry) const { return m_items.value(entry); }
    // The item of the entry opened last.
    QQuickItem* top() const;
    // Answers the entry opened last as its page, sheet or dialog would.
    void answerTop(bool result);

private:
    Navigator& m_navigator;
    QPointer<QQuickItem> m_parentItem;
    std::chrono::milliseconds m_removalDelay;
    // Guarded: a test may delete an item itself, as a window going away would.
    QHash<int, QPointer<QQuickItem>> m_items;
};

} // namespace zawadio::testing
