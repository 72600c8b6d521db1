#include "fuzz_input.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace zawadio::fuzzing {

void fail(const char* what) {
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::abort();
}

namespace {
// Inputs make the code under test warn (a header value left out...); printing every warning
// would slow the fuzzer to a crawl.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}
} // namespace

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "zawadio-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace zawadio::fuzzing
