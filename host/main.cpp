// The zawadio program: opens the app's window, starts the app in it and runs until the window
// is closed.

#include "app_entry.h"
#include "app_window.h"
#include "desktop_services.h"
#include "first_frame_reveal.h"
#include "launch_hooks.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickView>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Zawadio"));
    QGuiApplication::setApplicationName(QStringLiteral("Zawadio"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/zawadio/host/icon.png")));

    zawadio::registerDesktopServices();

    zawadio::AppWindow window;
    zawadio::installLaunchHooks(window.reveal(), window.view());

    // The app receives the arguments without the program path; it does not use them.
    QStringList arguments = QGuiApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return zawadio::runAppWindow(window, &zawadio::appMain, arguments);
}
