// Everything the running service holds, shared by the actions.
#pragma once

#include "accounts.h"
#include "catalogue.h"
#include "payments.h"
#include "randomness.h"
#include "service_clock.h"
#include "service_options.h"
#include "sessions.h"

#include <functional>

struct ServiceState {
    ServiceState(ServiceOptions options, const QDateTime& start);

    ServiceOptions options;
    ServiceClock clock;
    Randomness random;
    Catalogue catalogue;
    Accounts accounts;
    Sessions sessions;
    PaymentDesk payments;
    QString baseUrl; // e.g. "http://127.0.0.1:43127/", known once the server listens
    // Writes one line on standard output (registration codes go there instead of SMS/e-mail).
    std::function<void(const QString&)> announce;

    // An address of the service: relative paths are put after the base URL, full addresses
    // ("https://...") are kept.
    QString url(const QString& path) const;
};
