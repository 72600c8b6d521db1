// A window holding one label in the Material style, opened, revealed and measured like the
// zawadio program's window: the baseline that scripts/bench compares the app with.

#include "app_window.h"
#include "launch_hooks.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>

namespace {

QCoro::Task<bool> showLabel(QQuickView* view, QStringList) {
    view->setSource(QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")));
    co_return view->status() == QQuickView::Ready;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    zawadio::AppWindow window;
    zawadio::installLaunchHooks(window.reveal(), window.view());
    return zawadio::runAppWindow(window, &showLabel, {});
}
