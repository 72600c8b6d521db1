#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// When a network picture is asked for: pictures that can be seen go first. The turn comes once
// this item (laid over the picture's place) is visible and some of it lies inside the window and
// inside every clipping item above it, so pictures of a tab that is not shown, of cards scrolled
// out of a row or below the fold, wait until they come into sight. While pictures are held (the
// start, until the shell is drawn with its first answers) no turn comes, so no picture shares a
// slow link with those answers. Once due, a picture stays due.
class PictureTurn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool due READ due NOTIFY dueChanged)

public:
    explicit PictureTurn(QQuickItem* parent = nullptr);

    bool due() const { return m_due; }

    // Held pictures wait; releasing them looks again at every waiting picture after the next
    // frame of each window.
    static void holdAll();
    static void releaseAll();
    static bool held();

    // Whether some of `item` can be seen now: visible, with an area, inside the clipping items
    // above it and inside its window.
    static bool inSight(const QQuickItem& item);

signals:
    void dueChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watch(QQuickWindow* window);
    void look();

    bool m_due = false;
    QMetaObject::Connection m_frames;
};

} // namespace zawadio
