#pragma once

#include <qcoro/qcorotask.h>

namespace zawadio {

// For a page whose action needs a signed-in user: true at once when someone is signed in, else
// opens the sign-in page and completes with true only when the user signed in there.
QCoro::Task<bool> signInFirst();

} // namespace zawadio
