#pragma once

#include <windows.h>

#include <string>

namespace zawadio {

// A top-level window of the program. Its window handle exists from WM_NCCREATE until the window
// is destroyed; the child content, when there is one, always fills the client area. The window
// class is registered with the first window and unregistered once no Win32Window object is left.
class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden, at `origin` with `size` in logical pixels scaled for the monitor
    // nearest to `origin`, with the title bar in the user's light or dark setting, and runs
    // onCreate. False when any of this fails.
    bool createWindow(const std::wstring& title, Point origin, Size size);
    void show();
    void destroy();

    // Adopts `content` as the child window that fills the client area, with the keyboard focus.
    void setChildContent(HWND content);
    // Post the quit message when the window is destroyed.
    void setQuitOnClose(bool quitOnClose);

    HWND windowHandle() const { return m_window; }
    HWND childContent() const { return m_childContent; }
    RECT clientArea() const;

    // Live Win32Window objects, and whether the window class is registered.
    static int liveWindowCount();
    static bool isWindowClassRegistered();
    static const wchar_t* windowClassName();

protected:
    virtual LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // Called once the window exists; false ends createWindow with false.
    virtual bool onCreate();
    // Called when the window is being destroyed.
    virtual void onDestroy();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);
    static bool registerWindowClass();
    static void unregisterWindowClass();

    HWND m_window = nullptr;
    HWND m_childContent = nullptr;
    bool m_quitOnClose = false;
};

} // namespace zawadio
