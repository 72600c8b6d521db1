/*
 * Wraps a top-level Win32 window. createWindow registers one shared window class on demand and
 * hands this object to CreateWindowExW. windowProcedure stores the object at WM_NCCREATE, so later
 * messages reach the virtual messageHandler. The handler keeps an adopted child window filling the
 * client area with focus, follows DPI and theme changes, and on WM_DESTROY forgets the handle and
 * runs destroy. A live-object count shared by all instances decides when destroy unregisters the
 * class.
 */
#include "win32_window.h"

#include "engine.h"
#include "title_bar_theme.h"

namespace zawadio {

namespace {

constexpr wchar_t kWindowClassName[] = L"ZAWADIO_HOST_WINDOW";
constexpr int kApplicationIconId = 101;

// Changed only by the constructor and destructor, so it counts objects, not open windows.
int g_liveWindows = 0;
bool g_classRegistered = false;

// Turns on DPI scaling of the title bar and borders, where this Windows offers it.
void enableNonClientDpiScaling(HWND window) {
    // The function is looked up at run time rather than linked, so a user32 without it only skips
    // the call.
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

// Truncates toward zero: 101 at a scale of 1.25 gives 126.25, so 126.
int scaled(int value, double scale) {
    return static_cast<int>(value * scale);
}

} // namespace

Win32Window::Win32Window() {
    ++g_liveWindows;
}

// The count drops before destroy runs, so the last object's destroy sees zero and unregisters the
// class. From here onDestroy runs the Win32Window version, since the derived parts are already
// gone.
Win32Window::~Win32Window() {
    --g_liveWindows;
    destroy();
}

int Win32Window::liveWindowCount() {
    return g_liveWindows;
}
bool Win32Window::isWindowClassRegistered() {
    return g_classRegistered;
}
const wchar_t* Win32Window::windowClassName() {
    return kWindowClassName;
}

bool Win32Window::registerWindowClass() {
    if (g_classRegistered)
        return true;
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kApplicationIconId));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    if (!RegisterClassW(&windowClass))
        return false;
    g_classRegistered = true;
    return true;
}

void Win32Window::unregisterWindowClass() {
    if (!g_classRegistered)
        return;
    // Fails while a window of the class still exists (during its WM_DESTROY); the class then
    // stays registered until the next attempt.
    if (UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr)))
        g_classRegistered = false;
}

bool Win32Window::createWindow(const std::wstring& title, Point origin, Size size) {
    // Any earlier window of this object goes first, so one object owns at most one window.
    destroy();
    if (!registerWindowClass())
        return false;

    HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    // At a monitor value of 144 the scale is 1.5, so a width of 800 becomes 1200; the origin is
    // multiplied too.
    double scale = engine::monitorDpi(monitor) / 96.0;

    // Without WS_VISIBLE the window starts hidden until show(). Passing this as the create
    // parameter lets WM_NCCREATE bind the object.
    HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  scaled(origin.x, scale), scaled(origin.y, scale),
                                  scaled(size.width, scale), scaled(size.height, scale), nullptr,
                                  nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    updateTheme(window);
    return onCreate();
}

void Win32Window::show() {
    ShowWindow(m_window, SW_SHOWNORMAL);
}

void Win32Window::destroy() {
    onDestroy();
    if (m_window) {
        // Copied first because DestroyWindow sends WM_DESTROY, whose handler clears m_window and
        // calls destroy again; that nested call then finds no handle.
        HWND window = m_window;
        DestroyWindow(window);
        m_window = nullptr;
    }
    m_childContent = nullptr;
    if (g_liveWindows == 0)
        unregisterWindowClass();
}

RECT Win32Window::clientArea() const {
    RECT area{};
    GetClientRect(m_window, &area);
    return area;
}

void Win32Window::setChildContent(HWND content) {
    m_childContent = content;
    SetParent(content, m_window);
    RECT area = clientArea();
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

void Win32Window::setQuitOnClose(bool quitOnClose) {
    m_quitOnClose = quitOnClose;
}

bool Win32Window::onCreate() {
    return true;
}

void Win32Window::onDestroy() {}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // EnableNonClientDpiScaling takes effect only while WM_NCCREATE is being handled, which is
        // why it is called here.
        enableNonClientDpiScaling(window);
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE find no stored pointer and get default handling.
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->messageHandler(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DESTROY:
        m_window = nullptr;
        destroy();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;
    // The lparam rectangle is the position and size Windows suggests for the new DPI.
    case WM_DPICHANGED: {
        auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (m_childContent) {
            RECT area = clientArea();
            MoveWindow(m_childContent, area.left, area.top, area.right - area.left,
                       area.bottom - area.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (m_childContent)
            SetFocus(m_childContent);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        updateTheme(window);
        return 0;
    }
    // The window parameter rather than the stored handle: after WM_DESTROY the handle is
    // forgotten, yet WM_NCDESTROY still needs the default handling of this window.
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace zawadio
