#include "shell/app_entry.h"

#include "app_state/app_state.h"
#include "common/data/back_online.h"
#include "shell/app_links.h"
#include "shell/engine_setup.h"
#include "navigation/desktop_alerts.h"
#include "platform/heap_habits.h"
#include "platform/window_attention.h"
#include "platform/window_placement.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

namespace zawadio {

void prepareProcess() {
    keepHeapHeadroom();
    smoothTextInGrey();
}

void prepareApplication() {
    startRegisteringFonts();
}

namespace {

// The connections a first start needs at once: `hello` and `me` go one after the other, then the
// first loads of home, the directory and the events leave together.
constexpr int startConnections = 3;

} // namespace

QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments) {
    QPointer<QQuickView> guard(view);
    AppState& state = app();
    // The session starts while the window is made: the service's connections open now (on a
    // slow link a new connection costs round trips of handshakes before its first request), and
    // the stored language and token are read while the root is made, so `hello` can leave as
    // soon as they are known rather than after the first frame, which holds the event loop. The
    // root shows whatever the start has reached by the time it exists.
    state.api().openConnections(startConnections);
    state.runStart();
    prepareEngine(*view->engine());

    co_await state.loadTheme();
    if (!guard)
        co_return false;
    // The window opens where and as large as it was left, and remembers it again when it closes.
    co_await restorePlacement(view, state.store());
    if (!guard)
        co_return false;
    keepPlacement(view, state.store());

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    whenShellLoaded(view, &releaseHeapHeadroom);
    view->setSource(QUrl(QString::fromLatin1(rootAddress)));
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        for (const QQmlError& error : view->errors())
            qWarning("%s", qPrintable(error.toString()));
        co_return false;
    }
    QObject::connect(&state, &AppState::unreadRose, view, &noticeNewNotifications);
    // Screens showing the connection error try again once the network is back.
    BackOnline::instance().watchSystem();
    if (!arguments.isEmpty())
        LinkInbox::instance().receive(arguments);
    co_return true;
}

void receiveHandOver(QWindow* window, const QStringList& arguments) {
    bringToFront(window);
    if (!arguments.isEmpty())
        LinkInbox::instance().receive(arguments);
}

} // namespace zawadio
