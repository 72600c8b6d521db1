#include "launch_hooks.h"

#include "first_frame_reveal.h"
#include "process_clock.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <memory>

namespace zawadio {

namespace {

void closeLater(QWindow* window, int delayMs) {
    QTimer::singleShot(delayMs, window, &QWindow::close);
}

// Watches the frames for the first one drawn while the root's `shellLoaded` was true, and reports
// it once it has been swapped onto the screen. The flag is read on the GUI thread after the
// frame's animations, handed to the render thread while the GUI thread waits for the scene to be
// copied, and checked there when that frame is swapped, so the report names the frame that
// really shows the loaded shell.
void watchShellLoaded(QQuickView* view, bool quit, int quitDelayMs) {
    struct Frames {
        bool loadedNow = false;                  // GUI thread
        std::atomic<bool> loadedInFrame = false; // render thread, set during the copy
        std::atomic<bool> reported = false;
    };
    auto frames = std::make_shared<Frames>();

    QObject::connect(view, &QQuickWindow::afterAnimating, view, [view, frames] {
        const QQuickItem* root = view->rootObject();
        frames->loadedNow = root && root->property("shellLoaded").toBool();
    });
    QObject::connect(
        view, &QQuickWindow::beforeSynchronizing, view,
        [frames] { frames->loadedInFrame = frames->loadedNow; }, Qt::DirectConnection);
    QObject::connect(
        view, &QQuickWindow::frameSwapped, view,
        [view, frames, quit, quitDelayMs] {
            if (!frames->loadedInFrame || frames->reported.exchange(true))
                return;
            const qint64 ms = millisecondsSinceProcessStart();
            QPointer<QQuickView> guard(view);
            QMetaObject::invokeMethod(
                view,
                [guard, ms, quit, quitDelayMs] {
                    std::fprintf(stderr, "shell-loaded-ms %lld\n", static_cast<long long>(ms));
                    std::fflush(stderr);
                    if (quit && guard)
                        closeLater(guard, quitDelayMs);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace

void installLaunchHooks(FirstFrameReveal* reveal, QQuickView* window) {
    const bool report = qEnvironmentVariableIntValue("ZAWADIO_REPORT_FIRST_FRAME") == 1;
    const bool reportShell = qEnvironmentVariableIntValue("ZAWADIO_REPORT_SHELL_LOADED") == 1;
    const bool quit = qEnvironmentVariableIntValue("ZAWADIO_QUIT_AFTER_FIRST_FRAME") == 1;
    const int quitDelayMs = qMax(0, qEnvironmentVariableIntValue("ZAWADIO_QUIT_DELAY_MS"));

    if (reportShell)
        watchShellLoaded(window, quit, quitDelayMs);
    if (!report && !quit)
        return;

    const bool quitOnFirstFrame = quit && !reportShell;
    QObject::connect(reveal, &FirstFrameReveal::revealed, window,
                     [report, quitOnFirstFrame, quitDelayMs, window = QPointer<QWindow>(window)] {
                         if (report) {
                             std::fprintf(stderr, "first-frame-ms %lld\n",
                                          static_cast<long long>(millisecondsSinceProcessStart()));
                             std::fflush(stderr);
                         }
                         if (quitOnFirstFrame && window)
                             closeLater(window, quitDelayMs);
                     });
}

} // namespace zawadio
