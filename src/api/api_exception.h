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

private:
    QByteArray m_what;
};

} // namespace zawadio
