// The zawadio program, started as a separate process (ZAWADIO_PROGRAM: the built one, or the
// one installed into a temporary prefix). Against a service port where nobody listens its window
// must really appear (the first-frame report), and closing it must end the process with exit
// code 0. Its command-line answers must come without a display.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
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

    // A window on the offscreen platform, with its settings in a home of its own and the service
    // at the given address.
    static QProcessEnvironment windowEnvironment(const QTemporaryDir& home,
                                                 const QString& baseUrl) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        env.insert(QStringLiteral("ZAWADIO_BASE_URL"), baseUrl);
        return env;
    }

    struct Finished {
        bool ok = false;
        int exitCode = -1;
        QString out;
        QString err;
    };

    static Finished run(const QStringList& arguments, const QProcessEnvironment& env) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZAWADIO_PROGRAM), arguments);
        Finished result;
        if (!program.waitForStarted()) {
            result.err = program.errorString();
            return result;
        }
        if (!program.waitForFinished(30'000))
            program.kill();
        result.ok = program.exitStatus() == QProcess::NormalExit;
        result.exitCode = program.exitCode();
        result.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(program.readAllStandardError());
        return result;
    }

private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
        QTest::addColumn<QString>("err"); // a pattern for the whole of standard error

        const QString version =
            QRegularExpression::escape(QStringLiteral(ZAWADIO_EXPECTED_VERSION)) + "\\n";
        // No nested repetition in these patterns: on a long help text "(.*\n)*" runs the
        // expression engine into its backtracking limit and reports no match.
        const QString help = QStringLiteral("Usage: zawadio [^\\n]*\\n.*");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
        QTest::newRow("--help") << QStringList{"--help"} << 0
                                << help +
                                       "\\n  -h, --help [^\\n]*\\n  -v, --version [^\\n]*\\n.*\\n"
                                << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString()
                                        << "zawadio: unknown option '--bogus'[^\\n]*\\n";
        QTest::newRow("unknown option after a valid one")
            << QStringList{"--version", "-q"} << 2 << QString()
            << "zawadio: unknown option '-q'[^\\n]*\\n";
    }

    // No display and the X11 platform: a program that tried to open a window would fail.
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        const Finished result = run(arguments, env);
        QVERIFY2(result.ok, qPrintable(result.err));
        QCOMPARE(result.exitCode, exitCode);
        const auto whole = [](const QString& pattern) {
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
        };
        QVERIFY2(whole(out).match(result.out).hasMatch(), qPrintable(result.out));
        QVERIFY2(whole(err).match(result.err).hasMatch(), qPrintable(result.err));
    }

    void windowAppearsAndClosingExitsWithZero() {
        QTemporaryDir home;
        QVERIFY(home.isValid());

        QProcessEnvironment env =
            windowEnvironment(home, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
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

    // With the shell switch the program reports the frame that shows the tabs with their first
    // answers, after its first frame, once; and it closes only after that frame.
    void reportsTheLoadedShellAfterTheFirstFrame() {
        QProcess service;
        service.start(QStringLiteral(ZAWADIO_DEMO_SERVICE),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY2(service.waitForStarted(), qPrintable(service.errorString()));
        const auto stopService = qScopeGuard([&service] {
            service.terminate();
            if (!service.waitForFinished(5000))
                service.kill();
        });
        QTRY_VERIFY_WITH_TIMEOUT(service.canReadLine(), 30'000);
        const QString url = QString::fromUtf8(service.readLine()).trimmed();
        QVERIFY2(url.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(url));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = windowEnvironment(home, url);
        env.insert(QStringLiteral("ZAWADIO_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZAWADIO_REPORT_SHELL_LOADED"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZAWADIO_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));

        const Finished result = run({}, env);
        QVERIFY2(result.ok, qPrintable(result.err));
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const auto reported = [&](const char* name) {
            const QRegularExpression line(QStringLiteral("^%1 (\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption);
            QList<qint64> values;
            for (auto it = line.globalMatch(result.err); it.hasNext();)
                values.append(it.next().captured(1).toLongLong());
            return values;
        };
        const QList<qint64> firstFrame = reported("first-frame-ms");
        const QList<qint64> shellLoaded = reported("shell-loaded-ms");
        QVERIFY2(firstFrame.size() == 1, qPrintable(result.err));
        QVERIFY2(shellLoaded.size() == 1, qPrintable(result.err));
        QVERIFY(shellLoaded.first() >= firstFrame.first());
        QVERIFY(shellLoaded.first() < 60'000);
        // The loaded shell comes last: the window closed after it, not after the first frame.
        QVERIFY(result.err.indexOf(QLatin1String("shell-loaded-ms")) >
                result.err.indexOf(QLatin1String("first-frame-ms")));
    }

    // A second start while the first runs hands its link over and ends with 0; the first keeps
    // its window. Once the first is gone, a start opens its own window again even though the
    // first one's socket file may be left behind (it was killed, not closed).
    void secondStartHandsOverToTheFirst() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("run")));
        QFile::setPermissions(home.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env =
            windowEnvironment(home, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath("run"));
        env.insert(QStringLiteral("ZAWADIO_REPORT_FIRST_FRAME"), QStringLiteral("1"));

        const auto startFirst = [&env](QProcess& program) {
            program.setProcessEnvironment(env);
            program.setReadChannel(QProcess::StandardError);
            program.start(QStringLiteral(ZAWADIO_PROGRAM), {});
            if (!program.waitForStarted())
                return false;
            QByteArray errors;
            while (!errors.contains("first-frame-ms") && program.waitForReadyRead(30'000))
                errors += program.readAllStandardError();
            return errors.contains("first-frame-ms");
        };

        QProcess first;
        QVERIFY(startFirst(first));
        const Finished second = run({QStringLiteral("zawadio://charity/12")}, env);
        QVERIFY2(second.ok, qPrintable(second.err));
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(!second.err.contains(QStringLiteral("first-frame-ms")),
                 "the second start opened a window of its own");
        QCOMPARE(first.state(), QProcess::Running);

        // A crash leaves the socket behind: the next start must not be blocked by it.
        first.kill();
        QVERIFY(first.waitForFinished());
        QProcess next;
        QVERIFY2(startFirst(next), "a stale socket kept the program from starting");
        next.terminate();
        QVERIFY(next.waitForFinished());
    }
};

QTEST_GUILESS_MAIN(TestHostProgram)
#include "test_host_program.moc"
