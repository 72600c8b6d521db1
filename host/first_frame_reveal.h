#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;

namespace zawadio {

// Shows a window only once it has drawn its first frame, so the user never sees an empty or
// half-drawn window. A QQuickWindow that is not visible draws nothing and never finishes a
// frame, so waiting for a frame before showing it would wait for ever. Instead the window is
// shown fully transparent, draws its first frame unseen, and is made opaque when that frame
// has been swapped onto the screen.
//
// Where the windowing system cannot make windows transparent (X11 without a compositing
// manager, Wayland) the window is visible from the start; the reveal still happens on the
// first frame.
class FirstFrameReveal : public QObject {
    Q_OBJECT

public:
    // The window keeps the reveal as its child.
    explicit FirstFrameReveal(QQuickWindow* window);

    // Shows the window transparent and waits for its first frame.
    void start();
    bool isRevealed() const { return m_revealed; }

signals:
    // The first frame is on the screen and the window is opaque.
    void revealed();

private:
    void onFrameSwapped();

    QPointer<QQuickWindow> m_window;
    bool m_started = false;
    bool m_revealed = false;
};

} // namespace zawadio
