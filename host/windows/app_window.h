#pragma once

#include "engine.h"
#include "win32_window.h"

#include <memory>

namespace zawadio {

// The program's window: the engine runs the app in a view that fills the client area. The
// window is created hidden and shown once the engine has drawn the app's first frame.
class AppWindow : public Win32Window {
public:
    explicit AppWindow(engine::Project project);
    ~AppWindow() override;

protected:
    LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool onCreate() override;
    void onDestroy() override;

private:
    engine::Project m_project;
    std::unique_ptr<engine::ViewController> m_viewController;
};

} // namespace zawadio
