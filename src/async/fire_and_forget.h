#pragma once

#include <qcoro/qcorotask.h>

namespace zawadio {

// Runs an operation that nobody awaits. Whatever it throws stays inside and is only logged, so no
// failure of a detached coroutine is lost unseen.
QCoro::Task<> fireAndForget(QCoro::Task<> operation);

} // namespace zawadio
