/*
 * Serves every HTTP request through handleRequest, which copies the Qt request into an HttpCall
 * and lets answer choose the route by path. It gzips text answers when it can, writes the reply
 * with no-store caching and logs one JSON line to standard error. answer sends api/app to the
 * ApiDispatcher for any method, and demo/clock to the clock control when test controls are on.
 * Every other path must use GET and is served as a picture from the ImageStudio or as a web page.
 * The dispatcher and the picture maker both work on the ServiceState passed to the constructor.
 */
#include "http_server.h"

#include "answer_compression.h"
#include "web_pages.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// Methods outside this list come through as "OTHER"; paths other than api/app and demo/clock
// require GET, so those requests get 405 there.
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// One line per request; the session token is never part of it.
void logRequest(const QString& action, const QString& path, const QByteArray& method, int status,
                double ms) {
    // The time is rounded to a tenth of a millisecond: 12.345 ms is logged as 12.3.
    QJsonObject line{{QStringLiteral("method"), QString::fromLatin1(method)},
                     {QStringLiteral("status"), status},
                     {QStringLiteral("ms"), qRound(ms * 10) / 10.0}};
    // Action calls log their action name, which is empty when the query had none; other requests
    // log the path with its leading slash restored.
    if (path == QLatin1String("api/app"))
        line.insert(QStringLiteral("action"), action);
    else
        line.insert(QStringLiteral("path"), QLatin1Char('/') + path);
    const QByteArray text = jsonBytes(line) + '\n';
    // Each line is flushed at once, so it appears as soon as its request is done.
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace

// m_api and m_images are built after m_state, in declaration order, both from the same
// ServiceState.
ServiceHttpServer::ServiceHttpServer(ServiceState& state, QObject* parent)
    : QAbstractHttpServer(parent), m_state(state), m_api(state),
      m_images(state.catalogue, state.accounts) {}

bool ServiceHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QElapsedTimer timer;
    timer.start();
    HttpCall call;
    call.method = methodName(request.method());
    // The query stays percent-encoded so decodeForm handles '+' and %XX itself.
    call.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    call.headers = request.headers();
    call.body = request.body();
    // The leading slash is dropped: "/api/app" becomes the route "api/app".
    const QString path = request.url().path().mid(1);

    QString action;
    const Answer a = answer(call, path, &action);
    QHttpServerResponder responder = makeResponder(request, socket);
    // Text answers of some size go compressed to clients that ask for it; pictures are
    // compressed already.
    const bool text = !a.contentType.startsWith("image/");
    const std::optional<QByteArray> packed =
        text ? compressedAnswer(call.header("Accept-Encoding"), a.body) : std::nullopt;
    if (packed) {
        responder.write(*packed,
                        {{"Content-Type", a.contentType},
                         {"Content-Encoding", "gzip"},
                         {"Vary", "Accept-Encoding"},
                         {"Cache-Control", "no-store"}},
                        QHttpServerResponder::StatusCode(a.status));
    } else {
        responder.write(a.body, {{"Content-Type", a.contentType}, {"Cache-Control", "no-store"}},
                        QHttpServerResponder::StatusCode(a.status));
    }
    // Logged after the write, so the time covers building and writing the answer.
    logRequest(action, path, call.method, a.status, double(timer.nsecsElapsed()) / 1e6);
    // Returning true reports the request as handled to the server base class.
    return true;
}

void ServiceHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Answers a bare 404 with no body.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

ServiceHttpServer::Answer ServiceHttpServer::answer(const HttpCall& call, const QString& path,
                                                    QString* action) {
    // The action endpoint comes first and takes any method; the dispatcher itself checks GET or
    // POST for each action.
    if (path == QLatin1String("api/app")) {
        const ApiReply reply = m_api.handle(call, action);
        return {reply.status, "application/json; charset=utf-8", jsonBytes(reply.body)};
    }
    // With test controls off, demo/clock falls through and is answered like any other path.
    if (path == QLatin1String("demo/clock") && m_state.options.testControls)
        return advanceClock(call);
    if (call.method != "GET")
        return {405, "text/plain; charset=utf-8", "Method not allowed\n"};
    // ImageStudio gives nothing for paths outside its own pattern or for pictures it cannot paint,
    // and both become 404.
    if (path.startsWith(QLatin1String("img/"))) {
        if (const std::optional<QByteArray> png = m_images.png(path))
            return {200, "image/png", *png};
        return {404, "text/plain; charset=utf-8", "No such picture\n"};
    }
    if (const std::optional<QByteArray> html = webPage(path, m_state))
        return {200, "text/html; charset=utf-8", *html};
    return {404, "text/plain; charset=utf-8", "Not found\n"};
}

ServiceHttpServer::Answer ServiceHttpServer::advanceClock(const HttpCall& call) {
    // An invalid or non-object body gives an empty object, so it fails the isDouble check below
    // and needs no error of its own.
    const QJsonObject body = QJsonDocument::fromJson(call.body).object();
    const QJsonValue seconds = body.value(QStringLiteral("advance"));
    // Negative seconds are refused, so this control never moves the clock back; fractions are
    // allowed, e.g. {"advance": 90.5}.
    if (call.method != "POST" || !seconds.isDouble() || seconds.toDouble() < 0) {
        return {400, "application/json; charset=utf-8",
                jsonBytes(
                    {{QStringLiteral("success"), false},
                     {QStringLiteral("message"), QStringLiteral("POST {\"advance\": seconds}")}})};
    }
    m_state.clock.advance(seconds.toDouble());
    // Replies with the clock's new time in ISO form.
    return {200, "application/json; charset=utf-8",
            jsonBytes({{QStringLiteral("success"), true},
                       {QStringLiteral("now"), m_state.clock.now().toString(Qt::ISODate)}})};
}
