#pragma once

// Inspection of the stand-in engine for in-process tests.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace zawadio::standin {

struct Activity {
    int enginesCreated = 0;
    int controllersReleased = 0;
    int fontReloads = 0;
    int framesProduced = 0;
    std::vector<std::string> registrars;
    std::vector<std::string> entryPointArguments;
    // Top-level window messages the engine saw first.
    std::vector<UINT> preHandledMessages;
    // Messages the engine consumes, with the result it gives for them.
    std::map<UINT, LRESULT> consumedMessages;
};

// What the stand-in engines of this process did; tests may reset it.
Activity& activity();

} // namespace zawadio::standin
