#include "single_instance.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <QtEndian>
#include <optional>

namespace zawadio {

namespace {

// A hand-over: "ZWD1", the length of what follows as 4 bytes (big-endian), then the arguments
// as a JSON array of strings. Nothing in it is trusted before it has been read whole and checked.
const QByteArray handOverMagic = QByteArrayLiteral("ZWD1");
constexpr int headerSize = 8;
constexpr char confirmation = 'k';

QByteArray encode(const QStringList& arguments) {
    const QByteArray body =
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(body.size()), length.data());
    return handOverMagic + length + body;
}

// The arguments of a whole hand-over body; nothing when it is not an array of strings.
std::optional<QStringList> decode(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        arguments.append(value.toString());
    }
    return arguments;
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_name(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameFor(const QString& serviceKey) {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    const QByteArray key = (serviceKey + u'\n' + display).toUtf8();
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("zawadio-") + tag;
    // A full path in the user's private runtime folder where there is one; elsewhere (Windows)
    // the name of a pipe, which the system keeps per session.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return name + u'-' + qEnvironmentVariable("USERNAME");
    return runtime + QStringLiteral("/") + name + QStringLiteral(".socket");
}

bool SingleInstance::handOver(const QStringList& arguments, std::chrono::milliseconds timeout) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(int(timeout.count())))
        return false;
    socket.write(encode(arguments));
    if (!socket.waitForBytesWritten(int(timeout.count())))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(timeout.count())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == confirmation;
}

bool SingleInstance::listen() {
    if (m_server)
        return m_server->isListening();
    // When someone answers on the name, it is theirs: listening would take it from them (the
    // socket is created aside and moved into place). Otherwise whatever is there is what a run
    // that crashed left behind.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(200)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return m_server->listen(m_name);
}

bool SingleInstance::listening() const {
    return m_server && m_server->isListening();
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < headerSize)
                return; // the rest has not arrived yet
            const QByteArray header = socket->peek(headerSize);
            const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
            if (!header.startsWith(handOverMagic) || length > maxMessageSize) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < headerSize + qint64(length))
                return;
            socket->skip(headerSize);
            const std::optional<QStringList> arguments = decode(socket->read(length));
            if (!arguments) {
                socket->abort();
                return;
            }
            socket->putChar(confirmation);
            socket->flush();
            socket->disconnectFromServer();
            emit received(*arguments);
        });
    }
}

} // namespace zawadio
