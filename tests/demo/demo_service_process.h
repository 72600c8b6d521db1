// Runs the demo service as a child process and talks to it over HTTP, the way the app does.
#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslConfiguration>
#include <QStringList>

#include <memory>

class DemoService {
public:
    DemoService() = default;
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Starts the program with `arguments` and waits for its base URL on the first line.
    bool start(const QStringList& arguments);
    // SIGTERM, then waits; returns the exit code (-1 when it crashed or did not stop).
    int stop();

    QString base() const { return m_base; }
    // Waits for a standard-output line starting with `prefix`; returns what follows it.
    QString waitForLine(const QString& prefix, int timeoutMs = 5000);
    QString standardError();

private:
    void collectOutput();

    std::unique_ptr<QProcess> m_process;
    QString m_base;
    QByteArray m_pending;
    QStringList m_lines;
    QByteArray m_stderr;
};

struct Answer {
    int status = 0;
    QJsonObject json;
    QByteArray raw;
    QByteArray contentEncoding;

    bool ok() const { return status == 200 && json.value(QStringLiteral("success")) == true; }
    QString text(const char* name) const { return json.value(QLatin1String(name)).toString(); }
    QJsonObject object(const char* name) const {
        return json.value(QLatin1String(name)).toObject();
    }
};

// One app session: a token, a language, and requests shaped like the app's.
class ServiceClient {
public:
    explicit ServiceClient(DemoService& service, QString lang = QStringLiteral("en"));

    Answer get(const QString& action, const QList<QPair<QString, QString>>& query = {});
    Answer post(const QString& action, const QJsonObject& body = {});
    // A request without the client's envelope rules, for the envelope tests.
    Answer send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body,
                const QList<QPair<QByteArray, QByteArray>>& headers);
    Answer fetch(const QString& url); // any address of the service, e.g. a picture

    // hello without a token; keeps the token it answers.
    Answer hello();
    Answer login(const QString& identifier, const QString& password = QStringLiteral("demo1234"));
    // Registers a new account through the three steps (reading the code from the service's
    // output) and leaves this client signed in as it.
    Answer registerAccount(const QString& name, const QString& phone,
                           const QString& password = QStringLiteral("mwanzo2024"));
    // Moves the service clock (needs --test-controls).
    bool advance(double seconds);

    QString token;
    QString lang;
    QSslConfiguration tls;

private:
    Answer finish(class QNetworkReply* reply);

    DemoService& m_service;
    QNetworkAccessManager m_network;
};

// Form-style encoding of one query value, as the app sends it: UTF-8, a space becomes "+".
QString formEncoded(const QString& value);
