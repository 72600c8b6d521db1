#pragma once

#include "support/fake_service.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

// What the account tests share: the fake service the application state talks to, scripted by
// action, and a page on the navigator that a controller can close.

namespace account_testing {

// The fake service of this test run; the application state points at it.
zawadio::testing::FakeService& service();

// Answers by action: a status and an object (the envelope's `success` is added), optionally
// late. Actions without an answer get 404.
struct Scripted {
    int status = 200;
    QJsonObject body;
    std::chrono::milliseconds delay{0};
};
void script(const QString& action, Scripted answer);
void clearScript();
// The actions of the requests received since the last clearScript(), in order.
QStringList actions();
// The JSON body of the last request for this action.
QJsonObject lastBody(const QString& action);

// A failure answer with the service's message, and `restart` when asked.
Scripted refusal(const QString& message, bool restart = false);

// A signed-in answer (`me`, `login`, `register_create`) for a user of this name.
QJsonObject signedInAnswer(const QString& name, const QString& message = {});

// What the app handed to the operating system's launcher.
QList<QUrl>& launched();

// A page pushed on the navigator with a stand-in item, as the root would show it. Objects made
// with `item()` as parent count as being on that page.
class OpenPage {
public:
    explicit OpenPage(const QString& screen = QStringLiteral("qrc:/TestPage.qml"));
    ~OpenPage();
    QObject* item() { return m_item; }
    bool closed() const { return m_result->has_value(); }
    // The page's answer; empty while it is open.
    std::optional<bool> result() const { return *m_result; }
    // Closes the page as the user would with the back control.
    void back();

private:
    // The answer outlives the page object: it arrives from the event loop.
    static QCoro::Task<> wait(QString screen, std::shared_ptr<std::optional<bool>> result);
    QObject* m_item;
    std::shared_ptr<std::optional<bool>> m_result;
    std::optional<QCoro::Task<>> m_waiting;
};

} // namespace account_testing
