// In-process tests of the Windows host's window classes with the stand-in engine; run under wine.
// Prints one line per failed check and "N passed, N failed"; the exit code is the failure count.

#include "app_window.h"
#include "command_line.h"
#include "standin_engine.h"
#include "title_bar_theme.h"
#include "win32_window.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace zawadio;

namespace {

int g_passed = 0;
int g_failed = 0;

#define CHECK(condition) check((condition), #condition, __LINE__)

void check(bool ok, const char* what, int line) {
    if (ok) {
        ++g_passed;
        return;
    }
    ++g_failed;
    std::printf("FAIL line %d: %s\n", line, what);
}

bool classIsRegistered() {
    WNDCLASSW info;
    return GetClassInfoW(GetModuleHandleW(nullptr), Win32Window::windowClassName(), &info);
}

// Dispatches messages until `done` or a few seconds have passed.
template <typename Predicate> bool pumpUntil(Predicate done) {
    DWORD start = GetTickCount();
    MSG message;
    while (!done()) {
        if (GetTickCount() - start > 5000)
            return false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return true;
}

bool quitMessagePending() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

RECT windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

bool sameRect(RECT a, RECT b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void testUtf8Arguments() {
    struct Case {
        const wchar_t* commandLine;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {L"zawadio.exe", {}},
        {L"\"C:\\Program Files\\Zawadio\\zawadio.exe\" one \"two words\"", {"one", "two words"}},
        {L"zawadio.exe h\u00e9llo \u65e5\u672c \"\"",
         {"h\xc3\xa9llo", "\xe6\x97\xa5\xe6\x9c\xac", ""}},
        // U+1F381 as a surrogate pair, then a lone high surrogate that cannot be converted.
        {L"zawadio.exe \U0001F381 a\xD800z last", {"\xf0\x9f\x8e\x81", "", "last"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = utf8Arguments(c.commandLine);
        CHECK(arguments == c.expected);
    }
}

void setLightTheme(const wchar_t* type, DWORD dword, const wchar_t* text) {
    HKEY key;
    RegCreateKeyExW(HKEY_CURRENT_USER,
                    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                    nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (!type)
        RegDeleteValueW(key, L"AppsUseLightTheme");
    else if (std::wstring(type) == L"dword")
        RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&dword), sizeof(dword));
    else
        RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

void testTitleBarDarkMode() {
    setLightTheme(L"dword", 0, nullptr);
    CHECK(titleBarDarkMode() == std::optional<bool>(true));
    setLightTheme(L"dword", 1, nullptr);
    CHECK(titleBarDarkMode() == std::optional<bool>(false));
    setLightTheme(L"text", 0, L"0");
    CHECK(!titleBarDarkMode().has_value());
    setLightTheme(nullptr, 0, nullptr);
    CHECK(!titleBarDarkMode().has_value());
}

// A top-level window with nothing of its own.
class PlainWindow : public Win32Window {};

void testWindowClassLifetime() {
    CHECK(!classIsRegistered());
    {
        PlainWindow first;
        {
            PlainWindow second;
            CHECK(first.createWindow(L"first", {10, 10}, {300, 200}));
            CHECK(second.createWindow(L"second", {20, 20}, {300, 200}));
            CHECK(classIsRegistered());
            CHECK(!IsWindowVisible(first.windowHandle()));
            // Closing one window leaves the class for the other.
            second.destroy();
            CHECK(second.windowHandle() == nullptr);
            CHECK(classIsRegistered());
        }
        // The second object is gone, the first still lives.
        CHECK(classIsRegistered());
        CHECK(Win32Window::liveWindowCount() == 1);
        CHECK(IsWindow(first.windowHandle()));
    }
    CHECK(Win32Window::liveWindowCount() == 0);
    CHECK(!classIsRegistered());
    CHECK(!Win32Window::isWindowClassRegistered());

    // The last object gone with its window still open: the window goes too, then the class.
    HWND left = nullptr;
    {
        PlainWindow window;
        CHECK(window.createWindow(L"again", {10, 10}, {300, 200}));
        left = window.windowHandle();
    }
    CHECK(!IsWindow(left));
    CHECK(!classIsRegistered());
}

void testMessages() {
    PlainWindow window;
    CHECK(window.createWindow(L"messages", {10, 10}, {400, 300}));
    HWND handle = window.windowHandle();

    // Windows suggests a rectangle for the new DPI: the window takes it.
    RECT suggested{40, 60, 40 + 640, 60 + 480};
    CHECK(SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(192, 192),
                       reinterpret_cast<LPARAM>(&suggested)) == 0);
    CHECK(sameRect(windowRect(handle), suggested));

    // The child content follows the client area.
    HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, handle,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    window.setChildContent(child);
    SetWindowPos(handle, nullptr, 0, 0, 500, 420, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    RECT client = window.clientArea();
    RECT childRect{};
    GetClientRect(child, &childRect);
    CHECK(childRect.right == client.right && childRect.bottom == client.bottom);

    // Without quit on close, destroying the window posts no quit message.
    quitMessagePending();
    DestroyWindow(handle);
    CHECK(window.windowHandle() == nullptr);
    CHECK(!quitMessagePending());

    CHECK(window.createWindow(L"quits", {10, 10}, {400, 300}));
    window.setQuitOnClose(true);
    SendMessageW(window.windowHandle(), WM_CLOSE, 0, 0);
    CHECK(window.windowHandle() == nullptr);
    CHECK(quitMessagePending());
}

void testAppWindow() {
    standin::activity() = {};
    engine::Project project = engine::makeProject(L"data");
    project.entryPointArguments = {"\xc3\xa9t\xc3\xa9"};
    {
        AppWindow window(project);
        CHECK(window.createWindow(L"Zawadio", {10, 10}, {640, 480}));
        HWND handle = window.windowHandle();
        CHECK(standin::activity().entryPointArguments == project.entryPointArguments);
        CHECK((standin::activity().registrars ==
               std::vector<std::string>{"SecureStoragePlugin", "UrlLauncherPlugin"}));

        // The view fills the client area and has the focus; the window waits for a frame.
        HWND view = window.childContent();
        CHECK(view != nullptr && GetParent(view) == handle);
        CHECK(GetFocus() == view);
        RECT client = window.clientArea();
        RECT viewRect{};
        GetClientRect(view, &viewRect);
        CHECK(sameRect(viewRect, client));
        CHECK(!IsWindowVisible(handle));
        CHECK(pumpUntil([] { return standin::activity().framesProduced > 0; }));
        CHECK(IsWindowVisible(handle));

        // The engine sees messages first; what it consumes never reaches the window.
        standin::activity().consumedMessages[WM_APP + 7] = 42;
        CHECK(SendMessageW(handle, WM_APP + 7, 0, 0) == 42);
        standin::activity().consumedMessages[WM_DPICHANGED] = 5;
        RECT before = windowRect(handle);
        RECT suggested{0, 0, 100, 100};
        CHECK(SendMessageW(handle, WM_DPICHANGED, 0, reinterpret_cast<LPARAM>(&suggested)) == 5);
        CHECK(sameRect(windowRect(handle), before));
        standin::activity().consumedMessages.clear();

        SendMessageW(handle, WM_FONTCHANGE, 0, 0);
        CHECK(standin::activity().fontReloads == 1);
        CHECK(!standin::activity().preHandledMessages.empty() &&
              standin::activity().preHandledMessages.back() == WM_FONTCHANGE);

        // Closing the window ends the engine.
        DestroyWindow(handle);
        CHECK(standin::activity().controllersReleased == 1);
    }
    CHECK(standin::activity().controllersReleased == 1);
    CHECK(!classIsRegistered());

    // Without a view, or without an engine, there is no window to show.
    for (const char* failure : {"view", "engine"}) {
        SetEnvironmentVariableA("ZAWADIO_STANDIN_FAIL", failure);
        AppWindow window(project);
        CHECK(!window.createWindow(L"Zawadio", {10, 10}, {640, 480}));
        SetEnvironmentVariableA("ZAWADIO_STANDIN_FAIL", nullptr);
    }
}

} // namespace

int main() {
    testUtf8Arguments();
    testTitleBarDarkMode();
    testWindowClassLifetime();
    testMessages();
    testAppWindow();
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed;
}
