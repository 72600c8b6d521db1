#include "shell/app_entry.h"

#include "app_state/app_state.h"
#include "common/data/back_online.h"
#include "common/data/image_network.h"
#include "common/data/picture_turn.h"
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

// The application state whose session has begun, so it begins once.
const AppState* sessionBegunFor = nullptr;

} // namespace

void beginSession() {
    AppState& state = app();
    if (sessionBegunFor == &state)
        return;
    sessionBegunFor = &state;
    state.api().openConnections(startConnections);
    state.runStart();
}

QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments) {
    QPointer<QQuickView> guard(view);
    AppState& state = app();
    // The session has begun already when the host began it before making the window; otherwise
    // it begins now, before the root is made. The root shows whatever the start has reached by
    // the time it exists.
    beginSession();
    prepareEngine(*view->engine());
    // The pictures' own connections open now too, and the pictures wait until the shell is on
    // the screen with its first answers: at a few hundred kbit/s, pictures asked for earlier
    // would share the link with `me` and the tabs' first loads.
    openPictureConnections(*view->engine(), state.api().baseUrl());
    PictureTurn::holdAll();

    co_await state.loadTheme();
    if (!guard)
        co_return false;
    // The window opens where and as large as it was left, and remembers it again when it closes.
    co_await restorePlacement(view, state.store());
    if (!guard)
        co_return false;
    keepPlacement(view, state.store());

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    whenShellLoaded(view, [] {
        releaseHeapHeadroom();
        PictureTurn::releaseAll();
    });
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
