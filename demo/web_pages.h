// The few web pages of the service that the app opens in the browser (help, terms, donation
// and dashboard pages), as plain placeholder pages.
#pragma once

#include "service_state.h"

#include <QByteArray>
#include <QString>

#include <optional>

// HTML of the page at `path` below the base URL, or none when the service has no such page.
std::optional<QByteArray> webPage(const QString& path, const ServiceState& state);
