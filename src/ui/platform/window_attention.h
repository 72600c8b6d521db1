#pragma once

#include <functional>

class QObject;
class QWindow;

namespace zawadio {

// Asks for the user's attention the desktop's way (the window's task-bar entry flashes) when the
// window that shows `from` (an item, or an object owned by one) is not the active window. Nothing
// happens while the user is already looking at the window, or when `from` is not on a window.
void askForAttention(QObject* from);

// Brings the window to the front: back from the task bar, raised and asked to take the keyboard.
// A window not yet shown is left as it is; where the desktop refuses to hand over the focus, the
// task-bar entry asks for attention instead.
void bringToFront(QWindow* window);

// The app's main window: the visible top-level Qt Quick window, or null.
QWindow* appWindow();

// What is done with an inactive window; by default `QWindow::alert`. Tests put a recorder in
// place; an empty function restores the default.
void setAttentionHandler(std::function<void(QWindow*)> handler);

} // namespace zawadio
