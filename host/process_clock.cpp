#include "process_clock.h"

#include <QElapsedTimer>

#if defined(Q_OS_LINUX)
#include <QFile>
#include <QList>
#include <ctime>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace zawadio {
namespace {

// Fallback when the system cannot tell when the process started: the time since this library
// was initialised, which is before main() runs.
const QElapsedTimer& loadTimer() {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
[[maybe_unused]] const QElapsedTimer& startedAtLoad = loadTimer();

#if defined(Q_OS_LINUX)
// /proc/self/stat gives the start as clock ticks since boot (field 22); the name in field 2 may
// hold spaces and parentheses, so the fields are counted from the last ')'.
qint64 linuxMilliseconds() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int startTimeIndex = 22 - 3; // fields after the name start at field 3
    if (fields.size() <= startTimeIndex)
        return -1;
    bool ok = false;
    const qint64 startTicks = fields.at(startTimeIndex).toLongLong(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / ticksPerSecond;
}
#elif defined(Q_OS_WIN)
qint64 windowsMilliseconds() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return (qint64(t.dwHighDateTime) << 32) | t.dwLowDateTime; // 100-ns units
    };
    return (ticks(now) - ticks(created)) / 10000;
}
#endif

} // namespace

qint64 millisecondsSinceProcessStart() {
    qint64 ms = -1;
#if defined(Q_OS_LINUX)
    ms = linuxMilliseconds();
#elif defined(Q_OS_WIN)
    ms = windowsMilliseconds();
#endif
    return ms >= 0 ? ms : loadTimer().elapsed();
}

} // namespace zawadio
