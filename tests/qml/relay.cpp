/*
 * Each client connection accepted gets a Pair holding its own socket to the service, and bytes
 * pass both ways through the Pair's buffers and flush. A request whose first line contains a text
 * given to holdNext sets holding, so the service's answer stays buffered until release. Pairs are
 * children of the relay, and m_pairs tracks them through QPointer, so held and release skip pairs
 * already deleted.
 */
#include "qml/relay.h"

#include <QTcpSocket>

// One client connection and its connection to the service. Requests go through at once; the
// service's bytes wait while `holding`.
struct Relay::Pair : QObject {
    QTcpSocket* client = nullptr;
    QTcpSocket* service = nullptr;
    QByteArray toService;
    QByteArray toClient;
    bool holding = false;

    void flush() {
        // Requests that arrive before the service socket connects stay buffered; the connected
        // handler flushes them.
        if (service->state() == QAbstractSocket::ConnectedState && !toService.isEmpty())
            service->write(std::exchange(toService, {}));
        if (!holding && !toClient.isEmpty())
            client->write(std::exchange(toClient, {}));
    }
};

Relay::Relay(quint16 servicePort, QObject* parent) : QObject(parent), m_servicePort(servicePort) {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &Relay::accept);
}

Relay::~Relay() = default;

QString Relay::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void Relay::holdNext(const QString& text) {
    // Texts are kept as UTF-8 bytes so they can be matched directly against the raw request line.
    m_holdNext.append(text.toUtf8());
}

int Relay::held() const {
    int count = 0;
    for (const QPointer<QObject>& pair : m_pairs) {
        // A deleted pair leaves a null pointer, so only live pairs still holding are counted.
        if (pair && static_cast<Pair*>(pair.data())->holding)
            ++count;
    }
    return count;
}

void Relay::release() {
    for (const QPointer<QObject>& kept : std::as_const(m_pairs)) {
        if (auto* pair = static_cast<Pair*>(kept.data()); pair && pair->holding) {
            pair->holding = false;
            pair->flush();
        }
    }
    emit heldChanged();
}

void Relay::accept() {
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        auto* pair = new Pair;
        pair->setParent(this);
        pair->client = client;
        client->setParent(pair);
        pair->service = new QTcpSocket(pair);
        m_pairs.append(pair);
        connect(pair->service, &QTcpSocket::connected, pair, [pair] { pair->flush(); });
        connect(client, &QTcpSocket::readyRead, pair, [this, pair] {
            const QByteArray bytes = pair->client->readAll();
            // The request line names the action: the answer that follows it is kept back.
            const QByteArray line = bytes.left(bytes.indexOf('\n'));
            for (qsizetype i = 0; i < m_holdNext.size(); ++i) {
                if (line.contains(m_holdNext[i])) {
                    // Each text is removed on its first match, so it holds back one answer only; a
                    // request matching several texts uses up only the first.
                    m_holdNext.removeAt(i);
                    pair->holding = true;
                    emit heldChanged();
                    break;
                }
            }
            pair->toService += bytes;
            pair->flush();
        });
        connect(pair->service, &QTcpSocket::readyRead, pair, [pair] {
            pair->toClient += pair->service->readAll();
            pair->flush();
        });
        const auto closeBoth = [pair] {
            // While holding, neither disconnection closes or deletes the pair, so the buffered
            // answer is still there for release to write.
            if (pair->holding)
                return; // the kept answer goes out first, on release
            pair->client->disconnectFromHost();
            pair->service->disconnectFromHost();
            pair->deleteLater();
        };
        connect(client, &QTcpSocket::disconnected, pair, closeBoth);
        connect(pair->service, &QTcpSocket::disconnected, pair, closeBoth);
        pair->service->connectToHost(QHostAddress::LocalHost, m_servicePort);
    }
}
