// zawadio-demo-service: a local Zawadio service with Tanzanian demo data.
#include "http_server.h"
#include "service_options.h"
#include "service_state.h"
#include "shutdown_signals.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <cstdio>

namespace {

void printLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& why) {
    const QByteArray bytes = "zawadio-demo-service: " + why.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::exit(1);
}

// Qt's own warnings go to standard error as JSON lines too, so the log stays one JSON object per
// line.
void logQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static const char* levels[] = {"debug", "warning", "critical", "fatal", "info"};
    const QJsonObject line{{QStringLiteral("log"), message},
                           {QStringLiteral("level"), QLatin1String(levels[int(type) % 5])}};
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QSslConfiguration tlsConfiguration(const ServiceOptions& options) {
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(options.certFile);
    if (chain.isEmpty())
        fail(QStringLiteral("no PEM certificate in %1").arg(options.certFile));
    QFile keyFile(options.keyFile);
    if (!keyFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(options.keyFile));
    const QByteArray pem = keyFile.readAll();
    QSslKey key;
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        key = QSslKey(pem, algorithm, QSsl::Pem);
        if (!key.isNull())
            break;
    }
    if (key.isNull())
        fail(QStringLiteral("no PEM private key in %1").arg(options.keyFile));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    return configuration;
}

} // namespace

int main(int argc, char** argv) {
    // The service paints its pictures (with text) but never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(logQtMessage);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zawadio-demo-service"));

    const ServiceOptions options = parseServiceOptions(QCoreApplication::arguments());
    QDateTime start = QDateTime::currentDateTime();
    if (options.today.isValid())
        start = QDateTime(options.today, QTime(9, 0));

    ServiceState state(options, start);
    ServiceHttpServer server(state);
    if (options.https())
        server.sslSetup(tlsConfiguration(options));
    const quint16 port = server.listen(QHostAddress::LocalHost, options.port);
    if (port == 0)
        fail(QStringLiteral("cannot listen on 127.0.0.1 port %1").arg(options.port));

    state.baseUrl = QStringLiteral("%1://127.0.0.1:%2/")
                        .arg(options.https() ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(port);
    state.announce = printLine;
    if (!quitOnTerminationSignals(app))
        fail(QStringLiteral("cannot watch for SIGINT and SIGTERM"));
    printLine(state.baseUrl);
    return app.exec();
}
