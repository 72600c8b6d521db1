#include "service_state.h"

#include "seed_data.h"

namespace {

// The figures of the demo data come from a fixed generator unless a seed is given.
constexpr quint32 defaultDataSeed = 20240611;

Catalogue catalogueFrom(const SeedData& seed) {
    return Catalogue(seed.categories, seed.orgs, seed.events);
}

} // namespace

ServiceState::ServiceState(ServiceOptions opts, const QDateTime& start)
    : options(std::move(opts)), clock(start, options.timeScale), random(options.seed),
      catalogue({}, {}, {}), accounts({}, {}, {}) {
    const SeedData seed = buildSeedData(start, options.seed.value_or(defaultDataSeed));
    catalogue = catalogueFrom(seed);
    accounts = Accounts(seed.users, seed.donations, seed.notifications);
}

QString ServiceState::url(const QString& path) const {
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")))
        return path;
    return baseUrl + path;
}
