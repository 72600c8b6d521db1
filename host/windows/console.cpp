/*
 * Points standard output and error at a console when output is not already redirected. It attaches
 * to the parent's console, or opens a new one under a debugger, reopens both C streams on it, and
 * then brings the C++ streams back in line.
 */
#include "console.h"

#include "engine.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace zawadio {

namespace {

bool isFileOrPipe(DWORD standardHandle) {
    HANDLE handle = GetStdHandle(standardHandle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

void reopenOnConsole(FILE* stream, int descriptor) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

} // namespace

void prepareConsole() {
    // Only standard output is checked; when it is redirected, both streams are left as they are.
    if (isFileOrPipe(STD_OUTPUT_HANDLE))
        return;
    bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    if (!attached && IsDebuggerPresent())
        attached = AllocConsole();
    if (!attached)
        return;
    reopenOnConsole(stdout, 1);
    reopenOnConsole(stderr, 2);
    std::ios::sync_with_stdio();
    engine::resyncOutputStreams();
}

} // namespace zawadio
