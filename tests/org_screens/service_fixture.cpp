/*
 * Gives the organisation tests one shared fake service, plus helpers that read back what it
 * received or build directory answers.
 */
#include "service_fixture.h"

#include <QTest>

namespace fixture {

zawadio::testing::FakeService& service() {
    // Made on the first call and never deleted here; main deletes it at exit, after uninstalling
    // the application state.
    static auto* fake = new zawadio::testing::FakeService;
    return *fake;
}

QStringList targets(const QString& action) {
    QStringList found;
    // Scans every recorded request on each call, keeping the service's order and converting each
    // target from UTF-8.
    for (const auto& request : service().requests()) {
        if (request.action() == action)
            found.append(QString::fromUtf8(request.target));
    }
    return found;
}

bool waitForRequests(const QString& action, int count) {
    // Polls for up to 5000 ms and returns false on timeout; more requests than `count` also
    // satisfy it.
    return QTest::qWaitFor([&] { return targets(action).size() >= count; }, 5000);
}

QJsonObject orgsPage(int page, int count, bool more, const QStringList& categories) {
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1-%2").arg(page).arg(i);
        items.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("type"), QStringLiteral("charity")},
                                 {QStringLiteral("name"), QStringLiteral("Org ") + id}});
    }
    return {{QStringLiteral("success"), true},
            {QStringLiteral("items"), items},
            {QStringLiteral("more"), more},
            {QStringLiteral("categories"), QJsonArray::fromStringList(categories)}};
}

QString queryOf(const QString& target) {
    const QString prefix = QStringLiteral("/api/app?action=orgs&");
    return target.startsWith(prefix) ? target.mid(prefix.size()) : target;
}

} // namespace fixture
