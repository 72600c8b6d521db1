#pragma once

class QQmlEngine;

namespace zawadio {

// Readies a UI engine for the app's QML module: the Material style, the Inter font, the module's
// import path, the network access for images and the filter of held keys; from then on log
// messages are shortened to a sane length. Call before anything of the module is loaded.
void prepareEngine(QQmlEngine& engine);

// Registers the app's fonts on a helper thread; the first prepareEngine waits for it. Without
// this, prepareEngine registers them itself. Call once the application object exists.
void startRegisteringFonts();

// Grey text smoothing for every window made from now on, unless the environment chooses.
void smoothTextInGrey();

// Where the root of the interface lives.
inline constexpr const char* rootAddress = "qrc:/Zawadio/shell/ZawadioApp.qml";

} // namespace zawadio
