/*
 * Picks one body view from three flags in a fixed order: records first, then error, loading,
 * empty.
 */
#include "common/data/list_state.h"

namespace zawadio::ListState {

View of(bool hasRecords, bool failed, bool loading) {
    if (hasRecords)
        return View::Records;
    if (failed)
        return View::Error;
    if (loading)
        return View::Loading;
    return View::Empty;
}

} // namespace zawadio::ListState
