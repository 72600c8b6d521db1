#include "platform/heap_habits.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>

#include <cstddef> // defines __GLIBC__ on the GNU C library
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zawadio {

namespace {

#if defined(__GLIBC__)
// While the window is made and its first frames drawn, the QML engine and the render thread
// allocate and free large blocks in bursts. By default the allocator returns every free stretch
// above 128 kB at the top of a heap to the system, and the next burst faults the same pages in
// again: thousands of page faults during start-up, each costly (more so in virtual machines).
// With headroom, up to this much free memory stays at the top of each heap and heaps grow by as
// much at a time; pages never touched cost nothing.
constexpr int startUpHeadroom = 32 * 1024 * 1024;
// The allocator's own default.
constexpr int usualHeadroom = 128 * 1024;
#endif

} // namespace

// Pictures are decoded into and uploaded from large blocks of memory that live briefly (a cover
// is over half a megabyte). The C library would serve such blocks from its heap after the first
// one is freed, and a heap with holes between live blocks is not given back to the system: the
// app would grow page by page over a long session.
void returnLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void keepHeapHeadroom() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, startUpHeadroom);
#endif
}

void releaseHeapHeadroom() {
#if defined(__GLIBC__)
    // What is kept now goes back to the system as the heaps' tops are next freed.
    mallopt(M_TOP_PAD, usualHeadroom);
#endif
}

void whenShellLoaded(QQuickView* view, std::function<void()> done) {
    // frameSwapped comes from the render thread; the receiver queues it to the GUI thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        view, &QQuickWindow::frameSwapped, view,
        [view = QPointer<QQuickView>(view), connection, done = std::move(done)] {
            const QQuickItem* root = view ? view->rootObject() : nullptr;
            if (!root || !root->property("shellLoaded").toBool() || !*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            done();
        },
        Qt::QueuedConnection);
}

} // namespace zawadio
