#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <exception>

namespace zawadio {

// The one failure type of the service client. `message` is ready to be shown to the user in the
// current language; `data` holds the whole failure answer when the service sent a readable one.
class ApiException : public std::exception {
public:
    ApiException(QString message, bool sessionEnded = false, QJsonObject data = {})
        : message(std::move(message)), sessionEnded(sessionEnded), data(std::move(data)),
          m_what(this->message.toUtf8()) {}

    const char* what() const noexcept override { return m_what.constData(); }

    QString message;
    bool sessionEnded = false;
    QJsonObject data;
    // The request reached the service, or may have, but no readable answer came back: the service
    // may have acted on it. Set for every answer that cannot be read, and for a write request
    // whose connection failed or timed out after it went out (a read is simply asked again).
    bool unconfirmed = false;

private:
    QByteArray m_what;
};

} // namespace zawadio
