#pragma once

#include <functional>

class QQuickView;

namespace zawadio {

// How the app uses the C library's heap. With other C libraries these do nothing.

// Blocks of 128 kB and more are mapped and unmapped one by one rather than kept in the heap once
// freed. Call before the first engine loads pictures.
void returnLargeBlocks();

// Start-up allocates and frees large blocks in bursts. While it runs, the heaps keep the memory
// freed at their tops for reuse instead of handing it back to the system at once; afterwards
// they return to their usual habits, so a long session holds no more than it needs.
// Call keepHeapHeadroom before the application object exists.
void keepHeapHeadroom();
void releaseHeapHeadroom();

// Runs `done` once, on the GUI thread, after `view` has swapped a frame while its root's
// `shellLoaded` was true: the start-up is over.
void whenShellLoaded(QQuickView* view, std::function<void()> done);

} // namespace zawadio
