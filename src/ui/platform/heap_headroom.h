#pragma once

#include <functional>

class QQuickView;

namespace zawadio {

// Start-up allocates and frees large blocks in bursts. While it runs, the memory allocator keeps
// freed memory at the top of its heaps for reuse instead of handing it back to the system at
// once; afterwards it returns to its usual habits, so a long session holds no more than it needs.

// Call before the application object exists.
void keepHeapHeadroom();
// The allocator's usual habits again.
void releaseHeapHeadroom();
// Runs `done` once, on the GUI thread, after `view` has swapped a frame while its root's
// `shellLoaded` was true: the start-up is over.
void whenShellLoaded(QQuickView* view, std::function<void()> done);

} // namespace zawadio
