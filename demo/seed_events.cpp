// Events of the demo data, placed relative to the service's first day.
#include "seed_data.h"

#include <QStringList>

namespace {

// Hand-written events in EventSeed order. Ids 301–320 have positive day offsets and lie after the
// first day, ids 351–360 negative ones and lie before it. A goal of 0 means no goal, an empty time
// or address is allowed, and the organizer is a '|' spec whose trailing fields may be empty. Each
// orgKey is "type/id" and names an organisation from charitySeeds or groupSeeds; event 310 must
// keep a non-zero goal, because buildSeedData reads that goal directly to set its participants.
const EventSeed oneOffEvents[] = {
    {"301", "charity/101", "Tumaini Family Fun Day", 5, "10:00", "Kinondoni, Dar es Salaam",
     "Tumaini Children's Home grounds", 150,
     "Games, music and food with the children of Tumaini. Come with your family.",
     "A day of games, music, face painting and nyama choma with the 64 children of Tumaini. "
     "Entry is free; the food and drinks stalls raise money for next term's school fees. "
     "Families, friends and neighbours are all welcome, and the children will perform the "
     "songs and dances they have been rehearsing for weeks.",
     "Grace Mrema|+255 754 300 101|events@tumainihome.or.tz|https://tumainihome.or.tz", true},
    {"302", "charity/102", "Free Medical Camp, Usa River", 9, "08:00", "Usa River, Arumeru",
     "Usa River Primary School", 400, "Free check-ups, malaria tests and medicines for all ages.",
     "", "Dr. Elias Laizer|255767410102|camp@afyakwanza.or.tz|", true},
    {"303", "charity/103", "Borehole Opening, Chamwino", 14, "11:00", "Chamwino, Dodoma", "", 0,
     "The village of Chamwino opens its new borehole. Join the celebration.", "", "", true},
    {"304", "charity/104", "Back-to-School Book Drive", 3, "09:00", "Nyamagana, Mwanza",
     "Rock City Mall, main entrance", 80,
     "Bring exercise books, pens and storybooks for pupils in Mwanza's primary schools.", "",
     "Joseph Kisusi|255788104104|info@elimubora.or.tz|", true},
    {"305", "charity/105", "Upendo Sports Day", 21, "09:30", "Moshi", "Memorial Stadium", 60,
     "Races, football and netball with the children of Upendo.", "", "", true},
    {"306", "charity/106", "Uluguru Tree Planting Weekend", 12, "07:00", "Morogoro",
     "Kinole village, Uluguru", 120,
     "Plant 5,000 indigenous trees with farmers and schools. Transport from Morogoro town.",
     "Two days in the Uluguru mountains planting indigenous seedlings from our community "
     "nurseries with the farmers and pupils of Kinole. We leave Morogoro town at 7:00 on "
     "Saturday by bus and return on Sunday afternoon; meals and a place to sleep are "
     "arranged. Bring good shoes, a water bottle and a rain jacket.",
     "Halima Said|255713106106|hello@kijani.or.tz|https://kijani.or.tz", true},
    {"307", "charity/107", "Safe Motherhood Walk", 30, "07:30", "Mbeya", "Sokoine Stadium", 300,
     "A 5 km walk to raise money for delivery kits and midwife training.", "", "", true},
    {"308", "charity/108", "Women Leaders Forum", 18, "09:00", "Ubungo, Dar es Salaam",
     "Blue Pearl Hotel", 200,
     "A day of talks and workshops for women on village and ward councils.", "",
     "Rehema Kassim|255715108108|sauti@sautiyawanawake.or.tz|", true},
    {"309", "charity/109", "Scholarship Award Ceremony", 40, "15:00", "Stone Town, Zanzibar",
     "Old Fort amphitheatre", 0, "Meet this year's Nyota scholars and their families.", "", "",
     false},
    {"310", "charity/110", "Coral Garden Restoration Dive", 7, "08:00", "Nungwi, Zanzibar",
     "Bahari Yetu dive centre", 20,
     "Certified divers help replant coral fragments on the Nungwi reef.", "",
     "Salim Omar|255773110110|info@bahariyetu.org|https://bahariyetu.org", false},
    {"311", "charity/111", "Chai na Wazee", 2, "16:00", "Tanga", "Chumbageni Social Hall", 40,
     "Afternoon tea, stories and health checks with the elders we visit.", "", "", true},
    {"312", "charity/112", "Eye Screening Day", 25, "", "Moshi", "", 0,
     "Free eye tests; cataract patients are booked for surgery the same day.", "", "", true},
    {"313", "charity/113", "Wheelchair Basketball Exhibition", 33, "14:00", "Arusha",
     "Sheikh Amri Abeid Stadium", 250,
     "Watch Arusha's wheelchair basketball team play the Kenyan champions.", "", "", true},
    {"314", "charity/116", "Faraja Charity Dinner", 45, "19:00", "Dar es Salaam",
     "Serena Hotel ballroom", 0, "Dinner and auction for the Faraja hostel. Tables by invitation.",
     "", "Anna Lyimo|255713116116|care@faraja.or.tz|https://faraja.or.tz", false},
    {"315", "charity/117", "Youth Skills Fair", 11, "10:00", "Igoma, Mwanza", "Igoma market", 100,
     "Apprentices show their welding, mechanics and tailoring work.", "", "", true},
    {"316", "charity/129", "Lake Shore Clean-up", 16, "07:00", "Musoma", "Mukendo beach", 150,
     "Clearing plastic from the shore of Lake Victoria.", "", "", true},
    {"317", "group/214", "Moshi 10 km Charity Run", 35, "06:30", "Moshi", "Moshi Club", 500,
     "Run or walk 10 km for the children's ward of the regional hospital.",
     "Our yearly 10 km charity run starts at Moshi Club and loops through the coffee farms of "
     "Shirimatunda. Walkers are welcome. The entry pledge of TZS 20,000 includes a shirt, "
     "water on the route and breakfast at the finish, and every shilling goes to the "
     "children's ward of the regional hospital.",
     "Peter Swai|255754214214|run@moshirunners.org|https://moshirunners.org", true},
    {"318", "group/206", "Mazungumzo ya Afya ya Mama", 4, "10:00", "Buhongwa, Mwanza", "", 30,
     "Mazungumzo kuhusu lishe na unyonyeshaji kwa akina mama wajawazito.", "", "", true},
    {"319", "charity/121", "Storybook Reading Morning", 8, "09:00", "Makole, Dodoma",
     "Makole Primary School", 0, "Volunteers read Swahili storybooks with Standard 2 pupils.", "",
     "", true},
    {"320", "charity/125", "Binti Shujaa Mentors' Day", 27, "", "Mbeya", "", 50,
     "Training day for new mentors of schoolgirls.", "", "", true},

    {"351", "charity/103", "Siku ya Maji", -10, "10:00", "Dodoma", "Nyerere Square", 0,
     "Tulisherehekea Siku ya Maji na wanafunzi wa shule za Dodoma.", "", "", false},
    {"352", "charity/121", "Reading Marathon", -20, "08:00", "Dodoma", "Dodoma Library", 100,
     "Pupils read 1,000 books in one day.", "", "", false},
    {"353", "charity/116", "Cancer Awareness Walk", -15, "07:00", "Dar es Salaam",
     "Mnazi Mmoja grounds", 1000, "A walk to raise awareness of early cancer screening.", "",
     "Anna Lyimo|255713116116|care@faraja.or.tz|", false},
    {"354", "charity/110", "Mangrove Planting, Kisakasaka", -40, "07:30", "Zanzibar", "", 80,
     "Planting mangrove seedlings with the women's group of Kisakasaka.", "", "", false},
    {"355", "charity/101", "Tumaini Fundraising Gala", -60, "19:00", "Dar es Salaam",
     "Hyatt Regency, Kilimanjaro Hall", 250, "An evening of music and giving for Tumaini.", "", "",
     false},
    {"356", "charity/122", "Albinism Awareness Day", -45, "09:00", "Bukoba", "Kaitaba Stadium", 0,
     "Talks, skin checks and sunscreen for everyone who came.", "", "", false},
    {"357", "group/211", "Upandaji Miti Iyunga", -8, "08:00", "Mbeya", "Iyunga", 60,
     "Tulipanda miti 800 kwenye mteremko wa Iyunga.", "", "", false},
    {"358", "group/204", "Tailoring Graduation", -25, "14:00", "Moshi", "Pasua workshop", 0,
     "Twelve young mothers received their tailoring certificates.", "", "", false},
    {"359", "group/209", "Heritage Doors Walk", -12, "16:00", "Stone Town, Zanzibar",
     "Old Dispensary", 40, "A guided walk past the carved doors our members restored.", "",
     "Khamis Ali|255777209209|friends@stonetownheritage.org|https://stonetownheritage.org", false},
    {"360", "charity/123", "Elders' Health Screening", -33, "", "Moshi", "", 0,
     "Blood pressure and eye checks for 200 elders.", "", "", false},
};

// Turns one seed row into an Event, leaving participants for buildSeedData to fill in.
Event fromSeed(const EventSeed& s, QDate firstDay) {
    Event e;
    e.id = QString::fromUtf8(s.id);
    // The key splits at '/': "charity/101" gives type "charity" and id "101"; a key without '/'
    // would leave the id empty, because value() returns an empty string.
    const QStringList org = QString::fromUtf8(s.orgKey).split(QLatin1Char('/'));
    e.orgType = org.value(0);
    e.orgId = org.value(1);
    e.name = QString::fromUtf8(s.name);
    // Negative offsets move the date back, e.g. -60 is sixty days before the first day.
    e.date = firstDay.addDays(s.dayOffset);
    e.time = QString::fromUtf8(s.time);
    e.location = QString::fromUtf8(s.location);
    e.address = QString::fromUtf8(s.address);
    // A goal of 0 or less leaves the optional empty, which makes buildSeedData draw a plain
    // participant count instead of a share of a goal.
    if (s.goal > 0)
        e.goal = s.goal;
    e.description = QString::fromUtf8(s.description);
    e.fullDescription = QString::fromUtf8(s.fullDescription);
    const QString organizer = QString::fromUtf8(s.organizer);
    // An empty organizer spec leaves no organizer; otherwise the four parts fill name, phone,
    // email and website, and missing or empty parts become empty strings, as in the entries ending
    // in "|".
    if (!organizer.isEmpty()) {
        const QStringList parts = organizer.split(QLatin1Char('|'));
        e.organizer = Organizer{parts.value(0), parts.value(1), parts.value(2), parts.value(3)};
    }
    // Copied as written; buildSeedData later closes registration for any event dated before the
    // first day.
    e.registrationOpen = s.registrationOpen;
    return e;
}

// The Saturday on or after `day`.
QDate saturdayFrom(QDate day) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, and Saturday is 6, so the offset is 0 on a
    // Saturday, 6 on a Sunday and 5 on a Monday. The +7 keeps the left side of % non-negative: on
    // a Sunday 6 - 7 alone would give -1.
    return day.addDays((6 - day.dayOfWeek() + 7) % 7);
}

} // namespace

