#pragma once

#include <QStringList>

#include <qcoro/qcorotask.h>

class QQuickView;
class QWindow;

namespace zawadio {

// Settings of the process that the app's window needs before the first Qt Quick window exists:
// the host calls this before it creates its application object.
void prepareProcess();

// Starts work the app will need, on a helper thread, so that it overlaps the host making its
// window (loading the graphics driver takes a while): registering the app's fonts. The host calls
// this once its application object exists and it is about to make the window; the entry point
// waits for the work where it needs it.
void prepareApplication();

// Opens the service's connections and starts the session (stored language and token, then the
// start's requests) without waiting for it. On a slow link a new connection costs round trips of
// handshakes before its first request, so the host calls this as soon as it knows that it runs
// the app, before it makes its window: the handshakes and reading the stored token then overlap
// making the window, and the first request can leave once the event loop runs. Does nothing
// when the session of this application state has begun already.
void beginSession();

// The app's entry point. The host has created the view (hidden, titled "Zawadio") with its
// engine and registered the platform services; the entry point takes the application state,
// begins the session if the host has not, waits for the stored theme and puts the root
// `ZawadioApp` into the view. Gives false when the root cannot be created. The command-line
// arguments are links (`zawadio://charity/12`, a donation link of the service): their pages open
// once the session has started.
QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments);

// The command line of a later start of the program, handed to the running one: its window comes
// to the front and its links open as above.
void receiveHandOver(QWindow* window, const QStringList& arguments);

} // namespace zawadio
