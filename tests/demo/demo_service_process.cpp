/*
 * Runs a demo service as a child process and talks to it over HTTP from tests.
 * `DemoService::start` launches the program and reads its standard output line by line. The first
 * line must be the base URL, and later lines wait in a queue until `waitForLine` takes them by
 * prefix. `ServiceClient` builds requests against that base URL and blocks on each reply with
 * `QTest::qWaitFor`, turning it into an `Answer`. It also keeps the session token that `hello`
 * obtains and that later `get` and `post` calls send as a header.
 */
#include "demo/demo_service_process.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>
#include <QUrl>

#include <csignal>

// A service that is still running is killed, and its exit is awaited for up to 5 s, so the process
// does not outlive the test.
DemoService::~DemoService() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// The output handler is connected before the start, so no line is lost. Starting may take up to 10
// s. Then up to 20 s is allowed for the first line, or for the process to exit, so that a crashing
// service fails at once. The first line must look like "http…/" because `send` simply appends
// paths to it.
bool DemoService::start(const QStringList& arguments) {
    m_process = std::make_unique<QProcess>();
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(),
                     [this] { collectOutput(); });
    m_process->start(QStringLiteral(DEMO_SERVICE_PATH), arguments);
    if (!m_process->waitForStarted(10000))
        return false;
    const bool got = QTest::qWaitFor(
        [this] { return !m_lines.isEmpty() || m_process->state() == QProcess::NotRunning; }, 20000);
    if (!got || m_lines.isEmpty())
        return false;
    m_base = m_lines.takeFirst();
    return m_base.startsWith(QLatin1String("http")) && m_base.endsWith(QLatin1Char('/'));
}

// Returns -1 in three cases: nothing is running, the process does not exit within 10 s after
// SIGTERM, or it crashes. Otherwise it returns the exit code. The remaining standard error is
// saved before the process is gone.
int DemoService::stop() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return -1;
    ::kill(pid_t(m_process->processId()), SIGTERM);
    if (!m_process->waitForFinished(10000))
        return -1;
    m_stderr += m_process->readAllStandardError();
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

// Bytes build up in `m_pending` until a newline arrives. A chunk "a\nb" queues the line "a" and
// keeps "b" for the next read.
void DemoService::collectOutput() {
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_pending.left(end)));
        m_pending.remove(0, end + 1);
    }
}

