#pragma once

#include <string>

namespace zawadio::standin {

// Appends one line to the file named by ZAWADIO_STANDIN_REPORT, when it is set. The tests read
// this file: a GUI program's console output is not dependable under wine.
void report(const std::string& line);

// The value of an environment variable, empty when it is not set.
std::string environment(const char* name);

} // namespace zawadio::standin
