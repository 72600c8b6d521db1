/*
 * Checks the short message shown to the user. Each show() replaces the shown text at once and
 * raises the serial, even when the text repeats. A message hides itself after its display time,
 * while its text stays readable.
 */
#include "ui_common_tests.h"

#include "common/messages.h"

#include <QSignalSpy>
#include <QTest>

using namespace zawadio;

void MessagesTest::secondMessageReplacesFirstAtOnce() {
    Messages messages(nullptr);
    messages.show(QStringLiteral("Link copied."));
    QVERIFY(messages.shown());
    QVERIFY(!messages.error());

    messages.show(QStringLiteral("No connection."), true);
    QVERIFY(messages.shown());
    QCOMPARE(messages.text(), QStringLiteral("No connection."));
    QVERIFY(messages.error());
    QCOMPARE(messages.serial(), 2);

    // The same text again is a new message too.
    messages.show(QStringLiteral("No connection."), true);
    QCOMPARE(messages.serial(), 3);
}

void MessagesTest::messageGoesAfterItsTime() {
    Messages messages(nullptr);
    messages.setDisplayTime(std::chrono::milliseconds(50));
    messages.show(QStringLiteral("Saved."));
    QVERIFY(messages.shown());
    // Polls the event loop for up to two seconds while the 50 ms display time runs out.
    QTRY_VERIFY_WITH_TIMEOUT(!messages.shown(), 2000);
    QCOMPARE(messages.text(), QStringLiteral("Saved."));
}
