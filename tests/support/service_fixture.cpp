/*
 * Wraps one process-wide FakeService for the tests. The service is created and starts listening on
 * first use, and it answers either from a static table keyed by action or from a single script
 * function. The query helpers filter the recorded requests by their action parameter.
 * RecordingLauncher and launched() collect the URLs the app asked to open, and OpenPage pushes a
 * screen on the Navigator and stands in for its page item. The table and the requests persist from
 * one test to the next until clearScript() is called.
 */
#include "support/service_fixture.h"

#include "navigation/navigator.h"

#include <QHash>
#include <QTest>

namespace zawadio::testing {

namespace {

QHash<QString, Scripted>& table() {
    // A function-local static exists from the first call, whichever test makes it, and lives until
    // the program exits.
    static QHash<QString, Scripted> scripted;
    return scripted;
}

// An unknown action gets 404 with success false. A scripted body without "success" gets it from
// the status: {422, {}} gives false and a 200 gives true.
Answer answerFromTable(const RecordedRequest& request) {
    const auto found = table().constFind(request.action());
    if (found == table().constEnd())
        return Answer::json(404, {{"success", false}, {"message", "Unknown action"}});
    QJsonObject body = found->body;
    if (!body.contains(QStringLiteral("success")))
        body.insert(QStringLiteral("success"), found->status == 200);
    Answer answer = Answer::json(found->status, body);
    // The delay is copied so the server waits that long before sending the first byte.
    answer.delay = found->delay;
    return answer;
}

QList<RecordedRequest> received(const QString& action) {
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : service().requests()) {
        if (request.action() == action)
            found.append(request);
    }
    return found;
}

} // namespace

FakeService& service() {
    // Created on the first call and never deleted; if it cannot listen, the program ends.
    static FakeService* fake = [] {
        auto* created = new FakeService;
        if (!created->listen())
            qFatal("the fake service cannot listen");
        return created;
    }();
    return *fake;
}

void script(const QString& action, Scripted answer) {
    // Each call reinstalls the table handler, replacing any function set by the other overload,
    // and overwrites an earlier entry for the same action.
    service().setHandler(&answerFromTable);
    table().insert(action, answer);
}

void script(ScriptFunction answer) {
    // Unlike the table overload, installing a function also drops the requests recorded so far.
    service().clearRequests();
    service().setHandler([answer](const RecordedRequest& request) {
        return answer(request.action(), QUrlQuery(QString::fromUtf8(request.query())),
                      request.json());
    });
}

void clearScript() {
    // Empties the table and the recorded requests, and puts the table handler back in place of any
    // script function.
    table().clear();
    service().clearRequests();
    service().setHandler(&answerFromTable);
}

QStringList actions() {
    QStringList names;
    for (const RecordedRequest& request : service().requests())
        names.append(request.action());
    return names;
}

QStringList targets(const QString& action) {
    QStringList found;
    for (const RecordedRequest& request : received(action))
        found.append(QString::fromUtf8(request.target));
    return found;
}

QList<QUrlQuery> queries(const QString& action) {
    QList<QUrlQuery> found;
    for (const RecordedRequest& request : received(action))
        found.append(QUrlQuery(QString::fromUtf8(request.query())));
    return found;
}

int count(const QString& action) {
    return int(received(action).size());
}

bool waitForRequests(const QString& action, int expected) {
    // Processes events while polling for up to 5 seconds and returns false on timeout. The count
    // covers every request since the last clear, so `expected` must include earlier ones.
    return QTest::qWaitFor([&] { return count(action) >= expected; }, 5000);
}

QJsonObject lastBody(const QString& action) {
    const QList<RecordedRequest> found = received(action);
    return found.isEmpty() ? QJsonObject() : found.last().json();
}

QJsonObject success(QJsonObject members) {
    members.insert(QStringLiteral("success"), true);
    return members;
}

Scripted refusal(const QString& message, bool restart) {
    QJsonObject body{{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
    if (restart)
        body.insert(QStringLiteral("restart"), true);
    // Status 422 with success false; with `restart` set, "restart": true is added.
    return {422, body};
}

QJsonObject signedInAnswer(const QString& name, const QString& message) {
    // The result has no "success" member; answerFromTable adds it from the scripted status.
    return {{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), name}}},
            {QStringLiteral("counts"), QJsonObject{{QStringLiteral("notifications"), 2}}},
            {QStringLiteral("message"), message}};
}

void RecordingLauncher::open(const QUrl& url) {
    // Appends to a process-wide list that nothing here clears, then notifies.
    launched().append(url);
    emit openedChanged();
}

QList<QUrl>& launched() {
    static QList<QUrl> urls;
    return urls;
}

QStringList launchedTexts() {
    QStringList texts;
    for (const QUrl& url : launched())
        texts.append(url.toString());
    return texts;
}

OpenPage::OpenPage(const QString& screen)
    : m_item(new QObject), m_result(std::make_shared<std::optional<bool>>()) {
    Navigator& navigator = Navigator::instance();
    int entry = 0;
    // `entry` is set only if push() emits openRequested before wait() returns here, because the
    // connection is dropped right after; otherwise entry 0 is attached.
    const QMetaObject::Connection opened = QObject::connect(
        &navigator, &Navigator::openRequested,
        [&entry](int id, Navigator::Kind, const QUrl&, const QVariantMap&) { entry = id; });
    m_waiting = wait(screen, m_result);
    QObject::disconnect(opened);
    navigator.attach(entry, m_item);
}

OpenPage::~OpenPage() {
    // Gone without an answer: the navigator closes the entry (as when a window goes).
    delete m_item;
}

void OpenPage::back() {
    // Closes the navigator entry with false as its answer.
    Navigator::instance().close(m_item, false);
}

QCoro::Task<> OpenPage::wait(QString screen, std::shared_ptr<std::optional<bool>> result) {
    *result = co_await Navigator::instance().push(screen);
}

} // namespace zawadio::testing

// The meta-object code of the launcher goes with it, so a program that records no launches
// (the core's tests) does not pull in this file, which needs the app.
#include "moc_service_fixture.cpp"
