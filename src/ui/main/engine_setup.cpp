/*
 * Prepares the process and a QML engine before QML is loaded. It caps log output, selects the
 * Material style, and registers the Inter fonts as the application font. It also lets qrc module
 * imports resolve, installs a network factory for images, and installs the held-key filter.
 */
#include "main/engine_setup.h"

#include "common/image_network.h"
#include "common/log_limit.h"
#include "main/held_key_filter.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

namespace zawadio {

namespace {

void registerFonts() {
    // The static initialiser runs once per process, so repeated `prepareEngine` calls do not add
    // the fonts again. A font that fails to load only produces a warning.
    static const bool registered = [] {
        for (const char* file : {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf",
                                 "Inter-Bold.otf", "Inter-ExtraBold.otf"}) {
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") +
                                                  QLatin1String(file)) < 0)
                qWarning("font %s could not be loaded", file);
        }
        return true;
    }();
    Q_UNUSED(registered);
    // One font for everything the app draws, tooltips and menus included.
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Inter")});
    QGuiApplication::setFont(font);
}

} // namespace

void prepareEngine(QQmlEngine& engine) {
    limitLogMessages();
    // The style must be chosen before any QML using Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerFonts();
    // The module's files are in the resources under qrc:/Zawadio.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Static because the engine does not take ownership of the factory, which must outlive it.
    static ImageNetworkFactory imageNetwork;
    engine.setNetworkAccessManagerFactory(&imageNetwork);
    HeldKeyFilter::install();
}

} // namespace zawadio
