// The HTTP side of the service: the action endpoint, pictures, web pages and, for tests, the
// clock control. Logs one JSON line per request on standard error.
#pragma once

#include "api_dispatch.h"
#include "images.h"

#include <QAbstractHttpServer>

class ServiceHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit ServiceHttpServer(ServiceState& state, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    Answer answer(const HttpCall& call, const QString& path, QString* action);
    Answer advanceClock(const HttpCall& call);

    ServiceState& m_state;
    ApiDispatcher m_api;
    ImageStudio m_images;
};
