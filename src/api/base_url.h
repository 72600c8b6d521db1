#pragma once

#include <QString>
#include <QUrl>

namespace zawadio {

// The service origin chosen at build time (an HTTPS origin ending in "/").
QUrl builtInBaseUrl();

// Chooses the base URL from the build setting and the development override `ZAWADIO_BASE_URL`.
// The override is accepted when it is an https:// address, or an http:// address of a loopback
// host; anything else is refused: the build setting is kept and `refusal` says why.
QUrl chooseBaseUrl(const QUrl& builtIn, const QString& override, QString* refusal = nullptr);

// The base URL for this run: the override from the environment when acceptable, else the build
// setting. A refused override is reported on standard error.
QUrl baseUrlFromEnvironment();

} // namespace zawadio
