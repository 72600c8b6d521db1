#include "support/test_program.h"

#include "common/log_limit.h"

#include <QScopeGuard>
#include <QTest>

using namespace zawadio;

class LogLimitTest : public QObject {
    Q_OBJECT
private slots:
    void shortened_data();
    void shortened();
    void warningsReachTheLogShortened();
};

void LogLimitTest::shortened_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString limit(maxLogMessageLength, u'a');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << "image failed"
                           << "image failed";
    QTest::newRow("exactly the limit") << limit << limit;
    QTest::newRow("one more") << limit + u'b' << limit + "… (1 more characters)";
    QTest::newRow("100,000 characters")
        << QString(100'000, u'x')
        << QString(maxLogMessageLength, u'x') + "… (99700 more characters)";
    // A character outside the basic plane across the cut is kept whole or left out whole.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString before = QString(maxLogMessageLength - 1, u'a');
    QTest::newRow("surrogate pair at the cut")
        << before + emoji + "tail" << before + "… (6 more characters)";
}

void LogLimitTest::shortened() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(shortenedLogMessage(message), expected);
}

namespace {
QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured.append(message);
}
} // namespace

// Every message, Qt's own included, goes on to the handler that was in place, shortened.
void LogLimitTest::warningsReachTheLogShortened() {
    captured.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(capture);
    const auto restore = qScopeGuard([testHandler] { qInstallMessageHandler(testHandler); });
    limitLogMessages();
    limitLogMessages(); // a second call does not put a second handler in the chain

    const QString address = QStringLiteral("https://example.org/") + QString(100'000, u'a');
    qWarning("QML Image: Error transferring %s - server replied: Not Found", qPrintable(address));
    qWarning("short");
    QCOMPARE(captured.size(), 2);
    QVERIFY(captured[0].startsWith("QML Image: Error transferring https://example.org/aaa"));
    QVERIFY(captured[0].size() < maxLogMessageLength + 40);
    QCOMPARE(captured[1], "short");
}

ZAWADIO_TEST_CLASS(LogLimitTest)

#include "test_log_limit.moc"
