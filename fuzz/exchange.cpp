// Whole calls of the service client against scripted replies: the request it builds from the
// session values and parameters, and what it makes of any HTTP answer or transport fault.
// Oracles beside the sanitizers: no header value outside 0x20-0x7E reaches the wire, the URL is
// printable ASCII, a POST body is strict JSON ending in the action, a POST goes out exactly once
// and a GET at most twice, and every failure has a text.
#include "fuzz_input.h"

#include "api/strict_json.h"
#include "api/zawa_api.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cstring>

using namespace zawadio;
using namespace zawadio::fuzzing;

namespace {

// One scripted reply: what the "server" answered, or how the exchange broke.
struct Script {
    // When false, deliver() sets no status, no Content-Length and no body; the reply only
    // finishes, with the scripted error if any, which plays a transport fault that came before any
    // answer.
    bool hasStatus = true;
    int status = 200;
    int lengthKind = 0; // 0 none, 1 exact, 2 another number, 3 not a number
    // Sent as Content-Length only with lengthKind 2, so it can disagree with the real body size.
    quint32 otherLength = 0;
    // Set after the body is delivered, so a whole answer can still end in a fault.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
};

// NoError stands in two of the twelve entries, so a fair share of replies end without a transport
// fault.
constexpr QNetworkReply::NetworkError errors[] = {
    QNetworkReply::NoError,
    QNetworkReply::NoError,
    QNetworkReply::RemoteHostClosedError,
    QNetworkReply::ConnectionRefusedError,
    QNetworkReply::OperationCanceledError,
    QNetworkReply::SslHandshakeFailedError,
    QNetworkReply::ProtocolInvalidOperationError,
    QNetworkReply::AuthenticationRequiredError,
    QNetworkReply::ContentNotFoundError,
    QNetworkReply::InternalServerError,
    QNetworkReply::UnknownContentError,
    QNetworkReply::ProtocolFailure,
};

// Bytes 0x80 and above fail whether char is signed (negative) or unsigned (above 0x7E); an empty
// array passes.
bool printable(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Plays one Script: the constructor only sets it up, and status, headers, body and end all come in
// one deliver() call on a later event-loop turn, after the client has connected to the reply's
// signals.
class ScriptedReply : public QNetworkReply {
public:
    ScriptedReply(const QNetworkRequest& request, QNetworkAccessManager::Operation operation,
                  Script script, QObject* parent)
        : QNetworkReply(parent), m_script(std::move(script)) {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] { deliver(); });
    }

    // Ignored once finished, so finished() is never emitted twice; an abort before delivery ends
    // the reply as canceled, and the pending deliver() then returns at once.
    void abort() override {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("aborted"));
        finish();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return m_delivered - m_position + QIODevice::bytesAvailable();
    }

protected:
    // Only bytes made available by deliver() can be read. Before that a read gives 0 while
    // unfinished and -1 once finished; with a 10-byte body, reads of 4 and 8 give 4 and 6, then
    // -1, since deliver() finishes right away.
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, m_delivered - m_position);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_script.body.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }

private:
    void deliver() {
        if (isFinished())
            return;
        const qint64 size = m_script.body.size();
        if (m_script.hasStatus) {
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_script.status);
            // Kind 3 puts a length that is not a number on the wire, so the client's parsing of it
            // is exercised.
            if (m_script.lengthKind == 1)
                setRawHeader("Content-Length", QByteArray::number(size));
            else if (m_script.lengthKind == 2)
                setRawHeader("Content-Length", QByteArray::number(m_script.otherLength));
            else if (m_script.lengthKind == 3)
                setRawHeader("Content-Length", "12x");
            emit metaDataChanged();
            // The body becomes readable only after metaDataChanged, so a client reading the status
            // or length there sees them before any byte.
            m_delivered = size;
            emit readyRead();
            // The total is -1 without a Content-Length and the body size otherwise, even when the
            // header of kind 2 or 3 says something else.
            emit downloadProgress(size, m_script.lengthKind == 0 ? -1 : size);
        }
        if (m_script.error != NoError)
            setError(m_script.error, QStringLiteral("scripted"));
        finish();
    }
    void finish() {
        // Set before the signal, so handlers of finished() see isFinished() true and readData()
        // gives -1 at the end.
        setFinished(true);
        emit finished();
    }

    Script m_script;
    // Body bytes made readable; 0 until deliver() runs with a status.
    qint64 m_delivered = 0;
    // Bytes read so far; never above m_delivered.
    qint64 m_position = 0;
};

