// The zawadio program: opens the app's window, starts the UI engine with the app in it and runs
// the message loop until the window is closed. Exit code 0, or 1 when the window or the engine
// cannot be created.

#include "app_window.h"
#include "command_line.h"
#include "console.h"
#include "engine.h"

#include <windows.h>

#include <objbase.h>

#include <cstdlib>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    zawadio::prepareConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    zawadio::engine::Project project = zawadio::engine::makeProject(L"data");
    project.entryPointArguments = zawadio::utf8Arguments(GetCommandLineW());

    zawadio::AppWindow window(project);
    if (!window.createWindow(L"Zawadio", {10, 10}, {1280, 820}))
        return EXIT_FAILURE;
    window.setQuitOnClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return EXIT_SUCCESS;
}
