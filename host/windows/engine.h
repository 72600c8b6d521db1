#pragma once

// What the host needs of the UI engine, by role. Two builds implement it: the Qt one, which runs
// the app in a Qt Quick view, and a stand-in that draws a plain view and reports what it was asked
// (for testing the host where Qt for Windows is not available).

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zawadio::engine {

// Where the engine finds its files, and what it hands to the app's entry point. Paths are
// relative to the folder that holds the executable.
struct Project {
    std::wstring dataFolder;
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    // Empty: the app's default entry point.
    std::string entryPoint;
    // UTF-8.
    std::vector<std::string> entryPointArguments;
};

// The name of the engine's assets folder inside the data folder, fixed by the engine's build.
const wchar_t* assetsFolderName();

// The engine's files for a data folder ("data" beside the executable), with the default entry
// point and no arguments yet.
Project makeProject(const std::wstring& dataFolder);

// Handed by the engine to one native plug-in when it registers.
class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    virtual const std::string& name() const = 0;
};

class Engine {
public:
    virtual ~Engine() = default;

    // Reloads the system fonts (after WM_FONTCHANGE).
    virtual void reloadSystemFonts() = 0;
    // Runs `callback` once, on the main thread, when the engine has produced its next frame.
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    // A registrar for the plug-in registered under `name`; the engine keeps it. Nothing when
    // the engine cannot host plug-ins.
    virtual PluginRegistrar* pluginRegistrar(const std::string& name) = 0;
};

class View {
public:
    virtual ~View() = default;

    virtual HWND nativeWindow() const = 0;
    virtual void forceRedraw() = 0;
};

// The engine together with its view. Destroying the controller ends the view and the engine.
class ViewController {
public:
    virtual ~ViewController() = default;

    // Either may be nothing when the engine or its view could not be started.
    virtual Engine* engine() const = 0;
    virtual View* view() const = 0;

    // Lets the engine see a message of the top-level window first. A value means the engine
    // consumed the message and it is the result to return.
    virtual std::optional<LRESULT> handleTopLevelWindowMessage(HWND window, UINT message,
                                                               WPARAM wparam, LPARAM lparam) = 0;
};

// Nothing when the engine cannot start.
std::unique_ptr<Engine> createEngine(const Project& project);

// A view of `width` × `height` physical pixels for `engine`; the controller owns the engine from
// then on. Nothing when no controller can be made.
std::unique_ptr<ViewController> createViewController(int width, int height,
                                                     std::unique_ptr<Engine> engine);

// The DPI of a monitor (96 at 100 % scale).
UINT monitorDpi(HMONITOR monitor);

// Brings the engine's own output streams in line after standard output and standard error were
// redirected.
void resyncOutputStreams();

} // namespace zawadio::engine
