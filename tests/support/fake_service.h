#pragma once

#include "support/http_exchange.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace zawadio::testing {

// A TLS identity for a test server.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

// Checked-in self-signed identities for 127.0.0.1 / localhost. "trusted" becomes trusted once a
// test calls trustCertificate(); "untrusted" never is.
TlsIdentity trustedIdentity();
TlsIdentity untrustedIdentity();
// Adds the certificate to the trust store of every TLS connection this process makes from now on.
void trustCertificate(const QSslCertificate& certificate);

// A small HTTP/1.1 server on 127.0.0.1 that stands in for the Zawadio service. It records every
// request exactly as it arrived and answers from a programmable handler. Connections are kept
// alive (several requests per connection), so tests can watch connection reuse through
// RecordedRequest::connection and connectionsClosedByPeer().
class FakeService : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<Answer(const RecordedRequest&)>;

    explicit FakeService(QObject* parent = nullptr);
    ~FakeService() override;

    // Starts listening on a free port of 127.0.0.1; plain HTTP, or TLS with the given identity.
    bool listen();
    bool listenTls(const TlsIdentity& identity);
    quint16 port() const;
    // "http://127.0.0.1:<port>/" or "https://127.0.0.1:<port>/".
    QUrl baseUrl() const;

    // Every request goes to the handler when one is set; it runs once the request is recorded, so
    // requests() already holds it. Without a handler the answers come from the table filled by
    // answerJson(); an action missing from it gets 404 with success false.
    void setHandler(Handler handler);
    void answerJson(const QString& action, int status, const QJsonObject& object);
    void answerJson(const QHash<QString, QPair<int, QJsonObject>>& answers);

    QList<RecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    int connectionsAccepted() const { return m_connectionsAccepted; }
    int connectionsOpen() const;
    // Connections that the client closed (as opposed to closes this server made).
    int connectionsClosedByPeer() const { return m_closedByPeer.size(); }
    QList<int> closedByPeer() const { return m_closedByPeer; }
    // Closes every open connection from the server side.
    void closeAllConnections();

    // Keeps back the answer to the next request for this action.
    void holdNext(const QString& action) { m_holdNext.append(action); }
    // The answers kept back (Answer::held) and not yet released.
    int heldCount() const { return int(m_held.size()); }
    // Sends the answers kept back, oldest first.
    void releaseHeld();

signals:
    void requestReceived(const zawadio::testing::RecordedRequest& request);
    void connectionClosedByPeer(int connection);

private:
    struct Connection;
    void accept(QTcpSocket* socket);
    void serveNext(Connection* connection);
    void writeAnswer(Connection* connection, const Answer& answer);
    void finishAnswer(Connection* connection, bool closeAfter);
    void trickleNext(Connection* connection);
    Answer answerFor(const RecordedRequest& request) const;

    QTcpServer* m_server = nullptr;
    bool m_tls = false;
    Handler m_handler;
    QHash<QString, QPair<int, QJsonObject>> m_table;
    QList<RecordedRequest> m_requests;
    QList<Connection*> m_connections;
    QList<int> m_closedByPeer;
    int m_connectionsAccepted = 0;
    struct Held {
        QPointer<QObject> connection;
        Answer answer;
    };
    QList<Held> m_held;
    QStringList m_holdNext;
};

} // namespace zawadio::testing
