#include "app_window.h"

#include "first_frame_reveal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace zawadio {
namespace {

// Where the window opens and how large its content is, in logical pixels.
constexpr QPoint windowOrigin{10, 10};
constexpr QSize windowSize{1280, 820};

// Fire and forget: the event loop is already running, so a failure ends it with exit code 1.
QCoro::Task<> startOrQuit(QPointer<AppWindow> window, AppEntry entry, QStringList arguments) {
    bool ok = false;
    try {
        if (window)
            ok = co_await window->start(std::move(entry), std::move(arguments));
    } catch (...) {
        // start() reports the entry point's failures itself; nothing may escape from here.
    }
    if (!ok)
        QCoreApplication::exit(1);
}

} // namespace

AppWindow::AppWindow() : m_view(std::make_unique<QQuickView>()) {
    m_view->setTitle(QStringLiteral("Zawadio"));
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(windowSize);
    m_view->setFramePosition(windowOrigin);
    m_reveal = new FirstFrameReveal(m_view.get());
}

AppWindow::~AppWindow() = default;

QCoro::Task<bool> AppWindow::start(AppEntry entry, QStringList arguments) {
    QPointer<AppWindow> self(this);
    bool entered = false;
    try {
        entered = co_await entry(m_view.get(), std::move(arguments));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zawadio: the app could not start: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "zawadio: the app could not start\n");
    }
    if (!self)
        co_return false;
    if (!entered || m_view->status() == QQuickView::Error || !m_view->errors().isEmpty() ||
        !m_view->rootObject()) {
        // The engine has already printed the errors of the app's interface.
        std::fprintf(stderr, "zawadio: the app's interface could not be created\n");
        co_return false;
    }
    m_reveal->start();
    co_return true;
}

int runAppWindow(AppWindow& window, AppEntry entry, QStringList arguments) {
    // Started from inside the event loop so that a failure can end it.
    QTimer::singleShot(0, &window, [&window, entry = std::move(entry), arguments]() mutable {
        startOrQuit(&window, std::move(entry), std::move(arguments));
    });
    return QCoreApplication::exec();
}

} // namespace zawadio
