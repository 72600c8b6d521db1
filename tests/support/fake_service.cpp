/*
 * Runs a local HTTP or HTTPS server that records each request and answers it from a handler or
 * from a per-action table. A Listener accepts each socket, finishes the TLS handshake first when
 * it has an identity, and hands the socket to accept, which wraps it in a Connection. Bytes
 * collect in the connection's buffer, and serveNext parses one request at a time. The answer goes
 * out at once, after a delay, one byte at a time, on releaseHeld, or never. finishAnswer then
 * closes the socket or serves the next buffered request, so answers on one connection stay in
 * order.
 */
#include "support/fake_service.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace zawadio::testing {

namespace {

// Fixtures are read from the directory given by ZAWADIO_TEST_FIXTURES, and a missing file ends the
// whole run.
QByteArray readFixture(const char* name) {
    QFile file(QStringLiteral(ZAWADIO_TEST_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s is missing", name);
    return file.readAll();
}

// The key is parsed as an elliptic-curve PEM key; a fixture of another kind reads as null and
// stops the run.
TlsIdentity identity(const char* certificate, const char* key) {
    TlsIdentity result{QSslCertificate(readFixture(certificate), QSsl::Pem),
                       QSslKey(readFixture(key), QSsl::Ec, QSsl::Pem)};
    if (result.certificate.isNull() || result.key.isNull())
        qFatal("test fixture %s could not be read", certificate);
    return result;
}

// Hands over each accepted socket once it is ready for HTTP: at once for plain connections,
// after the handshake for TLS. A failed handshake just drops the socket.
class Listener : public QTcpServer {
public:
    using Ready = std::function<void(QTcpSocket*)>;
    Listener(std::optional<TlsIdentity> tls, std::function<void()> accepted, Ready ready,
             QObject* parent)
        : QTcpServer(parent), m_tls(std::move(tls)), m_accepted(std::move(accepted)),
          m_ready(std::move(ready)) {}

protected:
    // This counts the connection before any handshake, so the ids accept takes from the count
    // include connections whose handshake later fails.
    void incomingConnection(qintptr descriptor) override {
        m_accepted();
        if (!m_tls) {
            // The socket starts without a parent; accept makes its Connection the parent.
            auto* socket = new QTcpSocket;
            socket->setSocketDescriptor(descriptor);
            m_ready(socket);
            return;
        }
        // The socket is parented to the listener during the handshake, so one that never finishes
        // is still freed with the server.
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_tls->certificate);
        socket->setPrivateKey(m_tls->key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        QObject::connect(socket, &QSslSocket::encrypted, this, [this, socket] {
            // This drops every connection the listener made, including the deleteLater on
            // disconnect, before the Connection sets up its own.
            socket->disconnect();
            socket->setParent(nullptr);
            m_ready(socket);
        });
        // A failed handshake ends in a disconnect, which frees the socket without handing it on.
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    std::optional<TlsIdentity> m_tls;
    std::function<void()> m_accepted;
    Ready m_ready;
};

enum class Parse { Incomplete, Complete, Malformed };

// Takes one complete request off the front of the buffer.
Parse takeRequest(QByteArray& buffer, RecordedRequest& request) {
    // The head ends at the first blank line. Without one, more than 64 KiB of buffered bytes
    // counts as malformed instead of waiting forever.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return buffer.size() > 64 * 1024 ? Parse::Malformed : Parse::Incomplete;
    // Splitting on LF also accepts bare-LF lines; the CR left at the end of each header line is
    // dropped below.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // The request line needs exactly three space-separated parts, as in "GET /x HTTP/1.1".
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3)
        return Parse::Malformed;
    request.method = requestLine[0];
    request.target = requestLine[1];
    request.version = requestLine[2];
    request.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or with the colon first, is malformed. Header names are kept as
        // sent, and values are trimmed.
        if (colon <= 0)
            return Parse::Malformed;
        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    qsizetype length = 0;
    // A missing header means an empty body; a non-numeric or negative length is malformed.
    const QByteArray lengthText = request.header("Content-Length");
    if (!lengthText.isNull()) {
        bool ok = false;
        length = lengthText.toLongLong(&ok);
        if (!ok || length < 0)
            return Parse::Malformed;
    }
    const qsizetype bodyStart = headEnd + 4;
    // This waits for the whole body. For example, a head ending at 100 with a length of 10 gives a
    // body start of 104 and needs 114 buffered bytes.
    if (buffer.size() - bodyStart < length)
        return Parse::Incomplete;
    request.body = buffer.mid(bodyStart, length);
    // Only this request's bytes are removed, so a pipelined next request stays at the front of the
    // buffer.
    buffer.remove(0, bodyStart + length);
    return Parse::Complete;
}

} // namespace

TlsIdentity trustedIdentity() {
    return identity("trusted.crt", "trusted.key");
}

TlsIdentity untrustedIdentity() {
    return identity("untrusted.crt", "untrusted.key");
}

// This changes the process-wide default, so every later TLS client in the run trusts the
// certificate.
void trustCertificate(const QSslCertificate& certificate) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// One accepted connection. It answers its requests one after the other; bytes that arrive while
// an answer is still pending wait in the buffer.
struct FakeService::Connection : QObject {
    int id = 0;
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    // This is set from parsing a request until its answer is fully written, and the next request
    // waits for it.
    bool answering = false;
    // This side started the close, so the disconnect is not reported as the peer's.
    bool closingByUs = false;
    bool closed = false;
    // These are the bytes of a trickled answer still to send, one per interval.
    QByteArray trickleLeft;
    bool closeAfterTrickle = false;
    std::chrono::milliseconds trickleInterval{0};
};

FakeService::FakeService(QObject* parent) : QObject(parent) {}

// Signals are cut before abort so the disconnected handler never runs on a connection being
// deleted.
FakeService::~FakeService() {
    for (Connection* connection : std::as_const(m_connections)) {
        connection->socket->disconnect();
        connection->socket->abort();
        delete connection;
    }
    m_connections.clear();
    delete m_server;
}

bool FakeService::listen() {
    m_tls = false;
    m_server = new Listener(
        std::nullopt, [this] { ++m_connectionsAccepted; },
        [this](QTcpSocket* socket) { accept(socket); }, this);
    // The server binds to loopback on a port the system picks, and port() reports it.
    return m_server->listen(QHostAddress::LocalHost);
}

bool FakeService::listenTls(const TlsIdentity& identity) {
    m_tls = true;
    m_server = new Listener(
        identity, [this] { ++m_connectionsAccepted; },
        [this](QTcpSocket* socket) { accept(socket); }, this);
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 FakeService::port() const {
    // This is zero before either listen call.
    return m_server ? m_server->serverPort() : 0;
}

QUrl FakeService::baseUrl() const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(m_tls ? QLatin1String("https") : QLatin1String("http"))
                    .arg(port()));
}

void FakeService::setHandler(Handler handler) {
    m_handler = std::move(handler);
}

void FakeService::answerJson(const QString& action, int status, const QJsonObject& object) {
    // A later answer for the same action replaces the earlier one.
    m_table.insert(action, {status, object});
}

void FakeService::answerJson(const QHash<QString, QPair<int, QJsonObject>>& answers) {
    for (auto it = answers.begin(); it != answers.end(); ++it)
        m_table.insert(it.key(), it.value());
}

int FakeService::connectionsOpen() const {
    int open = 0;
    for (const Connection* connection : m_connections)
        open += connection->closed ? 0 : 1;
    return open;
}

void FakeService::closeAllConnections() {
    for (Connection* connection : std::as_const(m_connections)) {
        if (connection->closed)
            continue;
        connection->closingByUs = true;
        connection->socket->disconnectFromHost();
    }
}

Answer FakeService::answerFor(const RecordedRequest& request) const {
    // Once a handler is set, it takes every request and the table is ignored.
    if (m_handler)
        return m_handler(request);
    const auto found = m_table.constFind(request.action());
    if (found == m_table.constEnd())
        return Answer::json(404, {{"success", false}, {"message", "Unknown action"}});
    return Answer::json(found->first, found->second);
}

void FakeService::accept(QTcpSocket* socket) {
    auto* connection = new Connection;
    connection->setParent(this);
    // The id is the accept count so far, so the first connection gets id 1.
    connection->id = m_connectionsAccepted;
    connection->socket = socket;
    socket->setParent(connection);
    m_connections.append(connection);

    connect(socket, &QTcpSocket::readyRead, connection, [this, connection] {
        connection->buffer += connection->socket->readAll();
        serveNext(connection);
    });
    connect(socket, &QTcpSocket::disconnected, connection, [this, connection] {
        // The guard keeps a repeated disconnected signal from being reported twice.
        if (connection->closed)
            return;
        connection->closed = true;
        if (!connection->closingByUs) {
            m_closedByPeer.append(connection->id);
            emit connectionClosedByPeer(connection->id);
        }
    });
    // Bytes may have arrived with the handshake already.
    if (socket->bytesAvailable() > 0) {
        connection->buffer += socket->readAll();
        serveNext(connection);
    }
}

void FakeService::serveNext(Connection* connection) {
    // Only one request is served at a time per connection. While an answer is pending, new bytes
    // wait in the buffer until finishAnswer calls this again.
    if (connection->answering || connection->closed || connection->closingByUs)
        return;
    RecordedRequest request;
    const Parse parse = takeRequest(connection->buffer, request);
    if (parse == Parse::Incomplete)
        return;
    if (parse == Parse::Malformed) {
        // A malformed request is neither recorded nor passed to the handler or the table.
        writeAnswer(connection, Answer::rawBytes("HTTP/1.1 400 Bad Request\r\n"
                                                 "Content-Length: 0\r\nConnection: close\r\n\r\n"));
        return;
    }
    request.connection = connection->id;
    m_requests.append(request);
    emit requestReceived(request);

    Answer answer = answerFor(request);
    // Each entry in m_holdNext holds one request of that action, and removeOne uses it up.
    if (m_holdNext.removeOne(request.action()))
        answer.held = true;
    // A client that sends "Connection: close" gets the connection closed after its answer.
    if (request.header("Connection").toLower() == "close")
        answer.closeAfter = true;
    connection->answering = true;
    // A hanging answer leaves answering set, so this connection serves nothing more.
    if (answer.hang)
        return;
    if (answer.held) {
        m_held.append({QPointer<QObject>(connection), answer});
        return;
    }
    if (answer.delay.count() > 0) {
        // The timer's context is the connection, so the write is dropped if the connection is
        // destroyed first.
        QTimer::singleShot(answer.delay, Qt::PreciseTimer, connection,
                           [this, connection, answer] { writeAnswer(connection, answer); });
    } else {
        writeAnswer(connection, answer);
    }
}

void FakeService::releaseHeld() {
    // The list is swapped out first, so answers held while these are written wait for the next
    // release.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held& kept : held) {
        if (kept.connection)
            writeAnswer(static_cast<Connection*>(kept.connection.data()), kept.answer);
    }
}

