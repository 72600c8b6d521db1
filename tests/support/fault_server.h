#pragma once

#include "support/fake_service.h"

#include <chrono>

namespace zawadio::testing {

// Broken or slow ways for a service to answer. Each answer carries (part of) a success answer,
// so a client that wrongly accepts the exchange shows up as a success.
enum class Fault {
    Hang,               // read the request, never answer
    CloseWithoutAnswer, // read the request, close the connection
    CloseMidAnswer,     // Content-Length larger than the body that is sent, then close
    CloseMidChunk,      // a chunked answer cut off in the middle of a chunk, then close
    GarbageStatusLine,  // a status line that is not HTTP
    BadChunkSize,       // a chunk size that is not hexadecimal
    BadContentLength,   // a Content-Length that is not a number
    HeaderWithoutColon, // a header line without ":"
    Trickle,            // a well-formed answer sent one byte per trickle interval
    UntrustedTls,       // TLS with a self-signed certificate that nobody trusts
};

// A fake service that answers every request with the same fault. For a fault on some requests
// only, use FakeService with a handler that returns FaultServer::answer(...).
class FaultServer : public FakeService {
    Q_OBJECT
public:
    explicit FaultServer(Fault fault, QObject* parent = nullptr);

    // Listens on 127.0.0.1: TLS with the untrusted identity for Fault::UntrustedTls, else plain.
    bool start();
    // For Fault::Trickle: the time between two bytes (20 ms unless set).
    void setTrickleInterval(std::chrono::milliseconds interval) { m_trickle = interval; }

    // The scripted answer for a fault. Hang, Trickle and UntrustedTls give a well-formed answer
    // that is never sent, sent slowly, or sent over the untrusted connection.
    static Answer answer(Fault fault,
                         std::chrono::milliseconds trickle = std::chrono::milliseconds{20});
    // The body of every scripted answer.
    static QByteArray successBody();
    // An http:// base URL on 127.0.0.1 where nothing listens: connecting is refused.
    static QUrl refusedUrl();

private:
    Fault m_fault;
    std::chrono::milliseconds m_trickle{20};
};

} // namespace zawadio::testing