// Takes out the first queued line that starts with `prefix` and returns the rest of it, so the
// same line is never returned twice. Other lines stay queued. After a timeout the result is an
// empty string.
QString DemoService::waitForLine(const QString& prefix, int timeoutMs) {
    QString found;
    [[maybe_unused]] const bool seen = QTest::qWaitFor(
        [&] {
            for (qsizetype i = 0; i < m_lines.size(); ++i) {
                if (m_lines.at(i).startsWith(prefix)) {
                    found = m_lines.takeAt(i).mid(prefix.size());
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QString DemoService::standardError() {
    if (m_process)
        m_stderr += m_process->readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

// Percent-encodes everything except the space, which then becomes '+'. For example, "a b&c" gives
// "a+b%26c".
QString formEncoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, " "))
        .replace(QLatin1Char(' '), QLatin1Char('+'));
}

ServiceClient::ServiceClient(DemoService& service, QString language)
    : lang(std::move(language)), m_service(service) {}

// After 10 s the request is aborted. `status` then reads 0, and a body that is not a JSON object
// gives an empty `json`.
Answer ServiceClient::finish(QNetworkReply* reply) {
    Answer a;
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000)) {
        reply->abort(); // status 0 makes the calling test fail
    }
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.raw = reply->readAll();
    a.contentEncoding = reply->rawHeader("Content-Encoding");
    a.json = QJsonDocument::fromJson(a.raw).object();
    reply->deleteLater();
    return a;
}

// `StrictMode` makes a malformed path give an invalid URL instead of a silently corrected one.
Answer ServiceClient::send(const QByteArray& method, const QString& pathAndQuery,
                           const QByteArray& body,
                           const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest request(QUrl(m_service.base() + pathAndQuery, QUrl::StrictMode));
    request.setSslConfiguration(tls);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return finish(m_network.sendCustomRequest(request, method, body));
}

// The action and every query pair are form-encoded. The token header is added only once `hello`
// has set a token.
Answer ServiceClient::get(const QString& action, const QList<QPair<QString, QString>>& query) {
    QString path = QStringLiteral("api/app?action=") + formEncoded(action);
    for (const auto& [key, value] : query)
        path += QLatin1Char('&') + formEncoded(key) + QLatin1Char('=') + formEncoded(value);
    QList<QPair<QByteArray, QByteArray>> headers = {{"Accept", "application/json"},
                                                    {"X-Zawa-Lang", lang.toUtf8()},
                                                    {"X-Zawa-Device", "Windows app"}};
    if (!token.isEmpty())
        headers.append(qMakePair(QByteArray("X-Zawa-Token"), token.toUtf8()));
    return send("GET", path, {}, headers);
}

// The action goes both into the JSON body and into the query string. The token header is inserted
// before Content-Type, so the header order matches `get`'s.
Answer ServiceClient::post(const QString& action, const QJsonObject& body) {
    QJsonObject full = body;
    full.insert(QStringLiteral("action"), action);
    QList<QPair<QByteArray, QByteArray>> headers = {
        {"Accept", "application/json"},
        {"X-Zawa-Lang", lang.toUtf8()},
        {"X-Zawa-Device", "Windows app"},
        {"Content-Type", "application/json; charset=utf-8"}};
    if (!token.isEmpty())
        headers.insert(3, qMakePair(QByteArray("X-Zawa-Token"), token.toUtf8()));
    return send("POST", QStringLiteral("api/app?action=") + formEncoded(action),
                QJsonDocument(full).toJson(QJsonDocument::Compact), headers);
}

Answer ServiceClient::fetch(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(tls);
    return finish(m_network.get(request));
}

// The token is cleared first, so that `hello` itself is sent without one. The reply's "token" then
// becomes the session token for later calls.
Answer ServiceClient::hello() {
    token.clear();
    Answer a = get(QStringLiteral("hello"));
    token = a.text("token");
    return a;
}

Answer ServiceClient::login(const QString& identifier, const QString& password) {
    return post(QStringLiteral("login"), {{QStringLiteral("identifier"), identifier},
                                          {QStringLiteral("password"), password}});
}

// Three steps, each stopping at the first answer that is not ok. The verification code is not
// returned over HTTP; it is read from the service's output line "code for <phone>: ".
Answer ServiceClient::registerAccount(const QString& name, const QString& phone,
                                      const QString& password) {
    const Answer sent =
        post(QStringLiteral("register_send"), {{QStringLiteral("method"), QStringLiteral("phone")},
                                               {QStringLiteral("contact"), phone},
                                               {QStringLiteral("name"), name}});
    if (!sent.ok())
        return sent;
    const QString code = m_service.waitForLine(QStringLiteral("code for %1: ").arg(phone));
    const Answer verified =
        post(QStringLiteral("register_verify"), {{QStringLiteral("code"), code}});
    if (!verified.ok())
        return verified;
    return post(QStringLiteral("register_create"), {{QStringLiteral("full_name"), name},
                                                    {QStringLiteral("phone"), phone},
                                                    {QStringLiteral("email"), QString()},
                                                    {QStringLiteral("password"), password}});
}

// Posts to "demo/clock" rather than "api/app", without the language, device or token headers, and
// reports only whether the answer was ok.
bool ServiceClient::advance(double seconds) {
    const Answer a = send("POST", QStringLiteral("demo/clock"),
                          QJsonDocument(QJsonObject{{QStringLiteral("advance"), seconds}})
                              .toJson(QJsonDocument::Compact),
                          {{"Content-Type", "application/json"}});
    return a.ok();
}
