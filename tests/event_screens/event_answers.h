#pragma once

#include <QJsonObject>
#include <QStringList>

// An `events` page for the event tests: the ids become events named "Event <id>".
QJsonObject eventsPage(const QStringList& ids, bool more);
