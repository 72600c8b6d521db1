/*
 * Starts the process and the application. `prepareProcess` and `prepareApplication` are early
 * setup steps. `appMain` prepares the engine, theme and window placement, then loads the root and
 * starts the session. `receiveHandOver` brings the window forward and passes on any arguments it
 * is given.
 */
#include "app_entry.h"

#include "app_state/app_state.h"
#include "common/back_online.h"
#include "main/app_links.h"
#include "main/engine_setup.h"
#include "navigation/desktop_alerts.h"
#include "platform/heap_habits.h"
#include "platform/window_attention.h"
#include "platform/window_placement.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

namespace zawadio {

void prepareProcess() {
    // The headroom kept here is released by `whenShellLoaded` once the shell has loaded.
    keepHeapHeadroom();
    smoothTextInGrey();
}

void prepareApplication() {
    startRegisteringFonts();
}

QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments) {
    // The view can be destroyed while a `co_await` is suspended; the `QPointer` then becomes null,
    // and every resume checks it.
    QPointer<QQuickView> guard(view);
    AppState& state = app();
    prepareEngine(*view->engine());

    co_await state.loadTheme();
    if (!guard)
        co_return false;
    // The window opens where and as large as it was left, and remembers it again when it closes.
    co_await restorePlacement(view, state.store());
    if (!guard)
        co_return false;
    // Placement is saved only after the restore has finished.
    keepPlacement(view, state.store());

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    whenShellLoaded(view, &releaseHeapHeadroom);
    view->setSource(QUrl(QString::fromLatin1(rootAddress)));
    // Any status other than Ready, including one that is still loading, counts as failure, and
    // every error is logged.
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        for (const QQmlError& error : view->errors())
            qWarning("%s", qPrintable(error.toString()));
        co_return false;
    }
    // The view is the connection's context, so the connection ends when the view is destroyed.
    QObject::connect(&state, &AppState::unreadRose, view, &noticeNewNotifications);
    state.runStart();
    // Screens showing the connection error try again once the network is back.
    BackOnline::instance().watchSystem();
    // Links are passed on only when there are arguments.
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