// Hands out the scripted replies in turn (the last one again when they run out) and checks
// every request on its way out.
class ScriptedClient : public QNetworkAccessManager {
public:
    // Both pointers go to locals of exchange(), which are declared before the ZawaApi that owns
    // this client and so outlive it.
    ScriptedClient(QList<Script>* scripts, int* requests)
        : m_scripts(scripts), m_requests(requests) {}

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing) override {
        ++*m_requests;
        for (const QByteArray& name : request.rawHeaderList()) {
            ZAWADIO_FUZZ_CHECK(printable(name));
            ZAWADIO_FUZZ_CHECK(printable(request.rawHeader(name)));
        }
        const QByteArray url = request.url().toEncoded();
        ZAWADIO_FUZZ_CHECK(printable(url) && !url.contains(' '));
        ZAWADIO_FUZZ_CHECK(url.startsWith("https://zawadio.invalid/api/app?action="));
        if (operation == PostOperation) {
            ZAWADIO_FUZZ_CHECK(outgoing);
            // The outgoing body is consumed here and not passed on to the reply.
            const QByteArray body = outgoing->readAll();
            ZAWADIO_FUZZ_CHECK(isStrictJson(body));
            ZAWADIO_FUZZ_CHECK(body.startsWith('{') && body.endsWith('}'));
            ZAWADIO_FUZZ_CHECK(body.contains("\"action\":"));
        }
        // While two scripts remain the first is taken off, so the first request gets the first
        // script and every later one the second; a retried GET plays first, then second.
        const Script script = m_scripts->size() > 1 ? m_scripts->takeFirst() : m_scripts->first();
        return new ScriptedReply(request, operation, script, this);
    }

private:
    QList<Script>* m_scripts;
    int* m_requests;
};

// One byte drives two choices: kind % 8 == 0 drops the status, and bits 3 and 4 give lengthKind.
// For kind 26, 26 % 8 is 2 (a status), and (26 >> 3) % 4 is 3 (the "12x" length).
Script script(FuzzInput& input, const QByteArray& body) {
    Script s;
    const uint8_t kind = input.byte();
    s.hasStatus = kind % 8 != 0;
    // Any status from 100 to 599, so informational, redirect and server error codes come up too.
    s.status = 100 + input.integral<uint16_t>() % 500;
    s.lengthKind = (kind >> 3) % 4;
    s.otherLength = input.integral<quint32>();
    s.error = errors[input.byte() % std::size(errors)];
    s.body = body;
    return s;
}

QJsonValue bodyValue(FuzzInput& input) {
    switch (input.byte() % 5) {
    case 0:
        return input.text();
    case 1:
        return input.number();
    case 2:
        // A 64-bit integer, which above 2^53 a double cannot hold exactly.
        return QJsonValue(qint64(input.integral<int64_t>()));
    case 3:
        return input.flag();
    default:
        return QJsonValue::Null;
    }
}

struct Result {
    bool done = false;
    std::optional<QJsonObject> answer;
    std::optional<ApiException> failure;
};

// If the call ends without suspending, quit() runs before any exec(), which is why exchange()
// checks done first.
QCoro::Task<> run(QCoro::Task<QJsonObject> call, Result* result, QEventLoop* loop) {
    try {
        result->answer = co_await std::move(call);
    } catch (const ApiException& failure) {
        result->failure = failure;
    }
    result->done = true;
    loop->quit();
}

} // namespace

namespace {

// The input is read in a fixed order: token flag and token, language, device, action, POST flag, 0
// to 3 parameters, two scripts, then all that is left as the answer body.
void exchange(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);

    QList<Script> scripts;
    int requests = 0;
    ZawaApi api(QUrl(QStringLiteral("https://zawadio.invalid/")),
                [&] { return new ScriptedClient(&scripts, &requests); });
    if (input.flag())
        api.setToken(input.text());
    api.setLang(input.text());
    api.setDevice(input.text());
    const QString action = input.text();
    const bool post = input.flag();
    Query query;
    Body body;
    for (int n = input.byte() % 4; n > 0; --n) {
        const QString key = input.text();
        if (post)
            body.append({key, bodyValue(input)});
        else
            query.append({key, input.text()});
    }
    // Built with empty bodies because the answer body is the rest of the input and must be taken
    // last; both replies then carry the same body.
    const Script first = script(input, {});
    const Script second = script(input, {});
    const QByteArray answerBody = input.rest();
    scripts = {first, second};
    scripts[0].body = answerBody;
    scripts[1].body = answerBody;

    Result result;
    QEventLoop loop;
    QCoro::Task<> running =
        run(post ? api.post(action, body) : api.get(action, query), &result, &loop);
    // Entering the loop after the call has already ended would wait forever, since its quit() has
    // already happened.
    if (!result.done)
        loop.exec();
    ZAWADIO_FUZZ_CHECK(result.done);
    // Frees the replies the client let go with deleteLater() before the request count is judged.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // One call, one request; only a read is tried a second time.
    ZAWADIO_FUZZ_CHECK(post ? requests == 1 : requests >= 1 && requests <= 2);
    if (result.answer) {
        ZAWADIO_FUZZ_CHECK(result.answer->value(QLatin1String("success")) == QJsonValue(true));
    } else {
        ZAWADIO_FUZZ_CHECK(result.failure && !result.failure->message.isEmpty());
        // A transport fault hands over no answer data and never ends the session.
        if (result.failure->message == api.noConnection())
            ZAWADIO_FUZZ_CHECK(result.failure->data.isEmpty() && !result.failure->sessionEnded);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The client needs an event loop, so a QCoreApplication must exist; it is made only for the
    // first input.
    ensureApplication();
    exchange(data, size);
    // The client and its replies are gone before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
