#pragma once

#include "support/fake_service.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrlQuery>

#include <functional>

// The recording fake service the controllers of these tests talk to, through the application
// state that main.cpp points at it. Each test scripts the answers it needs.
class ServiceFixture {
public:
    static zawadio::testing::FakeService& service();

    // Answers every request through `answer` (action, decoded query, JSON body).
    using Script = std::function<zawadio::testing::Answer(
        const QString& action, const QUrlQuery& query, const QJsonObject& body)>;
    static void script(Script answer);

    // The requests for one action, oldest first, as their decoded queries.
    static QList<QUrlQuery> queries(const QString& action);
    // The raw targets for one action ("/api/app?action=events&when=upcoming&page=1").
    static QList<QByteArray> targets(const QString& action);
    static int count(const QString& action);
};

// {"success": true, ...members}
QJsonObject success(QJsonObject members = {});
// An `events` page: the ids become events named "Event <id>".
QJsonObject eventsPage(const QStringList& ids, bool more);
