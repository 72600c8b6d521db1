#pragma once

#include "api/api_exception.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace zawadio {

// Query parameters and body members keep the caller's order on the wire.
using Query = QList<QPair<QString, QString>>;
using Body = QList<QPair<QString, QJsonValue>>;

// The app's only channel to the Zawadio service: one HTTPS endpoint, one action per request,
// one JSON object per answer. Every failure reaches the caller as ApiException.
class ZawaApi : public QObject {
    Q_OBJECT
public:
    // The whole exchange of one attempt (connect, send, receive the complete answer).
    static constexpr std::chrono::milliseconds requestLimit{30'000};
    // An idle connection of the persistent client is closed after this long without use.
    static constexpr std::chrono::seconds idleConnectionTime{3};
    // The largest answer body that is read. A longer one is the unreadable-answer failure: it is
    // neither kept nor parsed, and its download stops as soon as its size is known.
    static constexpr qsizetype maxAnswerSize = 8 * 1024 * 1024;

    // Makes the HTTP clients: the persistent one, and the fresh one of each second attempt.
    using ClientFactory = std::function<QNetworkAccessManager*()>;

    explicit ZawaApi(QUrl baseUrl, QObject* parent = nullptr);
    // With clients of the caller's making (the fuzzing harness hands over scripted replies).
    ZawaApi(QUrl baseUrl, ClientFactory clients, QObject* parent = nullptr);
    ~ZawaApi() override;

    // A read request: on a transport failure it is tried once more on a fresh connection.
    QCoro::Task<QJsonObject> get(QString action, Query query = {});
    // A write request: never sent twice.
    QCoro::Task<QJsonObject> post(QString action, Body body = {});

    // Opens `count` connections of the persistent client to the service ahead of the requests
    // that will use them, so that their handshakes overlap other work (making the window). A
    // connect sends no request, and each connection closes after the idle time like any other.
    void openConnections(int count);
    // Opens one connection when the client has been idle long enough for its connections to have
    // closed; otherwise does nothing. For a request the user is about to make (the pointer rests
    // on a card): after a pause its page then needs no handshakes of its own.
    void openConnectionIfIdle();

    const QUrl& baseUrl() const { return m_baseUrl; }
    const std::optional<QString>& token() const { return m_token; }
    void setToken(std::optional<QString> token) { m_token = std::move(token); }
    const QString& lang() const { return m_lang; }
    void setLang(QString lang) { m_lang = std::move(lang); }
    const QString& device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }

    // Tests shorten the durations; the app keeps the constants above.
    void setRequestLimit(std::chrono::milliseconds limit) { m_requestLimit = limit; }
    void setIdleConnectionTime(std::chrono::seconds idle) { m_idleConnectionTime = idle; }

    // The client's own failure texts, in the current language.
    QString noConnection() const;
    QString unreadableAnswer() const;

    // The request URL: base URL + "api/app", `action` first, then the query in its order,
    // form-encoded (space as "+", a literal "+" as "%2B").
    QUrl uri(const QString& action, const Query& query = {}) const;
    // The POST body: the members in the caller's order followed by "action".
    static QByteArray jsonBody(const QString& action, const Body& body);
    // Turns an HTTP answer into the answer object, or throws ApiException.
    QJsonObject read(const QString& action, int status, const QByteArray& body) const;

private:
    struct HttpAnswer {
        int status = 0;
        // As it arrived: compressed when `encoding` says so.
        QByteArray body;
        QByteArray encoding;
        // Longer than maxAnswerSize: the body was dropped unread.
        bool oversized = false;
    };
    struct Outcome {
        // Empty on a transport failure or when the time limit is reached.
        std::optional<HttpAnswer> answer;
        // The request went out before the exchange ended.
        bool requestSent = false;
    };

    QCoro::Task<QJsonObject> send(QString action, Query query, std::optional<QByteArray> body,
                                  bool retry);
    // One attempt on one client.
    QCoro::Task<Outcome> attempt(QNetworkAccessManager* client, QString action, Query query,
                                 std::optional<QByteArray> body, bool persistent);
    // The unreadable-answer failure of an answer that did arrive.
    ApiException unreadableFailure() const;

    QUrl m_baseUrl;
    std::optional<QString> m_token;
    QString m_lang = QStringLiteral("sw");
    QString m_device;
    ClientFactory m_clients;
    QNetworkAccessManager* m_client;
    std::chrono::milliseconds m_requestLimit = requestLimit;
    std::chrono::seconds m_idleConnectionTime = idleConnectionTime;
    // Calls waiting for the persistent client, and the time since it was last used.
    int m_inFlight = 0;
    QElapsedTimer m_sinceUse;
};

} // namespace zawadio
