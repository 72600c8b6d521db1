/*
 * Holds the one message bar of the process, reached from C++ through `instance` and from QML
 * through `create`. `show` replaces the message and restarts a one-shot timer whose timeout calls
 * `hide`.
 */
#include "common/messages.h"
#include "common/qml_singleton.h"

#include <QJSEngine>

namespace zawadio {

Messages& Messages::instance() {
    static Messages* messages = new Messages(nullptr);
    return *messages;
}

Messages* Messages::create(QQmlEngine*, QJSEngine*) {
    return sharedWithQml(instance());
}

Messages::Messages(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(displayTime);
    connect(&m_timer, &QTimer::timeout, this, &Messages::hide);
}

void Messages::show(const QString& text, bool error) {
    m_text = text;
    m_error = error;
    m_shown = true;
    m_timer.start();
    emit changed();
    emit posted();
}

void Messages::hide() {
    m_timer.stop();
    // A second hide, by hand or by the timer, emits nothing.
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}

void showMessage(const QString& text, bool error) {
    Messages::instance().show(text, error);
}

} // namespace zawadio
