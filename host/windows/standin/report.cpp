/*
 * Appends report lines to the file an environment variable names, opening and closing it for each
 * line; the path is read only once.
 */
#include "report.h"

#include <windows.h>

#include <cstdio>

namespace zawadio::standin {

std::string environment(const char* name) {
    char value[1024];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof(value));
    // A value that does not fit the 1024-byte buffer counts as not set.
    if (length == 0 || length >= sizeof(value))
        return {};
    return std::string(value, length);
}

void report(const std::string& line) {
    static const std::string path = environment("ZAWADIO_STANDIN_REPORT");
    if (path.empty())
        return;
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

} // namespace zawadio::standin