void FakeService::writeAnswer(Connection* connection, const Answer& answer) {
    // Nothing is written to a closed connection.
    if (connection->closed)
        return;
    connection->answering = true;
    const QByteArray bytes = answer.wireBytes();
    // A trickled answer goes out one byte per interval, and its closeAfter is kept for when the
    // last byte is sent.
    if (answer.trickle.count() > 0 && !bytes.isEmpty()) {
        connection->trickleLeft = bytes;
        connection->trickleInterval = answer.trickle;
        connection->closeAfterTrickle = answer.closeAfter;
        trickleNext(connection);
        return;
    }
    connection->socket->write(bytes);
    finishAnswer(connection, answer.closeAfter);
}

void FakeService::trickleNext(Connection* connection) {
    if (connection->closed)
        return;
    connection->socket->write(connection->trickleLeft.left(1));
    // The byte is flushed so it is sent now rather than waiting for the event loop.
    connection->socket->flush();
    connection->trickleLeft.remove(0, 1);
    if (connection->trickleLeft.isEmpty()) {
        finishAnswer(connection, connection->closeAfterTrickle);
        return;
    }
    QTimer::singleShot(connection->trickleInterval, Qt::PreciseTimer, connection,
                       [this, connection] { trickleNext(connection); });
}

void FakeService::finishAnswer(Connection* connection, bool closeAfter) {
    // Answering is cleared before serveNext, so a request already in the buffer is answered at
    // once.
    connection->answering = false;
    if (closeAfter) {
        connection->closingByUs = true;
        // The socket closes after the bytes already written are sent, and closingByUs keeps the
        // close from being counted as the peer's.
        connection->socket->disconnectFromHost();
        return;
    }
    serveNext(connection);
}

} // namespace zawadio::testing
