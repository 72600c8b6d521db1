#pragma once

#include <QStringList>

#include <qcoro/qcorotask.h>

class QQuickView;

namespace zawadio {

// The app's entry point. The host has created the view (hidden, titled "Zawadio") with its
// engine and registered the platform services; the entry point takes the application state,
// waits for the stored theme, puts the root `ZawadioApp` into the view and starts the session
// without waiting for it. Gives false when the root cannot be created. The command-line
// arguments are handed on and not used.
QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments);

} // namespace zawadio
