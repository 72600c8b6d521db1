#pragma once

#include <QtGlobal>

namespace zawadio {

// Milliseconds since the operating system started this process, so that a start-up figure
// includes loading the libraries and not only the time spent in main().
qint64 millisecondsSinceProcessStart();

} // namespace zawadio
