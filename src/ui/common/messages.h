#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QQmlEngine;
class QJSEngine;

namespace zawadio {

// The floating message bar: one message at a time. A new message replaces the one on screen;
// each stays for a few seconds. The root of the interface draws it from these properties and
// plays each `posted` message in, even when it repeats the text on screen.
class Messages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool error READ error NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds displayTime{4000};

    static Messages& instance();
    static Messages* create(QQmlEngine*, QJSEngine*);

    // No default: the QML engine takes the process-wide instance through `create`.
    explicit Messages(QObject* parent);

    bool shown() const { return m_shown; }
    QString text() const { return m_text; }
    bool error() const { return m_error; }

    // Replaces any message on screen by this one; red for an error, brand navy otherwise.
    Q_INVOKABLE void show(const QString& text, bool error = false);
    Q_INVOKABLE void hide();

    void setDisplayTime(std::chrono::milliseconds time) { m_timer.setInterval(time); }

signals:
    void changed();
    // A message was shown, new or the same again.
    void posted();

private:
    QTimer m_timer;
    bool m_shown = false;
    QString m_text;
    bool m_error = false;
};

// Shows a message bar with the text.
void showMessage(const QString& text, bool error = false);

} // namespace zawadio
