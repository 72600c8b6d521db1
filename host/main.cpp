// The zawadio program: reads its command line, opens the app's window, starts the app in it and
// runs until the window is closed.

#include "app_window.h"
#include "build_info.h"
#include "command_line.h"
#include "desktop_notifications.h"
#include "desktop_services.h"
#include "first_frame_reveal.h"
#include "launch_hooks.h"
#include "portal_dialogs.h"
#include "single_instance.h"

#include "api/base_url.h"
#include "shell/app_entry.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickView>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The command line is read before anything needs a display, so --help, --version and a
    // wrong option work anywhere and never open a window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const zawadio::CommandLine commandLine = zawadio::parseCommandLine(arguments);
    switch (commandLine.action) {
    case zawadio::CommandLine::Action::Help:
        std::fputs(qPrintable(zawadio::helpText()), stdout);
        return 0;
    case zawadio::CommandLine::Action::Version:
        std::printf("%s\n", qPrintable(zawadio::versionText()));
        return 0;
    case zawadio::CommandLine::Action::Invalid:
        std::fprintf(stderr, "zawadio: %s\n", qPrintable(commandLine.error));
        return 2;
    case zawadio::CommandLine::Action::Run:
        break;
    }

    zawadio::preferPortalDialogs();
    zawadio::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Zawadio"));
    QGuiApplication::setApplicationName(QStringLiteral("Zawadio"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(zawadio::appVersion));
    // Ties the window to the installed desktop entry, so the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zawadio::appId));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/zawadio/host/icon.png")));

    // One window: a start while the program already runs hands its links to that run and ends.
    // When no run answers, this one opens its own window and takes the later starts.
    const QString serviceKey =
        zawadio::chooseBaseUrl(zawadio::builtInBaseUrl(), qEnvironmentVariable("ZAWADIO_BASE_URL"))
            .toString();
    zawadio::SingleInstance instance(zawadio::SingleInstance::serverNameFor(serviceKey));
    if (instance.handOver(commandLine.appArguments, std::chrono::seconds(2)))
        return 0;
    instance.listen();
    // The session begins before the window is made, so its connections' handshakes and reading
    // the stored token overlap making it.
    zawadio::beginSession();

    zawadio::registerDesktopServices();
    zawadio::PlatformServices::setNativeFileDialogs(zawadio::nativeFileDialogsExpected());
    zawadio::PlatformServices::registerNotifier(std::make_unique<zawadio::FreedesktopNotifier>(
        QDBusConnection::sessionBus(), QString::fromLatin1(zawadio::appId)));

    // The app's fonts are registered while the window loads its graphics driver.
    zawadio::prepareApplication();
    zawadio::AppWindow window;
    zawadio::installLaunchHooks(window.reveal(), window.view());
    QObject::connect(&instance, &zawadio::SingleInstance::received, &window,
                     [&window](const QStringList& arguments) {
                         zawadio::receiveHandOver(window.view(), arguments);
                     });

    // The app receives the arguments that are not the program's options: the links to open.
    const int exitCode = zawadio::runAppWindow(window, &zawadio::appMain, commandLine.appArguments);
    // The notifier talks over the bus of this application: it goes before the application does.
    zawadio::PlatformServices::registerNotifier(nullptr);
    return exitCode;
}
