// A stand-in for the UI engine: its view is a plain child window painted in one colour, and a
// "frame" is that colour painted into an off-screen bitmap. It reports what the host asked of it
// (see report.h) and takes switches from the environment:
//   ZAWADIO_STANDIN_FAIL=engine|view   the engine, or its view, cannot be created
//   ZAWADIO_STANDIN_DPI_CHANGE=x,y,w,h after the first frame, tell the top-level window that its
//                                      DPI changed (to 192) with this suggested rectangle
//   ZAWADIO_STANDIN_CLOSE=1            close the top-level window after the first frame

#include "standin_engine.h"

#include "engine.h"
#include "report.h"

#include <cstdio>
#include <string>

namespace zawadio::standin {

Activity& activity() {
    static Activity instance;
    return instance;
}

namespace {

// Window class names, registered once by registerClasses. The parking class only hosts the view
// until the host adopts it.
constexpr wchar_t kViewClassName[] = L"ZAWADIO_STANDIN_VIEW";
constexpr wchar_t kParkingClassName[] = L"ZAWADIO_STANDIN_PARKING";
// Posted by produceFrame to the view window, so that frameReady runs from the message loop after
// forceRedraw has returned.
constexpr UINT kFrameReadyMessage = WM_APP + 1;
constexpr COLORREF kBackground = RGB(0x1b, 0x5e, 0x20);

// Lower-case hex of each byte, so a report line shows any argument exactly, spaces and non-ASCII
// UTF-8 included. For example, "é" in UTF-8 gives "c3a9", and an empty argument gives "-".
std::string hex(const std::string& bytes) {
    std::string text;
    // Two digits plus the terminating null.
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof(digits), "%02x", byte);
        text += digits;
    }
    return text.empty() ? "-" : text;
}

