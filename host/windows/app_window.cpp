/*
 * Runs the engine inside the Win32 window. Creation builds the engine and its view at the client
 * size, registers the plug-ins, adopts the view as child content and shows the window after the
 * first frame. The controller is released before the base window's own teardown.
 */
#include "app_window.h"

#include "plugins.h"

namespace zawadio {

AppWindow::AppWindow(engine::Project project) : m_project(std::move(project)) {}

AppWindow::~AppWindow() {
    m_viewController.reset();
}

bool AppWindow::onCreate() {
    if (!Win32Window::onCreate())
        return false;

    RECT area = clientArea();
    m_viewController = engine::createViewController(area.right - area.left, area.bottom - area.top,
                                                    engine::createEngine(m_project));
    // A controller without an engine or a view makes creation fail, so the later code may use both
    // without checks.
    if (!m_viewController || !m_viewController->engine() || !m_viewController->view()) {
        m_viewController.reset();
        return false;
    }

    registerPlugins(*m_viewController->engine());
    setChildContent(m_viewController->view()->nativeWindow());
    m_viewController->engine()->setNextFrameCallback([this] { show(); });
    m_viewController->view()->forceRedraw();
    return true;
}

void AppWindow::onDestroy() {
    m_viewController.reset();
    Win32Window::onDestroy();
}

LRESULT AppWindow::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (m_viewController) {
        if (std::optional<LRESULT> result =
                m_viewController->handleTopLevelWindowMessage(window, message, wparam, lparam))
            return *result;
    }
    // Font changes reach the engine only when the controller did not consume the message above.
    if (message == WM_FONTCHANGE && m_viewController)
        m_viewController->engine()->reloadSystemFonts();
    return Win32Window::messageHandler(window, message, wparam, lparam);
}

} // namespace zawadio
