/*
 * Builds the running service's state from the options. Seed data is generated from the start time
 * and either the given seed or a fixed one. It is then extended with numbered charity copies and
 * split into the catalogue and the accounts.
 */
#include "service_state.h"

#include "seed_data.h"

namespace {

// The figures of the demo data come from a fixed generator unless a seed is given.
constexpr quint32 defaultDataSeed = 20240611;

Catalogue catalogueFrom(const SeedData& seed) {
    return Catalogue(seed.categories, seed.orgs, seed.events);
}

// Numbered copies of the charities ("Afya Bora 2"), listed after them.
void addExtraCharities(SeedData& seed, int count) {
    QList<Org> charities;
    for (const Org& org : seed.orgs) {
        if (org.type == QLatin1String("charity"))
            charities.append(org);
    }
    // Copies cycle through the charities in order. With 3 charities and count 5, the ids are
    // 100000 to 100004 and the name suffixes are 2, 2, 2, 3, 3. With no charities, no copies are
    // made.
    for (int i = 0; i < count && !charities.isEmpty(); ++i) {
        Org copy = charities[i % charities.size()];
        copy.id = QString::number(100000 + i);
        copy.name += QLatin1Char(' ') + QString::number(i / charities.size() + 2);
        copy.featured = false;
        seed.orgs.append(copy);
    }
}

} // namespace

// Catalogue and Accounts start empty and are replaced in the body once the seed data exists.
ServiceState::ServiceState(ServiceOptions opts, const QDateTime& start)
    : options(std::move(opts)), clock(start, options.timeScale), random(options.seed),
      catalogue({}, {}, {}), accounts({}, {}, {}) {
    SeedData seed = buildSeedData(start, options.seed.value_or(defaultDataSeed));
    addExtraCharities(seed, options.extraCharities);
    catalogue = catalogueFrom(seed);
    accounts = Accounts(seed.users, seed.donations, seed.notifications);
}

QString ServiceState::url(const QString& path) const {
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")))
        return path;
    return baseUrl + path;
}