// Keeps ASCII code units and writes '?' for every other one, so each UTF-16 unit gives one
// character.
std::string narrow(const std::wstring& text) {
    std::string ascii;
    for (wchar_t c : text)
        ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

// Left, top, width and height: a RECT of 10, 10, 1290, 830 gives "10 10 1280 820".
std::string rectangle(RECT r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

// Whether the top-level window is visible, its rectangle on the screen, its client size and the
// view's rectangle inside the client area.
std::string topLevelState(HWND view) {
    HWND root = GetAncestor(view, GA_ROOT);
    RECT window{};
    GetWindowRect(root, &window);
    RECT client{};
    GetClientRect(root, &client);
    POINT origin{0, 0};
    ClientToScreen(root, &origin);
    RECT viewArea{};
    GetWindowRect(view, &viewArea);
    // The view's screen rectangle is shifted by the client origin's screen position, which gives
    // its place in client coordinates.
    OffsetRect(&viewArea, -origin.x, -origin.y);
    return std::string("visible ") + (IsWindowVisible(root) ? "1" : "0") + " window " +
           rectangle(window) + " client " + rectangle(client) + " view " + rectangle(viewArea);
}

// Carries only the name it was created under.
class StandInRegistrar : public engine::PluginRegistrar {
public:
    explicit StandInRegistrar(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const override { return m_name; }

private:
    std::string m_name;
};

// Records each request in activity() and in the report file, holds the pending next-frame callback
// and owns every registrar it hands out.
class StandInEngine : public engine::Engine {
public:
    void reloadSystemFonts() override {
        ++activity().fontReloads;
        report("reload-fonts");
    }

    void setNextFrameCallback(std::function<void()> callback) override {
        m_nextFrame = std::move(callback);
    }

    engine::PluginRegistrar* pluginRegistrar(const std::string& name) override {
        activity().registrars.push_back(name);
        report("registrar " + name);
        // The engine keeps each registrar, and a name asked for twice gives two separate
        // registrars.
        m_registrars.push_back(std::make_unique<StandInRegistrar>(name));
        return m_registrars.back().get();
    }

    // The frame is ready: runs the pending next-frame callback.
    void frameReady(HWND view) {
        ++activity().framesProduced;
        // The callback is moved out and the member cleared before the call, so it runs once and a
        // new callback set from inside it is kept.
        std::function<void()> callback = std::move(m_nextFrame);
        m_nextFrame = nullptr;
        // Every frame is counted as produced, but without a pending callback nothing is reported.
        if (!callback)
            return;
        // The state is reported on both sides of the callback, so a test can see what it changed,
        // such as the window becoming visible.
        report("frame-before-callback " + topLevelState(view));
        callback();
        report("frame-after-callback " + topLevelState(view));
    }

private:
    std::function<void()> m_nextFrame;
    std::vector<std::unique_ptr<StandInRegistrar>> m_registrars;
};

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// After both classes have been registered, the static flag makes later calls return at once.
bool registerClasses() {
    static bool registered = false;
    if (registered)
        return true;
    WNDCLASSW view{};
    view.lpfnWndProc = viewProcedure;
    view.hInstance = GetModuleHandleW(nullptr);
    view.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    view.lpszClassName = kViewClassName;
    WNDCLASSW parking{};
    // The parking window needs no behaviour of its own.
    parking.lpfnWndProc = DefWindowProcW;
    parking.hInstance = GetModuleHandleW(nullptr);
    parking.lpszClassName = kParkingClassName;
    // The parking class is registered only when the view class succeeded.
    registered = RegisterClassW(&view) && RegisterClassW(&parking);
    return registered;
}

// A child window painted in kBackground. It starts under a hidden parking popup, produces its
// frames off screen and, on the first frame, applies the DPI-change and close switches.
class StandInView : public engine::View {
public:
    StandInView(StandInEngine* engine, int width, int height) : m_engine(engine) {
        if (!registerClasses())
            return;
        // The view is created as a child of a hidden window of the engine's own until the host
        // adopts it.
        m_parking = CreateWindowExW(0, kParkingClassName, L"", WS_POPUP, 0, 0, width, height,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Without the parking window the view is never created, nativeWindow stays null and the
        // controller drops the view.
        if (!m_parking)
            return;
        // this is passed as the create parameter; viewProcedure stores it at WM_NCCREATE, before
        // any later message needs it.
        m_window = CreateWindowExW(0, kViewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width,
                                   height, m_parking, nullptr, GetModuleHandleW(nullptr), this);
    }

    // The view is destroyed first, then the parking window; either may be null when creation
    // stopped early.
    ~StandInView() override {
        if (m_window)
            DestroyWindow(m_window);
        if (m_parking)
            DestroyWindow(m_parking);
    }

    HWND nativeWindow() const override { return m_window; }

    // Reports the window state as the host left it, then produces a frame.
    void forceRedraw() override {
        report("redraw " + topLevelState(m_window));
        produceFrame();
    }

    // Paints the frame off screen and lets the engine know, through the message queue, that it
    // is ready: a frame is produced whether or not the view can be seen.
    void produceFrame() {
        RECT area{};
        GetClientRect(m_window, &area);
        // The memory DC and the bitmap match the view's DC. The old bitmap is selected back before
        // the frame is deleted, and everything is freed in reverse order.
        HDC screen = GetDC(m_window);
        HDC memory = CreateCompatibleDC(screen);
        // A zero or negative client size becomes 1, so the bitmap is always at least 1 × 1.
        HBITMAP frame = CreateCompatibleBitmap(screen, area.right > 0 ? area.right : 1,
                                               area.bottom > 0 ? area.bottom : 1);
        HGDIOBJ previous = SelectObject(memory, frame);
        paint(memory, area);
        SelectObject(memory, previous);
        DeleteObject(frame);
        DeleteDC(memory);
        ReleaseDC(m_window, screen);
        // Posted rather than called, so the frame callback runs only after forceRedraw and the
        // host's onCreate have returned.
        PostMessageW(m_window, kFrameReadyMessage, 0, 0);
    }

    // Static, so that WM_PAINT in viewProcedure can paint without a view object.
    static void paint(HDC dc, const RECT& area) {
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    }

    // The engine's callback runs first and the first-frame switches after it, so the switches see
    // the window as the callback left it.
    void frameReady() {
        m_engine->frameReady(m_window);
        afterFirstFrame();
    }

private:
    // The test switches that act once the first frame is on the screen.
    void afterFirstFrame() {
        // Only the first frame triggers the switches.
        if (m_firstFrameSeen)
            return;
        m_firstFrameSeen = true;
        HWND root = GetAncestor(m_window, GA_ROOT);
        std::string dpiChange = environment("ZAWADIO_STANDIN_DPI_CHANGE");
        RECT suggested{};
        int width = 0;
        int height = 0;
        // Only a value whose four numbers all parse acts; an unset variable gives an empty text
        // and nothing happens. "100,50,1600,1000" suggests left 100, top 50, right 1700 and bottom
        // 1050.
        if (std::sscanf(dpiChange.c_str(), "%ld,%ld,%d,%d", &suggested.left, &suggested.top, &width,
                        &height) == 4) {
            suggested.right = suggested.left + width;
            suggested.bottom = suggested.top + height;
            // Sent rather than posted, because lparam points at a rectangle on this stack frame
            // and the state is reported right after the top-level window has handled it.
            SendMessageW(root, WM_DPICHANGED, MAKEWPARAM(192, 192),
                         reinterpret_cast<LPARAM>(&suggested));
            report("after-dpi-change " + topLevelState(m_window));
        }
        // The close is posted, so it reaches the top-level window through the message loop after
        // this handler returns.
        if (environment("ZAWADIO_STANDIN_CLOSE") == "1")
            PostMessageW(root, WM_CLOSE, 0, 0);
    }

    // Not owned: the controller owns the engine and destroys the view before it.
    StandInEngine* m_engine;
    HWND m_parking = nullptr;
    HWND m_window = nullptr;
    bool m_firstFrameSeen = false;
};

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Stores the view pointer given to CreateWindowExW. Messages that come before WM_NCCREATE find
    // no pointer, so view stays null for them.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<StandInView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        HDC dc = BeginPaint(window, &paintStruct);
        RECT area{};
        GetClientRect(window, &area);
        StandInView::paint(dc, area);
        EndPaint(window, &paintStruct);
        return 0;
    }
    // Background erasing is skipped because WM_PAINT fills the whole client area itself.
    case WM_ERASEBKGND:
        return 1;
    case kFrameReadyMessage:
        // A frame message that finds no view pointer is dropped.
        if (view)
            view->frameReady();
        return 0;
    case WM_NCDESTROY:
        // Clears the pointer, so no message handled after destruction reaches the view object.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// Owns the engine and the view. ZAWADIO_STANDIN_FAIL=view, or a view whose window could not be
// made, leaves view() null, which AppWindow::onCreate treats as failure.
class StandInViewController : public engine::ViewController {
public:
    StandInViewController(std::unique_ptr<StandInEngine> engine, int width, int height)
        : m_engine(std::move(engine)) {
        if (m_engine && environment("ZAWADIO_STANDIN_FAIL") != "view") {
            auto view = std::make_unique<StandInView>(m_engine.get(), width, height);
            if (view->nativeWindow())
                m_view = std::move(view);
        }
    }

    ~StandInViewController() override {
        // The view's windows go before the engine they point to; the release is counted and
        // reported last.
        m_view.reset();
        m_engine.reset();
        ++activity().controllersReleased;
        report("view-controller-released");
    }

    engine::Engine* engine() const override { return m_engine.get(); }
    engine::View* view() const override { return m_view.get(); }

    std::optional<LRESULT> handleTopLevelWindowMessage(HWND, UINT message, WPARAM,
                                                       LPARAM) override {
        // Every message is recorded. It is consumed only when consumedMessages holds a result for
        // it, and that result is returned.
        activity().preHandledMessages.push_back(message);
        auto consumed = activity().consumedMessages.find(message);
        if (consumed == activity().consumedMessages.end())
            return std::nullopt;
        return consumed->second;
    }

private:
    std::unique_ptr<StandInEngine> m_engine;
    std::unique_ptr<StandInView> m_view;
};

} // namespace

} // namespace zawadio::standin

namespace zawadio::engine {

// Through makeProject this makes the assets path "data\standin_assets".
const wchar_t* assetsFolderName() {
    return L"standin_assets";
}

std::unique_ptr<Engine> createEngine(const Project& project) {
    using namespace standin;
    // Paths are narrowed to ASCII for the report. The arguments follow as their count and then one
    // hex line each.
    report("project " + narrow(project.assetsPath) + " " + narrow(project.icuDataPath) + " " +
           narrow(project.appLibraryPath) + " entry-point " +
           (project.entryPoint.empty() ? "default" : project.entryPoint));
    activity().entryPointArguments = project.entryPointArguments;
    report("arguments " + std::to_string(project.entryPointArguments.size()));
    for (const std::string& argument : project.entryPointArguments)
        report("argument " + hex(argument));
    // The project is recorded before the failure switch, so a test still sees what was asked of an
    // engine that fails.
    if (environment("ZAWADIO_STANDIN_FAIL") == "engine") {
        report("engine-failed");
        return nullptr;
    }
    ++activity().enginesCreated;
    return std::make_unique<StandInEngine>();
}

std::unique_ptr<ViewController> createViewController(int width, int height,
                                                     std::unique_ptr<Engine> engine) {
    using namespace standin;
    report("view-controller " + std::to_string(width) + " " + std::to_string(height));
    // The cast relies on the engine being the StandInEngine made by createEngine above. A null
    // engine passes through and gives a controller with neither an engine nor a view.
    std::unique_ptr<StandInEngine> standInEngine(static_cast<StandInEngine*>(engine.release()));
    return std::make_unique<StandInViewController>(std::move(standInEngine), width, height);
}

} // namespace zawadio::engine
