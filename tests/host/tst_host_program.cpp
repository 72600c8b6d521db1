// The built zawadio program, started as a separate process against a service port where nobody
// listens: its window must really appear (the first-frame report), and closing it must end the
// process with exit code 0.

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TestHostProgram : public QObject {
    Q_OBJECT

    // A loopback port that refuses connections, so the app's start fails at once and nothing
    // waits for a network.
    static quint16 closedPort() {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot find a free port");
        const quint16 port = server.serverPort();
        server.close();
        return port;
    }

private slots:
    void windowAppearsAndClosingExitsWithZero() {
        QTemporaryDir home;
        QVERIFY(home.isValid());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        env.insert(QStringLiteral("ZAWADIO_BASE_URL"),
                   QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
        env.insert(QStringLiteral("ZAWADIO_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZAWADIO_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZAWADIO_PROGRAM), {QStringLiteral("unused-argument")});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const bool finished = program.waitForFinished(30'000);
        if (!finished)
            program.kill();
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(finished, qPrintable(QStringLiteral("no exit; stderr:\n") + errors));

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(errors));
        const QRegularExpression report(QStringLiteral("^first-frame-ms (\\d+)$"),
                                        QRegularExpression::MultilineOption);
        auto reports = report.globalMatch(errors);
        QVERIFY2(reports.hasNext(), qPrintable(errors));
        const qint64 ms = reports.next().captured(1).toLongLong();
        QVERIFY(ms > 0 && ms < 60'000);
        QVERIFY2(!reports.hasNext(), "the first frame was reported twice");
    }
};

QTEST_GUILESS_MAIN(TestHostProgram)
#include "tst_host_program.moc"
