// The engine over Qt for Windows: the app runs in a Qt Quick view whose native window the host
// adopts as its child content. Built only with Qt for Windows (see ../CMakeLists.txt).

#include "engine.h"

#include "desktop_services.h"
#include "shell/app_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QWindow>

#include <qcoro/qcorotask.h>

namespace zawadio::engine {

const wchar_t* assetsFolderName() {
    return L"qml";
}

namespace {

QString executableFolder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, static_cast<int>(length))).absolutePath();
}

QString besideExecutable(const std::wstring& relative) {
    return QDir(executableFolder())
        .filePath(QDir::fromNativeSeparators(QString::fromStdWString(relative)));
}

class QtRegistrar : public PluginRegistrar {
public:
    explicit QtRegistrar(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const override { return m_name; }

private:
    std::string m_name;
};

class QtEngine : public Engine {
public:
    explicit QtEngine(const Project& project) {
        // Qt's platform, image and style plug-ins live in the data folder.
        QCoreApplication::addLibraryPath(besideExecutable(project.dataFolder + L"\\plugins"));
        static int argc = 1;
        static char programName[] = "zawadio";
        static char* argv[] = {programName, nullptr};
        prepareProcess();
        m_application = std::make_unique<QGuiApplication>(argc, argv);
        QGuiApplication::setOrganizationName(QStringLiteral("Zawadio"));
        QGuiApplication::setApplicationName(QStringLiteral("Zawadio"));
        m_importPath = besideExecutable(project.assetsPath);
        for (const std::string& argument : project.entryPointArguments)
            m_arguments << QString::fromStdString(argument);
        // The clipboard is Qt's own.
        PlatformServices::registerClipboard(std::make_unique<DesktopClipboard>());
        // The view is made next, when the host embeds it.
        prepareApplication();
    }

    ~QtEngine() override {
        // The view belongs to the application object: it goes first.
        m_view.reset();
    }

    // Creates the view at `width` × `height` physical pixels and runs the app's entry point in
    // it; false when the app cannot put its root there.
    bool startView(int width, int height) {
        m_view = std::make_unique<QQuickView>();
        m_view->setFlags(Qt::FramelessWindowHint);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->engine()->addImportPath(m_importPath);
        m_view->create();
        SetWindowPos(nativeWindow(), nullptr, 0, 0, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        // The entry point waits for the stored settings: the host wants the answer now.
        if (!QCoro::waitFor(appMain(m_view.get(), m_arguments))) {
            m_view.reset();
            return false;
        }
        return true;
    }

    HWND nativeWindow() const { return m_view ? reinterpret_cast<HWND>(m_view->winId()) : nullptr; }

    void reloadSystemFonts() override {
        // Qt refreshes its font database on WM_FONTCHANGE, which only top-level windows receive.
        PostMessageW(nativeWindow(), WM_FONTCHANGE, 0, 0);
    }

    void setNextFrameCallback(std::function<void()> callback) override {
        m_nextFrame = std::move(callback);
    }

    PluginRegistrar* pluginRegistrar(const std::string& name) override {
        m_registrars.push_back(std::make_unique<QtRegistrar>(name));
        return m_registrars.back().get();
    }

    void forceRedraw() {
        // The host has made the view's window a child of its own: tell Qt, so that the window
        // gets a child's styles and Qt knows where it is.
        if (!m_embedded) {
            if (HWND parent = GetParent(nativeWindow())) {
                m_view->setParent(QWindow::fromWinId(reinterpret_cast<WId>(parent)));
                m_embedded = true;
            }
        }
        m_view->show();
        m_view->requestUpdate();
        QTimer::singleShot(0, m_view.get(), [this] { awaitFrame(); });
    }

private:
    // Runs the next-frame callback after the next frame. A view inside a hidden top-level window
    // is not exposed and draws nothing, so there the frame is rendered off screen instead.
    void awaitFrame() {
        if (!m_nextFrame)
            return;
        if (m_view->isExposed()) {
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(),
                                           [this, connection] {
                                               QObject::disconnect(*connection);
                                               runNextFrame();
                                           });
            return;
        }
        m_view->grabWindow();
        runNextFrame();
    }

    void runNextFrame() {
        std::function<void()> callback = std::move(m_nextFrame);
        m_nextFrame = nullptr;
        if (callback)
            callback();
    }

    std::unique_ptr<QGuiApplication> m_application;
    std::unique_ptr<QQuickView> m_view;
    QString m_importPath;
    QStringList m_arguments;
    std::function<void()> m_nextFrame;
    std::vector<std::unique_ptr<QtRegistrar>> m_registrars;
    bool m_embedded = false;
};

class QtView : public View {
public:
    explicit QtView(QtEngine* engine) : m_engine(engine) {}
    HWND nativeWindow() const override { return m_engine->nativeWindow(); }
    void forceRedraw() override { m_engine->forceRedraw(); }

private:
    QtEngine* m_engine;
};

class QtViewController : public ViewController {
public:
    QtViewController(std::unique_ptr<QtEngine> engine, int width, int height)
        : m_engine(std::move(engine)) {
        if (m_engine && m_engine->startView(width, height))
            m_view = std::make_unique<QtView>(m_engine.get());
    }

    Engine* engine() const override { return m_engine.get(); }
    View* view() const override { return m_view.get(); }

    std::optional<LRESULT> handleTopLevelWindowMessage(HWND, UINT, WPARAM, LPARAM) override {
        // Qt's child window receives its own input, focus and DPI messages; nothing of the
        // top-level window's is Qt's.
        return std::nullopt;
    }

private:
    std::unique_ptr<QtEngine> m_engine;
    std::unique_ptr<QtView> m_view;
};

} // namespace

std::unique_ptr<Engine> createEngine(const Project& project) {
    return std::make_unique<QtEngine>(project);
}

std::unique_ptr<ViewController> createViewController(int width, int height,
                                                     std::unique_ptr<Engine> engine) {
    std::unique_ptr<QtEngine> qtEngine(static_cast<QtEngine*>(engine.release()));
    return std::make_unique<QtViewController>(std::move(qtEngine), width, height);
}

} // namespace zawadio::engine
