#pragma once

namespace zawadio {

// Gives the program's standard output and standard error somewhere to go. Output the caller
// already sends to a file or a pipe stays there. Otherwise the program writes to the console of
// the command prompt that started it, or, when it has none and runs under a debugger, to a new
// console; started from the desktop without a debugger it gets no console.
void prepareConsole();

} // namespace zawadio
