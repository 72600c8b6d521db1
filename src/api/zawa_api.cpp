#include "api/zawa_api.h"

#include "api/answer_encoding.h"
#include "api/header_values.h"
#include "api/strict_json.h"
#include "records/text_limits.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zawadio {

namespace {

// application/x-www-form-urlencoded style: unreserved characters stay, a space becomes "+",
// every other byte of the UTF-8 text is percent-encoded (so "+" travels as "%2B").
QByteArray formEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.append(static_cast<char>(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0xF]);
        }
    }
    return out;
}

// One JSON value in Qt's compact form, written on its own so the surrounding object keeps the
// order in which members were given.
QByteArray jsonText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Whether a finished reply carries an HTTP answer. Qt reports many status codes as errors of its
// own (400 as ProtocolInvalidOperationError, 401 as AuthenticationRequiredError, 5xx as server
// errors, a 307 or 308 as ContentReSendError because it would have to send the body again...);
// with a status code those are answers and are read. Everything else (network, TLS, proxy,
// malformed HTTP, an abort at the time limit) failed the exchange itself.
bool carriesAnswer(const QNetworkReply& reply) {
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return true;
    default:
        return (error >= 201 && error <= 299) || (error >= 401 && error <= 499);
    }
}

// Whether a failure needed a connection to the service, so the request may have gone out even
// though Qt did not report it as sent. Refusals, unknown hosts and failed TLS handshakes end the
// exchange before anything is sent; an abort at the time limit is judged by what was sent.
bool failedAfterConnecting(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return false;
    default:
        return true;
    }
}

// Whether the whole body arrived, as far as the framing can tell. Qt can hand over a body cut
// short by a closed connection as a complete answer, so where an answer announces its length the
// body must have it, and an announced length that is not a decimal number cannot be trusted. The
// client decompresses answers itself, so Qt hands over the very bytes that the length counts.
// Without a length the answer is chunked or ends where the connection closes; its body is taken
// as it arrived, and one cut short then fails the JSON check or, compressed, the end of the gzip
// stream (a chunked answer missing only its closing empty chunk lacks nothing of the answer).
bool bodyComplete(const QNetworkReply& reply, qsizetype received) {
    if (!reply.hasRawHeader("Content-Length"))
        return true;
    const QByteArray text = reply.rawHeader("Content-Length").trimmed();
    const bool decimal = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    bool ok = false;
    const qlonglong announced = text.toLongLong(&ok);
    return decimal && ok && announced == received;
}

// The request body as a one-way stream. Qt sends a request again by itself when a connection
// fails at the wrong moment; it can do so only by rewinding the body, and this one cannot be
// rewound. An attempt is therefore exactly one request on the wire.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }
    bool atEnd() const override { return m_position >= m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, static_cast<size_t>(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

// Qt writes header values to the wire as they are, so a line break in one would start a header
// line of its own. A value that is not safe is left out of the request; its text is never
// printed, since it may be the session token.
void setSessionHeader(QNetworkRequest& request, const char* name, const QString& value) {
    const QByteArray bytes = value.toUtf8();
    if (isSafeHeaderValue(bytes))
        request.setRawHeader(name, bytes);
    else
        qWarning("zawadio: header %s left out, its value cannot be sent", name);
}

struct DeleteLater {
    void operator()(QObject* object) const {
        if (object)
            object->deleteLater();
    }
};

QString noConnectionText(const QString& lang) {
    return lang == QLatin1String("sw") ? QStringLiteral("Hakuna mtandao. Angalia intaneti yako.")
                                       : QStringLiteral("No connection. Check your internet.");
}

} // namespace

ZawaApi::ZawaApi(QUrl baseUrl, QObject* parent)
    : ZawaApi(
          std::move(baseUrl), [] { return new QNetworkAccessManager; }, parent) {}

ZawaApi::ZawaApi(QUrl baseUrl, ClientFactory clients, QObject* parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl)), m_clients(std::move(clients)),
      m_client(m_clients()) {}

ZawaApi::~ZawaApi() {
    // Calls still waiting end with the no-connection failure once control is back in the event
    // loop. The persistent client goes after them, so no reply is deleted under a waiting call.
    const auto replies = m_client->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies)
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    m_client->deleteLater();
}

QString ZawaApi::noConnection() const {
    return noConnectionText(m_lang);
}

QString ZawaApi::unreadableAnswer() const {
    return m_lang == QLatin1String("sw")
               ? QStringLiteral("Seva imejibu kitu kisichosomeka.")
               : QStringLiteral("The server gave an answer that could not be read.");
}

