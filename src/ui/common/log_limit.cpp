/*
 * Shortens every Qt log message before it is written. The installed handler cuts the text, then
 * passes it to the handler that was in place before, or prints it to standard error in Qt's own
 * format when there was none.
 */
#include "common/log_limit.h"

#include <QtGlobal>

#include <cstdio>

namespace zawadio {

namespace {

QtMessageHandler next = nullptr;

void shortening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString text = shortenedLogMessage(message);
    if (next) {
        next(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

QString shortenedLogMessage(const QString& message) {
    if (message.size() <= maxLogMessageLength)
        return message;
    qsizetype kept = maxLogMessageLength;
    // Never half of a character outside the basic plane.
    if (message.at(kept - 1).isHighSurrogate())
        --kept;
    return message.left(kept) + QStringLiteral("… (%1 more characters)").arg(message.size() - kept);
}

void limitLogMessages() {
    const QtMessageHandler previous = qInstallMessageHandler(shortening);
    // Installing a second time returns our own handler. Keeping that as `next` would make the
    // handler call itself without end.
    if (previous == shortening)
        return;
    next = previous;
}

} // namespace zawadio
