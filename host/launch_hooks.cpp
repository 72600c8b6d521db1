#include "launch_hooks.h"

#include "first_frame_reveal.h"
#include "process_clock.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>

#include <cstdio>

namespace zawadio {

void installLaunchHooks(FirstFrameReveal* reveal, QWindow* window) {
    const bool report = qEnvironmentVariableIntValue("ZAWADIO_REPORT_FIRST_FRAME") == 1;
    const bool quit = qEnvironmentVariableIntValue("ZAWADIO_QUIT_AFTER_FIRST_FRAME") == 1;
    const int quitDelayMs = qMax(0, qEnvironmentVariableIntValue("ZAWADIO_QUIT_DELAY_MS"));
    if (!report && !quit)
        return;

    QObject::connect(reveal, &FirstFrameReveal::revealed, window,
                     [report, quit, quitDelayMs, window = QPointer<QWindow>(window)] {
                         if (report) {
                             std::fprintf(stderr, "first-frame-ms %lld\n",
                                          static_cast<long long>(millisecondsSinceProcessStart()));
                             std::fflush(stderr);
                         }
                         if (quit && window)
                             QTimer::singleShot(quitDelayMs, window, &QWindow::close);
                     });
}

} // namespace zawadio
