/*
 * Builds a successful `events` answer with one item per id, each named "Event " plus its id, and
 * the given `more` flag.
 */
#include "event_screens/event_answers.h"

#include "support/service_fixture.h"

#include <QJsonArray>

using zawadio::testing::success;

QJsonObject eventsPage(const QStringList& ids, bool more) {
    QJsonArray items;
    for (const QString& id : ids)
        items.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), QStringLiteral("Event ") + id}});
    return success({{QStringLiteral("items"), items}, {QStringLiteral("more"), more}});
}
