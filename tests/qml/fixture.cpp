/*
 * Support objects for the QML flows. DemoService runs the demo service program as a child process
 * on a loopback port picked when it is built, waits for the address it prints, checks it against
 * its own, then keeps reading its output for registration codes. RecordingLauncher keeps each
 * opened URL as a string instead of opening it, CredentialStore switches the memory secret store
 * between available and unavailable, and DemoSession signs in through the app's API and stores the
 * answer with setMe.
 */
#include "fixture.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "store/memory_secret_store.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>

DemoService::DemoService(QObject* parent) : QObject(parent) {
    // Listening on port 0 lets the system pick a free loopback port, which is kept and then handed
    // to the service with --port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    m_port = probe.serverPort();
    probe.close();
    m_process.setProgram(QStringLiteral(ZAWADIO_DEMO_SERVICE));
    m_process.setStandardErrorFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::stateChanged, this, &DemoService::runningChanged);
}

DemoService::~DemoService() {
    stop();
}

QString DemoService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

bool DemoService::start(const QStringList& options) {
    // Stopping first lets start be called again to restart the service with other options.
    stop();
    m_process.setArguments(QStringList{QStringLiteral("--port"), QString::number(m_port),
                                       QStringLiteral("--seed"), QStringLiteral("7")} +
                           options);
    // The output handler from a previous start is removed so that the loop below, and not
    // readOutput, reads the first line.
    QObject::disconnect(&m_process, &QProcess::readyReadStandardOutput, nullptr, nullptr);
    m_process.start();
    if (!m_process.waitForStarted(10'000))
        return false;
    QDeadlineTimer deadline(20'000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
    // After the address come the registration codes the service sends.
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &DemoService::readOutput);
    // Lines that arrived with the address are already buffered and would not raise readyRead
    // again, so they are drained at once.
    readOutput();
    if (first != baseUrl()) {
        qWarning("the demo service says %s, expected %s", qPrintable(first), qPrintable(baseUrl()));
        return false;
    }
    return true;
}

void DemoService::readOutput() {
    // Only lines ending in a six-digit code match; each match replaces the last code and raises
    // the count.
    static const QRegularExpression codeLine(QStringLiteral("^code for .*: (\\d{6})$"));
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        const QRegularExpressionMatch match = codeLine.match(line);
        if (match.hasMatch()) {
            m_lastCode = match.captured(1);
            ++m_codesSent;
        }
    }
}

void DemoService::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The service gets five seconds to exit after terminate before it is killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void RecordingLauncher::open(const QUrl& url) {
    m_opened.append(url.toString());
    emit openedChanged();
}

bool CredentialStore::available() const {
    return !m_store->unavailable;
}

void CredentialStore::setAvailable(bool available) {
    m_store->unavailable = !available;
}

void DemoSession::signIn(const QString& identifier, const QString& password) {
    // The body is built outside the coroutine: GCC 12 cannot brace-initialise from string
    // literals inside one.
    const zawadio::Body body{{QStringLiteral("identifier"), identifier},
                             {QStringLiteral("password"), password}};
    zawadio::fireAndForget([](zawadio::Body body) -> QCoro::Task<> {
        const QJsonObject answer =
            co_await zawadio::app().api().post(QStringLiteral("login"), body);
        zawadio::app().setMe(answer);
    }(body));
}
