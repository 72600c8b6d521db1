#pragma once

#include "platform/platform_services.h"
#include "support/fake_service.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What the tests of the app's controllers share: the one fake service of a test program, which its
// application state talks to, scripted by action or by a function; ways to read the requests it
// received; the launcher that records what the app handed to the operating system; and a page
// on the navigator that a controller can close.
namespace zawadio::testing {

// The fake service of this test program, listening from its first use. Until a test scripts it,
// it answers from its own table (FakeService::answerJson).
FakeService& service();

// Answers by action: a status and an object (the envelope's `success` is added unless the object
// has one), optionally late. Actions without an answer get 404.
struct Scripted {
    int status = 200;
    QJsonObject body;
    std::chrono::milliseconds delay{0};
};
void script(const QString& action, Scripted answer);
// Answers every request through a function of its action, decoded query and JSON body.
using ScriptFunction =
    std::function<Answer(const QString& action, const QUrlQuery& query, const QJsonObject& body)>;
void script(ScriptFunction answer);
// Forgets the scripted answers and the requests received so far.
void clearScript();

// The actions of the requests received since the last clearScript(), in order.
QStringList actions();
// The raw targets of the requests for one action, oldest first
// ("/api/app?action=events&when=upcoming&page=1").
QStringList targets(const QString& action);
// Their decoded queries.
QList<QUrlQuery> queries(const QString& action);
int count(const QString& action);
// Waits until the service has received `count` requests for `action`.
bool waitForRequests(const QString& action, int count);
// The JSON body of the last request for this action.
QJsonObject lastBody(const QString& action);

// {"success": true, ...members}
QJsonObject success(QJsonObject members = {});
// A failure answer with the service's message, and `restart` when asked.
Scripted refusal(const QString& message, bool restart = false);
// A signed-in answer (`me`, `login`, `register_create`) for a user of this name.
QJsonObject signedInAnswer(const QString& name, const QString& message = {});

// What the app handed to the operating system's launcher, in order, and the same as texts.
QList<QUrl>& launched();
QStringList launchedTexts();
// Records what the app hands to the operating system's launcher, into launched(); a QML flow reads
// them as `opened`.
class RecordingLauncher : public QObject, public UrlLauncher {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)

public:
    void open(const QUrl& url) override;
    QStringList opened() const { return launchedTexts(); }

signals:
    void openedChanged();
};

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

} // namespace zawadio::testing
