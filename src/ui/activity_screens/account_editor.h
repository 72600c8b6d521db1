#pragma once

#include "api/zawa_api.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zawadio {

// The save step shared by the profile and password forms: one service action per press, the
// busy flag while it is out, the failure message under the form, and on success the service's
// message in the message bar and the form closed. The form belongs to the page that holds this
// controller; once that page has left the navigation stack, an answer changes nothing on screen.
class AccountEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form's controller says what it saves")
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)

public:
    explicit AccountEditor(QObject* parent = nullptr);
    ~AccountEditor() override;

    bool busy() const { return m_busy; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }

    // Sends the form; nothing happens while a save is out.
    Q_INVOKABLE void save();

signals:
    void changed();

protected:
    // The action and its parameters, from the fields as they are now.
    virtual QString action() const = 0;
    virtual Body parameters() const = 0;
    // Whether a successful answer carries the signed-in user, for the application state. It
    // goes there whether or not the form is still shown.
    virtual bool answersWithUser() const { return false; }

private:
    QCoro::Task<> send();

    bool m_busy = false;
    bool m_shown = true;
    std::optional<QString> m_error;
};

} // namespace zawadio
