/*
 * Gives tests one process-wide recording fake service. script installs an answering function that
 * receives each request's action, decoded query and JSON body. The query helpers then read back
 * what the fake recorded for one action, oldest first.
 */
#include "service_fixture.h"

#include <QJsonArray>

using namespace zawadio::testing;

FakeService& ServiceFixture::service() {
    // Created on the first call and kept until the process ends, so every test talks to the same
    // fake.
    static FakeService* fake = new FakeService;
    return *fake;
}

void ServiceFixture::script(Script answer) {
    // Requests recorded under an earlier script are dropped, so counts and targets cover only the
    // requests made after this call.
    service().clearRequests();
    service().setHandler([answer](const RecordedRequest& request) {
        const QUrlQuery query(QString::fromUtf8(request.query()));
        return answer(request.action(), query, request.json());
    });
}

QList<QUrlQuery> ServiceFixture::queries(const QString& action) {
    QList<QUrlQuery> list;
    for (const RecordedRequest& request : service().requests()) {
        if (request.action() == action)
            list.append(QUrlQuery(QString::fromUtf8(request.query())));
    }
    return list;
}

QList<QByteArray> ServiceFixture::targets(const QString& action) {
    QList<QByteArray> list;
    for (const RecordedRequest& request : service().requests()) {
        if (request.action() == action)
            list.append(request.target);
    }
    return list;
}

int ServiceFixture::count(const QString& action) {
    return int(targets(action).size());
}

QJsonObject success(QJsonObject members) {
    members.insert(QStringLiteral("success"), true);
    return members;
}

QJsonObject eventsPage(const QStringList& ids, bool more) {
    QJsonArray items;
    for (const QString& id : ids)
        items.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), QStringLiteral("Event ") + id}});
    return success({{QStringLiteral("items"), items}, {QStringLiteral("more"), more}});
}
