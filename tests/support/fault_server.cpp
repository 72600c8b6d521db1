/*
 * FaultServer answers every request with one fixed broken or slow answer. The constructor installs
 * a handler on the FakeService base that calls the static answer() with this server's fault and
 * trickle interval, and start() chooses TLS only for the untrusted-certificate fault. answer()
 * builds every fault around the same success body, so a client that accepts a broken exchange
 * reports a success. refusedUrl() gives a local address where nothing listens.
 */
#include "support/fault_server.h"

#include <QTcpServer>

namespace zawadio::testing {

FaultServer::FaultServer(Fault fault, QObject* parent) : FakeService(parent), m_fault(fault) {
    // The handler reads m_fault and m_trickle on each request, so a setTrickleInterval() call
    // after start() still applies to later requests.
    setHandler([this](const RecordedRequest&) { return answer(m_fault, m_trickle); });
}

bool FaultServer::start() {
    return m_fault == Fault::UntrustedTls ? listenTls(untrustedIdentity()) : listen();
}

QByteArray FaultServer::successBody() {
    return R"({"success":true,"message":"ok"})";
}

Answer FaultServer::answer(Fault fault, std::chrono::milliseconds trickle) {
    const QByteArray body = successBody();
    const QByteArray length = QByteArray::number(body.size());
    const QByteArray json = "Content-Type: application/json\r\n";
    // The 31-byte success body gives a chunk size of "1f" and a Content-Length of "31".
    const QByteArray chunkSize = QByteArray::number(body.size(), 16);
    switch (fault) {
    case Fault::Hang:
        return Answer::hangForever();
    case Fault::CloseWithoutAnswer:
        return Answer::closeWithoutAnswer();
    case Fault::CloseMidAnswer:
        // The announced length is the body size plus 40 (71 here), so the client waits for 40
        // bytes that never come before rawBytes' default close.
        return Answer::rawBytes("HTTP/1.1 200 OK\r\n" + json + "Content-Length: " +
                                QByteArray::number(body.size() + 40) + "\r\n\r\n" + body);
    // With the 31-byte body, only its first 15 bytes follow the "1f" size line, and no terminating
    // chunk is sent.
    case Fault::CloseMidChunk:
        // The chunk announces the whole body; the connection closes after its first half.
        return Answer::rawBytes("HTTP/1.1 200 OK\r\n" + json +
                                "Transfer-Encoding: chunked\r\n\r\n" + chunkSize + "\r\n" +
                                body.left(body.size() / 2));
    case Fault::GarbageStatusLine:
        return Answer::rawBytes("HXTP/1.1 two hundred\r\n" + json + "Content-Length: " + length +
                                "\r\n\r\n" + body);
    case Fault::BadChunkSize:
        // Only the size line "zz" is wrong: the body and the final zero-size chunk are well
        // formed.
        return Answer::rawBytes("HTTP/1.1 200 OK\r\n" + json +
                                "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body +
                                "\r\n0\r\n\r\n");
    case Fault::BadContentLength:
        return Answer::rawBytes("HTTP/1.1 200 OK\r\n" + json + "Content-Length: 3x1\r\n\r\n" +
                                body);
    case Fault::HeaderWithoutColon:
        return Answer::rawBytes("HTTP/1.1 200 OK\r\n" + json +
                                "this line has no colon\r\nContent-Length: " + length + "\r\n\r\n" +
                                body);
    // The answer itself is well formed; only its trickle field is set, and that makes the base
    // server send it one byte per interval.
    case Fault::Trickle: {
        Answer slow = Answer::text(200, "application/json", body);
        slow.trickle = trickle;
        return slow;
    }
    // The answer is normal because the fault lies in the certificate that start() serves.
    case Fault::UntrustedTls:
        return Answer::text(200, "application/json", body);
    }
    // Reached only for a value outside the enum; a default Answer is a 200 with an empty body.
    return {};
}

QUrl FaultServer::refusedUrl() {
    // Listening on port 0 picks a free port. Closing it right away leaves that port refusing
    // connections as long as nothing else binds it in between.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

} // namespace zawadio::testing
