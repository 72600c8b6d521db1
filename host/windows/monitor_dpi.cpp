#include "engine.h"

#include <shellscalingapi.h>

#include <iostream>

namespace zawadio::engine {

UINT monitorDpi(HMONITOR monitor) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor && SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) &&
        dpiX > 0)
        return dpiX;
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

void resyncOutputStreams() {
    // The engine writes through the C++ streams over the C runtime's: a write that failed before
    // the streams had somewhere to go leaves them in a failed state, which would silence them.
    std::cout.clear();
    std::cerr.clear();
    std::wcout.clear();
    std::wcerr.clear();
}

} // namespace zawadio::engine
