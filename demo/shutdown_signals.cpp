/*
 * Turns SIGINT and SIGTERM into a quit of the Qt event loop through a socket pair. The handler
 * writes one byte to one end, and a QSocketNotifier on the other end wakes the loop, which reads
 * the byte and calls quit.
 */
#include "shutdown_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    // write is allowed inside a signal handler. The non-blocking end means a full buffer drops the
    // byte instead of stalling the handler.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &byte, 1);
}

} // namespace

bool quitOnTerminationSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0)
        return false;
    ::fcntl(wakeFds[0], F_SETFL, O_NONBLOCK);

    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        // The notifier is switched off first, so a second signal arriving after quit starts runs
        // no further reads.
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(wakeFds[1], &byte, 1);
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0;
}
