#include "shell/engine_setup.h"

#include "common/access/choice_access.h"
#include "common/data/image_network.h"
#include "common/log_limit.h"
#include "common/access/text_field_access.h"
#include "shell/held_key_filter.h"
#include "platform/heap_habits.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QResource>

#include <future>
#include <system_error>

namespace zawadio {

namespace {

// The font files go to the font database once per process: on a helper thread when
// startRegisteringFonts has started one, else when the first engine is readied.
struct FontRegistration {
    bool begun = false;
    std::future<void> pending;
};

FontRegistration& fontRegistration() {
    static FontRegistration registration;
    return registration;
}

// The font database may be used from any thread.
void registerFontFiles() {
    for (const char* file : {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf",
                             "Inter-Bold.otf", "Inter-ExtraBold.otf"}) {
        // Handed over in place (the resources are not compressed), so neither the font
        // database nor the font engine keeps a copy of its own.
        const QResource resource(QStringLiteral(":/fonts/") + QLatin1String(file));
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          resource.size())
                : resource.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0)
            qWarning("font %s could not be loaded", file);
    }
}

void registerFonts() {
    FontRegistration& registration = fontRegistration();
    if (!registration.begun) {
        registration.begun = true;
        registerFontFiles();
    } else if (registration.pending.valid()) {
        registration.pending.get();
    }
    // One font for everything the app draws, tooltips and menus included.
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Inter")});
    QGuiApplication::setFont(font);
}

// Small pictures (icons, logos) share one texture, by default as large as the screen rounded up
// to powers of two (8 MB for 1600 x 1000), though the app's small pictures fill a fraction of
// that. A smaller one is made before the first frame unless the environment chooses a size;
// pictures that do not fit get textures of their own.
void limitTextureAtlas() {
    for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
}

} // namespace

// Text is smoothed in grey rather than per colour channel: on a software-rendered screen the
// per-channel program costs a scrolling list a sixth of its drawing time, and grey text looks
// the same on high-density screens and over the app's many translucent surfaces. The scene graph
// reads the choice when the first window is made; the environment can still choose.
void smoothTextInGrey() {
    if (!qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING"))
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

void startRegisteringFonts() {
    FontRegistration& registration = fontRegistration();
    if (registration.begun)
        return;
    registration.begun = true;
    try {
        registration.pending = std::async(std::launch::async, registerFontFiles);
    } catch (const std::system_error&) {
        // No thread to spare: the fonts are registered here and now.
        registerFontFiles();
    }
}

void prepareEngine(QQmlEngine& engine) {
    limitLogMessages();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerFonts();
    limitTextureAtlas();
    returnLargeBlocks();
    // The module's files are in the resources under qrc:/Zawadio.
    engine.addImportPath(QStringLiteral("qrc:/"));
    static ImageNetworkFactory imageNetwork;
    engine.setNetworkAccessManagerFactory(&imageNetwork);
    HeldKeyFilter::install();
    installTextFieldAccessibility();
    installChoiceAccessibility();
}

} // namespace zawadio
