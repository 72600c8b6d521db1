#include "first_frame_reveal.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace zawadio {
namespace {

// Wayland compositors decide themselves how windows blend; Qt would only warn there.
bool platformHasWindowOpacity() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

FirstFrameReveal::FirstFrameReveal(QQuickWindow* window) : QObject(window), m_window(window) {}

void FirstFrameReveal::start() {
    if (m_started || !m_window)
        return;
    m_started = true;
    // frameSwapped comes from the render thread when the scene graph renders threaded; the
    // queued connection brings it back to the window's thread. SingleShotConnection drops the
    // connection after the first frame.
    connect(m_window, &QQuickWindow::frameSwapped, this, &FirstFrameReveal::onFrameSwapped,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (platformHasWindowOpacity())
        m_window->setOpacity(0.0);
    m_window->show();
}

void FirstFrameReveal::onFrameSwapped() {
    if (m_revealed || !m_window)
        return;
    m_revealed = true;
    if (platformHasWindowOpacity())
        m_window->setOpacity(1.0);
    m_window->requestActivate();
    emit revealed();
}

} // namespace zawadio
