/*
 * Backs the singletons the QML flows use. DemoService runs the demo service program as a child
 * process on a port reserved in advance. It reads the announced address and the registration codes
 * from the program's standard output, and the answered actions from its JSON log on standard
 * error. Keyboard sends synthetic key events, CredentialStore flips a MemorySecretStore's
 * unavailable flag, and Files reports the sizes of local files. start() must run (it first stops
 * any earlier run) before codes or actions fill in.
 */
#include "support/flow_fixture.h"

#include "store/memory_secret_store.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>

namespace zawadio::testing {

DemoService::DemoService(const QString& program, QObject* parent) : QObject(parent) {
    // The port is found by binding port 0 and closing at once, so baseUrl() is fixed before the
    // process exists; the service is then told to bind that same number.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    m_port = probe.serverPort();
    probe.close();
    m_process.setProgram(program);
    // stateChanged serves as the notify signal of the running property, both on start and on exit.
    connect(&m_process, &QProcess::stateChanged, this, &DemoService::runningChanged);
    connect(&m_process, &QProcess::readyReadStandardError, this, &DemoService::readLog);
}

DemoService::~DemoService() {
    stop();
}

QString DemoService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

bool DemoService::start(const QStringList& options) {
    stop();
    // Every run gets the reserved port and --seed 7, followed by the caller's options.
    m_process.setArguments(QStringList{QStringLiteral("--port"), QString::number(m_port),
                                       QStringLiteral("--seed"), QStringLiteral("7")} +
                           options);
    // Disconnecting readOutput before the start keeps the first line, the address, for the wait
    // loop below, so readOutput does not consume it.
    QObject::disconnect(&m_process, &QProcess::readyReadStandardOutput, nullptr, nullptr);
    // Only the actions are reset; m_lastCode and m_codesSent keep counting across restarts.
    m_actions.clear();
    m_process.start();
    if (!m_process.waitForStarted(10'000))
        return false;
    // One 20-second deadline bounds the whole wait for a complete first line, and each
    // waitForReadyRead gets only what is left of it.
    QDeadlineTimer deadline(20'000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
    // After the address come the registration codes the service sends.
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &DemoService::readOutput);
    // Lines that arrived together with the address are already buffered and raise no new
    // readyReadStandardOutput, so they are read here once by hand.
    readOutput();
    if (first != baseUrl()) {
        qWarning("the demo service says %s, expected %s", qPrintable(first), qPrintable(baseUrl()));
        return false;
    }
    return true;
}

void DemoService::readOutput() {
    // A line counts only if it ends in exactly six digits after "code for ...: ". For example,
    // "code for a@b: 123456" sets lastCode to "123456" and adds one to codesSent.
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

void DemoService::readLog() {
    // QProcess reads from one channel at a time, so the log is read from standard error and the
    // channel is then set back to standard output, which readOutput and start() read from.
    m_process.setReadChannel(QProcess::StandardError);
    while (m_process.canReadLine()) {
        // Each log line is parsed as JSON on its own; a line that is not an object, or an object
        // without "action", adds nothing.
        const QJsonObject line = QJsonDocument::fromJson(m_process.readLine()).object();
        if (line.contains(QStringLiteral("action")))
            m_actions.append(line.value(QStringLiteral("action")).toString());
    }
    m_process.setReadChannel(QProcess::StandardOutput);
}

void DemoService::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The process is first asked to terminate; if it has not exited within 5 seconds it is killed
    // and waited on for up to 5 seconds more.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void Keyboard::send(QQuickItem* item, int key, bool press, bool autoRepeat) {
    if (!item || !item->window())
        return;
    // Only Return, Enter and Space carry text ("\r" and " "); every other key is sent with empty
    // text.
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Space                        ? QStringLiteral(" ")
                                                                       : QString();
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text,
                    autoRepeat);
    // The event goes to the item's window, which passes it to its focused item; that need not be
    // `item` itself.
    QCoreApplication::sendEvent(item->window(), &event);
}

bool CredentialStore::available() const {
    // The store pointer is not owned here and must outlive this object; "available" is the inverse
    // of its unavailable flag.
    return !m_store->unavailable;
}

void CredentialStore::setAvailable(bool available) {
    m_store->unavailable = !available;
}

qint64 Files::size(const QUrl& file) {
    const QFileInfo info(file.toLocalFile());
    // Returns -1 for a non-local URL, a missing path or a directory, so 0 means an existing empty
    // file.
    return file.isLocalFile() && info.isFile() ? info.size() : -1;
}

} // namespace zawadio::testing

// The meta-object code of these types goes with them: only the flows take this file.
#include "moc_flow_fixture.cpp"