ApiException ZawaApi::unreadableFailure() const {
    // The service got the request; what it did with it cannot be read from the answer.
    ApiException failure(unreadableAnswer());
    failure.unconfirmed = true;
    return failure;
}

QUrl ZawaApi::uri(const QString& action, const Query& query) const {
    QByteArray encoded = "action=" + formEncode(action);
    for (const auto& [key, value] : query)
        encoded += '&' + formEncode(key) + '=' + formEncode(value);
    QUrl url = m_baseUrl.resolved(QUrl(QStringLiteral("api/app")));
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

QByteArray ZawaApi::jsonBody(const QString& action, const Body& body) {
    QByteArray out = "{";
    for (const auto& [key, value] : body)
        out += jsonText(key) + ':' + jsonText(value) + ',';
    out += "\"action\":" + jsonText(action) + '}';
    return out;
}

QJsonObject ZawaApi::read(const QString& action, int status, const QByteArray& body) const {
    if (body.size() > maxAnswerSize)
        throw unreadableFailure();
    // Stateless, so a multi-byte sequence cut off at the end counts as malformed too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the text must be made for the decoder to look at the bytes.
    [[maybe_unused]] const QString text = decoder.decode(body);
    if (decoder.hasError())
        throw unreadableFailure();
    // A byte order mark in front of the text is passed over, as the decoder does.
    static constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    const qsizetype skipped = body.startsWith(byteOrderMark) ? 3 : 0;
    const QByteArray json =
        QByteArray::fromRawData(body.constData() + skipped, body.size() - skipped);
    if (!isStrictJson(json))
        throw unreadableFailure();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw unreadableFailure();

    // Texts longer than any screen shows are cut here, before they cost layout time anywhere.
    const QJsonObject answer = records::limitTexts(document.object());
    const QJsonValue success = answer.value(QLatin1String("success"));
    if (success.isBool() && success.toBool())
        return answer;

    const QJsonValue messageValue = answer.value(QLatin1String("message"));
    QString message = messageValue.isString() ? messageValue.toString().trimmed() : QString();
    if (message.isEmpty())
        message = QStringLiteral("Error %1").arg(status);
    const bool sessionEnded = status == 401 && action != QLatin1String("login");
    throw ApiException(message, sessionEnded, answer);
}

QCoro::Task<QJsonObject> ZawaApi::get(QString action, Query query) {
    co_return co_await send(std::move(action), std::move(query), std::nullopt, true);
}

QCoro::Task<QJsonObject> ZawaApi::post(QString action, Body body) {
    QByteArray json = jsonBody(action, body);
    co_return co_await send(std::move(action), {}, std::move(json), false);
}

void ZawaApi::openConnections(int count) {
    // What QNetworkAccessManager::connectToHost asks for, with the settings of the requests
    // themselves: only a connection made with the same protocol choice is one they can use, and
    // the idle time is given by whoever opens the connection.
    const bool secure = m_baseUrl.scheme() == QLatin1String("https");
    QUrl url;
    url.setScheme(secure ? QStringLiteral("preconnect-https") : QStringLiteral("preconnect-http"));
    url.setHost(m_baseUrl.host());
    url.setPort(m_baseUrl.port(secure ? 443 : 80));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                         static_cast<int>(m_idleConnectionTime.count()));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (int i = 0; i < count; ++i) {
        QNetworkReply* reply = m_client->get(request);
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
    if (count > 0)
        m_sinceUse.start();
}

void ZawaApi::openConnectionIfIdle() {
    if (m_inFlight > 0 ||
        (m_sinceUse.isValid() &&
         m_sinceUse.elapsed() < std::chrono::milliseconds(m_idleConnectionTime).count()))
        return;
    openConnections(1);
}

QCoro::Task<QJsonObject> ZawaApi::send(QString action, Query query, std::optional<QByteArray> body,
                                       bool retry) {
    // The client may be destroyed while a call waits; the call then ends as "no connection" in the
    // language it last saw.
    const QPointer<ZawaApi> self(this);
    QString lang = m_lang;
    ++m_inFlight;
    Outcome outcome = co_await attempt(m_client, action, query, body, true);
    if (!self)
        throw ApiException(noConnectionText(lang));
    --m_inFlight;
    m_sinceUse.start();
    if (!outcome.answer && retry) {
        // A fresh client with default settings, closed right after this one attempt.
        std::unique_ptr<QNetworkAccessManager, DeleteLater> fresh(m_clients());
        lang = m_lang;
        outcome = co_await attempt(fresh.get(), action, query, body, false);
        if (!self)
            throw ApiException(noConnectionText(lang));
    }
    if (!outcome.answer) {
        ApiException failure(noConnection());
        // Only a write can have done something the caller must know about.
        failure.unconfirmed = !retry && outcome.requestSent;
        throw failure;
    }
    if (outcome.answer->oversized)
        throw unreadableFailure();
    const std::optional<QByteArray> decoded =
        decodeAnswerBody(outcome.answer->encoding, outcome.answer->body, maxAnswerSize);
    if (!decoded)
        throw unreadableFailure();
    co_return read(action, outcome.answer->status, *decoded);
}

// Uses `this` only before its first suspension, so it may finish after the client is gone.
QCoro::Task<ZawaApi::Outcome> ZawaApi::attempt(QNetworkAccessManager* client, QString action,
                                               Query query, std::optional<QByteArray> body,
                                               bool persistent) {
    // URL and headers are built now, so a second attempt carries the current token and language.
    QNetworkRequest request(uri(action, query));
    request.setRawHeader("Accept", "application/json");
    setSessionHeader(request, "X-Zawa-Lang", m_lang);
    if (!m_device.isEmpty())
        setSessionHeader(request, "X-Zawa-Device", m_device);
    if (m_token)
        setSessionHeader(request, "X-Zawa-Token", *m_token);
    if (body)
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    // Compressed answers are decompressed in send(), not by Qt: Qt decompresses only when it
    // chose the encodings itself, and the Content-Length then no longer counts the bytes handed
    // over, so a body cut short could not be told from a whole one.
    request.setRawHeader("Accept-Encoding", acceptedAnswerEncoding);
    if (persistent)
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                             static_cast<int>(m_idleConnectionTime.count()));
    // HTTP/1.1 only, the protocol whose failure behaviour is known and tested here.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The service answers at one address: a redirect is read like any other answer. Following it
    // would turn a POST into a GET, or need the body a second time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Both methods hand Qt a body it cannot rewind (empty for a GET, which Qt then announces as
    // "Content-Length: 0"), so Qt never sends the request a second time by itself.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body ? body->size() : 0);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    std::unique_ptr<OneShotBody, DeleteLater> upload(new OneShotBody(body.value_or(QByteArray())));
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        body ? client->post(request, upload.get())
             : client->sendCustomRequest(request, "GET", upload.get()));

    // Qt's transfer timeout only measures inactivity; the limit covers the whole exchange.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QPointer<QNetworkReply> guard(reply.get());
    QObject::connect(&limit, &QTimer::timeout, reply.get(), [guard] {
        if (guard)
            guard->abort();
    });
    // Once the request has gone out, a failure no longer means the service never saw it.
    const auto sent = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, reply.get(),
                     [sent] { *sent = true; });
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
                     [sent](qint64 bytesSent, qint64) {
                         if (bytesSent > 0)
                             *sent = true;
                     });
    // An answer announced or grown beyond the largest readable size is not downloaded further.
    const auto oversized = std::make_shared<bool>(false);
    const auto stopWhenTooLarge = [guard, oversized](qint64 size) {
        if (size <= maxAnswerSize || *oversized)
            return;
        *oversized = true;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard] {
                if (guard)
                    guard->abort();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [guard, stopWhenTooLarge] {
            if (guard)
                stopWhenTooLarge(guard->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        });
    // Nothing is read before the reply finishes, so what it holds is what arrived. (Qt announces
    // download progress at most every 100 ms; every arrival is announced as ready to read.)
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                     [guard, stopWhenTooLarge] {
                         if (guard)
                             stopWhenTooLarge(guard->bytesAvailable());
                     });
    limit.start(m_requestLimit);
    co_await reply.get();
    limit.stop();

    Outcome outcome;
    outcome.requestSent = *sent || failedAfterConnecting(reply->error());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*oversized && status.isValid()) {
        // The service answered; the answer is too large to be read.
        outcome.answer = HttpAnswer{status.toInt(), {}, {}, true};
        co_return outcome;
    }
    if (!carriesAnswer(*reply))
        co_return outcome;
    HttpAnswer answer{status.toInt(), reply->readAll(), reply->rawHeader("Content-Encoding"),
                      false};
    // A connection closed in the middle of the body can come back as a complete reply.
    if (!bodyComplete(*reply, answer.body.size()))
        co_return outcome;
    outcome.answer = std::move(answer);
    co_return outcome;
}

} // namespace zawadio
