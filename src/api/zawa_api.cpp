#include "api/zawa_api.h"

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

// Network-level, proxy and protocol errors mean the exchange itself failed. Content and server
// errors are Qt's names for HTTP status codes: those are answers and are read.
bool isTransportError(QNetworkReply::NetworkError error) {
    const int code = error;
    return code != 0 && !(code >= 201 && code <= 299) && !(code >= 401 && code <= 499);
}

struct DeleteLater {
    void operator()(QObject* object) const {
        if (object)
            object->deleteLater();
    }
};

} // namespace

ZawaApi::ZawaApi(QUrl baseUrl, QObject* parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl)), m_client(new QNetworkAccessManager(this)) {}

ZawaApi::~ZawaApi() = default;

QString ZawaApi::noConnection() const {
    return m_lang == QLatin1String("sw") ? QStringLiteral("Hakuna mtandao. Angalia intaneti yako.")
                                         : QStringLiteral("No connection. Check your internet.");
}

QString ZawaApi::unreadableAnswer() const {
    return m_lang == QLatin1String("sw")
               ? QStringLiteral("Seva imejibu kitu kisichosomeka.")
               : QStringLiteral("The server gave an answer that could not be read.");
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
    // Stateless, so a multi-byte sequence cut off at the end counts as malformed too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        throw ApiException(unreadableAnswer());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw ApiException(unreadableAnswer());

    const QJsonObject answer = document.object();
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

QCoro::Task<QJsonObject> ZawaApi::send(QString action, Query query,
                                       std::optional<QByteArray> body, bool retry) {
    std::optional<HttpAnswer> answer = co_await attempt(m_client, action, query, body, true);
    if (!answer && retry) {
        // A fresh client with default settings, closed right after this one attempt.
        std::unique_ptr<QNetworkAccessManager, DeleteLater> fresh(new QNetworkAccessManager);
        answer = co_await attempt(fresh.get(), action, query, body, false);
    }
    if (!answer)
        throw ApiException(noConnection());
    co_return read(action, answer->status, answer->body);
}

QCoro::Task<std::optional<ZawaApi::HttpAnswer>>
ZawaApi::attempt(QNetworkAccessManager* client, QString action, Query query,
                 std::optional<QByteArray> body, bool persistent) {
    // URL and headers are built now, so a second attempt carries the current token and language.
    QNetworkRequest request(uri(action, query));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-Zawa-Lang", m_lang.toUtf8());
    if (!m_device.isEmpty())
        request.setRawHeader("X-Zawa-Device", m_device.toUtf8());
    if (m_token)
        request.setRawHeader("X-Zawa-Token", m_token->toUtf8());
    if (body)
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    if (persistent)
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                             static_cast<int>(m_idleConnectionTime.count()));

    std::unique_ptr<QNetworkReply, DeleteLater> reply(body ? client->post(request, *body)
                                                           : client->get(request));

    // Qt's transfer timeout only measures inactivity; the limit covers the whole exchange.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QPointer<QNetworkReply> guard(reply.get());
    QObject::connect(&limit, &QTimer::timeout, reply.get(), [guard] {
        if (guard)
            guard->abort();
    });
    limit.start(m_requestLimit);
    co_await reply.get();
    limit.stop();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid() || isTransportError(reply->error()))
        co_return std::nullopt;

    HttpAnswer answer{statusAttribute.toInt(), reply->readAll()};
    // A connection closed in the middle of the body can come back as a complete reply.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool decoded = !reply->rawHeader("Content-Encoding").isEmpty() &&
                         reply->rawHeader("Content-Encoding").toLower() != "identity";
    if (length.isValid() && !decoded && length.toLongLong() != answer.body.size())
        co_return std::nullopt;
    co_return answer;
}

} // namespace zawadio
