#pragma once

#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QQuickView;

namespace zawadio {

class FirstFrameReveal;

// The app's entry point as the host sees it: given the view and the command-line arguments, it
// puts the app's root into the view and gives false when it cannot.
using AppEntry = std::function<QCoro::Task<bool>(QQuickView*, QStringList)>;

// The top-level window of the program: a Qt Quick view titled "Zawadio", created hidden, with
// the root item sized to the window. It becomes visible once the app has drawn its first frame.
class AppWindow : public QObject {
    Q_OBJECT

public:
    AppWindow();
    ~AppWindow() override;

    QQuickView* view() const { return m_view.get(); }
    FirstFrameReveal* reveal() const { return m_reveal; }

    // Runs the entry point with the view and, when it has put a root there without errors,
    // shows the window for its first frame. Gives false, with the window still hidden, when
    // the entry point gives false or fails, or the view has errors or no root.
    QCoro::Task<bool> start(AppEntry entry, QStringList arguments);

private:
    std::unique_ptr<QQuickView> m_view;
    FirstFrameReveal* m_reveal = nullptr;
};

// Runs the window's whole life in the application's event loop and gives the process exit code:
// 0 when the window was closed, 1 when the app could not be put into the window.
int runAppWindow(AppWindow& window, AppEntry entry, QStringList arguments);

} // namespace zawadio