// One-off events come first, in table order, followed by seven clean-ups and four blood drives;
// each call builds the list afresh from firstDay.
QList<Event> seedEvents(QDate firstDay) {
    QList<Event> out;
    for (const EventSeed& s : oneOffEvents)
        out.append(fromSeed(s, firstDay));

    // Coco Beach clean-ups every four weeks: two behind us, five ahead.
    const QDate nextCleanUp = saturdayFrom(firstDay.addDays(1));
    // nextCleanUp is searched from the day after firstDay, so when firstDay is itself a Saturday
    // the i = 0 clean-up falls a week later. Negative i gives the past clean-ups, and i from 0 to
    // 4 the coming ones.
    for (int i = -2; i <= 4; ++i) {
        Event e;
        // Ids 400 to 406, counting up from i = -2.
        e.id = QString::number(400 + i + 2);
        e.orgType = QStringLiteral("group");
        e.orgId = QStringLiteral("205");
        e.name = QStringLiteral("Coco Beach Clean-up");
        // The clean-ups are 28 days apart, so each falls on a Saturday; i = -2 lands 56 days
        // before nextCleanUp.
        e.date = nextCleanUp.addDays(28 * i);
        e.time = QStringLiteral("07:00");
        e.location = QStringLiteral("Msasani, Dar es Salaam");
        e.address = QStringLiteral("Coco Beach, near the Msasani bridge");
        e.goal = 120;
        e.description =
            QStringLiteral("Gloves, bags and water are provided. Wear a hat and closed shoes.");
        e.organizer = Organizer{QStringLiteral("Zuberi Mfinanga"), QStringLiteral("255715205205"),
                                QStringLiteral("usafi.cocobeach@gmail.com"), QString()};
        // Only clean-ups from nextCleanUp onwards take registrations.
        e.registrationOpen = i >= 0;
        // The C++ remainder keeps the sign, so -1 % 2 is -1: i = -2, 0, 2 and 4 get a cover, and
        // -1, 1 and 3 do not.
        e.hasCover = i % 2 == 0;
        out.append(e);
    }

    // Blood donation drives every six weeks.
    for (int i = -1; i <= 2; ++i) {
        Event e;
        // Ids 420 to 423, counting up from i = -1.
        e.id = QString::number(420 + i + 1);
        e.orgType = QStringLiteral("group");
        e.orgId = QStringLiteral("210");
        e.name = QStringLiteral("Changia Damu, Okoa Maisha");
        // The offsets from firstDay are -36, 6, 48 and 90 days; unlike the clean-ups, these dates
        // are not tied to a weekday.
        e.date = firstDay.addDays(6 + 42 * i);
        e.time = QStringLiteral("09:00 - 15:00");
        e.location = QStringLiteral("Dodoma");
        e.address = QStringLiteral("Dodoma Regional Hospital");
        e.goal = 80;
        e.description = QStringLiteral(
            "Give blood at the regional hospital. Eat breakfast first and bring an ID.");
        // Only the i = -1 drive lies in the past, and it is closed.
        e.registrationOpen = i >= 0;
        e.hasCover = false;
        out.append(e);
    }
    return out;
}
