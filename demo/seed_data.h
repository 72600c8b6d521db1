// The demo service's starting data: Tanzanian charities, community groups, their events, and a
// few ready accounts with some history. Dates are placed around the service's first day so
// there are always upcoming and past events.
#pragma once

#include "entities.h"

#include <QList>

// One organisation as written down in the seed tables; turned into an `Org` by the builder.
struct OrgSeed {
    const char* id;
    const char* name;
    const char* category; // category key, or "" for none
    const char* place;
    const char* location;
    const char* founded;
    const char* description;
    const char* fullDescription; // "" when the organisation wrote only a short one
    const char* phone;
    const char* email;
    const char* website;
    const char* social;   // "Platform|username|url" entries separated by ";"
    const char* meeting;  // "day|time|place", or ""
    const char* accounts; // "MB": mobile and bank, "B": bank only, "M": mobile only, "": none
    bool mobileMoney;
};

struct EventSeed {
    const char* id;
    const char* orgKey; // "charity/101"
    const char* name;
    int dayOffset; // days from the service's first day; negative for past events
    const char* time;
    const char* location;
    const char* address;
    int goal; // 0: no goal
    const char* description;
    const char* fullDescription;
    const char* organizer; // "name|phone|email|website", or "" for none
    bool registrationOpen;
};

struct SeedData {
    QList<Category> categories;
    QList<Org> orgs;
    QList<Event> events;
    QList<User> users;
    QList<Donation> donations;
    QList<Notification> notifications;
};

QList<Category> seedCategories();
QList<OrgSeed> charitySeeds();
QList<OrgSeed> groupSeeds();
// All events, hand-written ones and monthly ones, placed around `firstDay`; participants are
// filled in by the builder.
QList<Event> seedEvents(QDate firstDay);

// Builds everything; figures (members, amounts raised, participants) come from a generator
// seeded with `dataSeed`, so the data is the same on every run with the same day and seed.
SeedData buildSeedData(const QDateTime& start, quint32 dataSeed);

// Adds the ready accounts and their history (used by buildSeedData).
void addSeedPeople(SeedData& data, const QDateTime& start);
