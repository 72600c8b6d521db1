#pragma once

#include <QString>

namespace zawadio {

// The longest message the app writes to its log, in characters. Messages can carry text from the
// service (an image address, an answer's message), which may be any length; beyond this they are
// cut.
inline constexpr qsizetype maxLogMessageLength = 300;

// The message as it is when it fits, else its first maxLogMessageLength characters and a note of
// how many were left out.
QString shortenedLogMessage(const QString& message);

// Puts a message handler in front of the current one that passes every message on shortened, so
// Qt's own warnings (a failing network image prints its address) are limited too. Calling it
// again while it is in place changes nothing.
void limitLogMessages();

} // namespace zawadio
