#include "account_fixture.h"

#include "navigation/navigator.h"

#include <QHash>

using namespace zawadio;
using namespace zawadio::testing;

namespace account_testing {

namespace {

QHash<QString, Scripted>& table() {
    static QHash<QString, Scripted> scripted;
    return scripted;
}

QList<RecordedRequest>& received() {
    static QList<RecordedRequest> requests;
    return requests;
}

} // namespace

FakeService& service() {
    // Made once and never deleted. Its handler logs each request before looking up its answer, so
    // unscripted actions show up in actions() too.
    static FakeService* fake = [] {
        auto* created = new FakeService;
        created->listen();
        created->setHandler([](const RecordedRequest& request) {
            received().append(request);
            const auto found = table().constFind(request.action());
            if (found == table().constEnd())
                return Answer::json(404, {{"success", false}, {"message", "Unknown action"}});
            QJsonObject body = found->body;
            // The envelope's flag follows the status unless the body sets it: for example, {422,
            // {}} gives success false. refusal() sets it explicitly.
            if (!body.contains(QStringLiteral("success")))
                body.insert(QStringLiteral("success"), found->status == 200);
            Answer answer = Answer::json(found->status, body);
            answer.delay = found->delay;
            return answer;
        });
        return created;
    }();
    return *fake;
}

void script(const QString& action, Scripted answer) {
    table().insert(action, answer);
}

void clearScript() {
    table().clear();
    received().clear();
}

QStringList actions() {
    QStringList names;
    for (const RecordedRequest& request : received())
        names.append(request.action());
    return names;
}

QJsonObject lastBody(const QString& action) {
    // Searches from the newest request, so the latest body for the action wins; gives an empty
    // object when none was received.
    for (qsizetype i = received().size() - 1; i >= 0; --i) {
        if (received()[i].action() == action)
            return received()[i].json();
    }
    return {};
}

Scripted refusal(const QString& message, bool restart) {
    QJsonObject body{{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
    if (restart)
        body.insert(QStringLiteral("restart"), true);
    return {422, body};
}

QJsonObject signedInAnswer(const QString& name, const QString& message) {
    return {{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), name}}},
            {QStringLiteral("counts"), QJsonObject{{QStringLiteral("notifications"), 2}}},
            {QStringLiteral("message"), message}};
}

QList<QUrl>& launched() {
    static QList<QUrl> urls;
    return urls;
}

OpenPage::OpenPage(const QString& screen)
    : m_item(new QObject), m_result(std::make_shared<std::optional<bool>>()) {
    Navigator& navigator = Navigator::instance();
    int entry = 0;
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
    Navigator::instance().close(m_item, false);
}

QCoro::Task<> OpenPage::wait(QString screen, std::shared_ptr<std::optional<bool>> result) {
    *result = co_await Navigator::instance().push(screen);
}

} // namespace account_testing
