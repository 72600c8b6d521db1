#pragma once

#include "support/fake_service.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <functional>

// What the organisation tests share: the recording service the application state talks to,
// ways to read the requests it received, and a stand-in for the interface's root that makes an
// item for every page, sheet and dialog the navigator opens.
namespace fixture {

zawadio::testing::FakeService& service();

// The raw targets of the requests received for `action`, in order ("/api/app?action=orgs&...").
QStringList targets(const QString& action);
// Waits until the service has received `count` requests for `action`.
bool waitForRequests(const QString& action, int count);

// A page of the directory: `count` organisations named after the page, and the flags given.
QJsonObject orgsPage(int page, int count, bool more, const QStringList& categories = {});

// The query of a directory request as "type=charity&page=1&q=maji".
QString queryOf(const QString& target);

} // namespace fixture
