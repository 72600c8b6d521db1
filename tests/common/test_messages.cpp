/*
 * Checks the message line through its public members. Each show() replaces the text and the error
 * flag and emits posted, even when the same text comes again. A message given a display time stops
 * being shown by itself, while its text stays readable.
 */
#include "support/test_program.h"

#include "common/messages.h"

#include <QSignalSpy>
#include <QTest>

using namespace zawadio;

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyMessageReplacesTheShownOne();
    void messageGoesAfterItsTime();
};

void MessagesTest::everyMessageReplacesTheShownOne() {
    Messages messages(nullptr);
    QSignalSpy posted(&messages, &Messages::posted);
    messages.show(QStringLiteral("Link copied."));
    QVERIFY(messages.shown());
    QVERIFY(!messages.error());

    messages.show(QStringLiteral("No connection."), true);
    QVERIFY(messages.shown());
    QCOMPARE(messages.text(), QStringLiteral("No connection."));
    QVERIFY(messages.error());

    // The same text again is played in again, so it is noticed and read out again.
    messages.show(QStringLiteral("No connection."), true);
    // Three calls to show give three posted signals, so a repeated text is not filtered out.
    QCOMPARE(posted.size(), 3);
}

void MessagesTest::messageGoesAfterItsTime() {
    Messages messages(nullptr);
    messages.setDisplayTime(std::chrono::milliseconds(50));
    messages.show(QStringLiteral("Saved."));
    QVERIFY(messages.shown());
    QTRY_VERIFY_WITH_TIMEOUT(!messages.shown(), 2000);
    QCOMPARE(messages.text(), QStringLiteral("Saved."));
}

ZAWADIO_TEST_CLASS(MessagesTest)

#include "test_messages.moc"
