// The ready demo accounts and their history: memberships, registrations, donations and
// notifications.
#include "seed_data.h"

namespace {

// Shifts start's date by `days` but replaces its time with hour:15, so at(start, -40, 10) is forty
// days earlier at 10:15; negative days put the history before the first day.
QDateTime at(const QDateTime& start, int days, int hour) {
    QDateTime t = start.addDays(days);
    t.setTime(QTime(hour, 15));
    return t;
}

// Builds the Donation by aggregate initialisation, so the argument order here must follow the
// order of Donation's members: id, user, org key, amount, time, status, method, reference.
Donation donation(const QString& id, const QString& user, const QString& org, qint64 amount,
                  const QDateTime& when, const QString& status, const QString& method,
                  const QString& reference) {
    return Donation{id, user, org, amount, when, status, method, reference};
}

} // namespace

// Creates three users, six donations and eight notifications, tied by id to the organisation and
// event seeds. The users and donations are assigned, replacing whatever those lists held, while
// the notifications are appended.
void addSeedPeople(SeedData& data, const QDateTime& start) {
    User amina;
    amina.id = QStringLiteral("u1");
    amina.name = QStringLiteral("Amina Juma");
    amina.role = QStringLiteral("member");
    amina.phone = QStringLiteral("255712345678");
    amina.email = QStringLiteral("amina.juma@example.co.tz");
    amina.location = QStringLiteral("Sinza, Dar es Salaam");
    amina.password = QStringLiteral("demo1234");
    // Pairs of organisation key and role, with keys in the same "type/id" form that buildSeedData
    // matches.
    amina.memberships = {{QStringLiteral("charity/101"), QStringLiteral("member")},
                         {QStringLiteral("charity/116"), QStringLiteral("member")},
                         {QStringLiteral("group/205"), QStringLiteral("member")}};
    // Event ids from seedEvents: 353 is a past walk and 304 an upcoming book drive.
    amina.eventIds = {QStringLiteral("353"), QStringLiteral("304")};

    User baraka;
    baraka.id = QStringLiteral("u2");
    baraka.name = QStringLiteral("Baraka Mushi");
    baraka.role = QStringLiteral("charity_admin");
    baraka.phone = QStringLiteral("255754111222");
    baraka.email = QStringLiteral("baraka.mushi@example.co.tz");
    baraka.location = QStringLiteral("Kinondoni, Dar es Salaam");
    baraka.password = QStringLiteral("demo1234");
    baraka.orgType = QStringLiteral("charity");
    // Makes u2 the administrator of charity/101, matching the "admin" membership below and the
    // three waiting receipts buildSeedData gives that charity, which notification n6 mentions.
    baraka.orgId = QStringLiteral("101");
    baraka.hasPhoto = true;
    baraka.memberships = {{QStringLiteral("charity/101"), QStringLiteral("admin")},
                          {QStringLiteral("group/214"), QStringLiteral("member")}};
    baraka.eventIds = {QStringLiteral("301")};

    User neema;
    neema.id = QStringLiteral("u3");
    neema.name = QStringLiteral("Neema Mollel");
    neema.role = QStringLiteral("group_admin");
    neema.phone = QStringLiteral("255688333444");
    neema.email = QStringLiteral("neema.mollel@example.co.tz");
    neema.password = QStringLiteral("demo1234");
    neema.orgType = QStringLiteral("group");
    // u3 runs group/216, which buildSeedData marks pending; notification n8 tells of that review.
    neema.orgId = QStringLiteral("216");
    neema.memberships = {{QStringLiteral("group/216"), QStringLiteral("admin")}};

    data.users = {amina, baraka, neema};

    // Amounts are whole shillings, as the notification texts show: d4's 100000 appears as "TZS
    // 100,000". Only the completed mobile-money donations carry a reference, and the statuses
    // cover completed, verified, pending and rejected.
    data.donations = {
        donation("d1", "u1", "charity/101", 25000, at(start, -40, 10), "completed", "mobile_money",
                 "ZWPQ7HT2M4K"),
        donation("d2", "u1", "charity/105", 50000, at(start, -22, 12), "verified", "cash", ""),
        donation("d3", "u1", "charity/116", 10000, at(start, -9, 18), "completed", "mobile_money",
                 "ZWPB3XN8R6D"),
        donation("d4", "u1", "charity/103", 100000, at(start, -2, 9), "pending", "bank_transfer",
                 ""),
        donation("d5", "u1", "group/205", 15000, at(start, -30, 16), "rejected", "bank_transfer",
                 ""),
        donation("d6", "u2", "group/214", 20000, at(start, -12, 7), "completed", "mobile_money",
                 "ZWPM5CV9W2H"),
    };

    // Title and message are Bilingual pairs, Swahili first and English second; the link is a route
    // such as "events/304", an outside address, or empty for none.
    const auto note = [&](const char* id, const char* user, Bilingual title, Bilingual message,
                          QDateTime when, bool read, const char* link) {
        data.notifications.append(Notification{QString::fromUtf8(id), QString::fromUtf8(user),
                                               title, message, when, read,
                                               QString::fromUtf8(link)});
    };
    // addSecs keeps start's time of day, unlike at(), so this notification is exactly two hours
    // before the start.
    note("n1", "u1", {"Tukio linakaribia", "Event coming up"},
         {"Back-to-School Book Drive ni baada ya siku 3. Usisahau madaftari!",
          "Back-to-School Book Drive is in 3 days. Don't forget the exercise books!"},
         start.addSecs(-2 * 3600), false, "events/304");
    note("n2", "u1", {"Risiti imepokelewa", "Receipt received"},
         {"Maji Safi Initiative inakagua risiti yako ya benki ya TZS 100,000.",
          "Maji Safi Initiative is checking your bank receipt of TZS 100,000."},
         at(start, -2, 11), false, "");
    note("n3", "u1", {"Asante kwa mchango wako", "Thank you for your donation"},
         {"Mchango wako wa TZS 10,000 kwa Faraja Cancer Support umepokelewa.",
          "Your donation of TZS 10,000 to Faraja Cancer Support was received."},
         at(start, -9, 18), true, "charity/116/donate");
    note("n4", "u1", {"Habari kutoka Faraja", "News from Faraja"},
         {"Hosteli ya Faraja sasa ina vitanda 40. Asante kwa kutuunga mkono.",
          "The Faraja hostel now has 40 beds. Thank you for your support."},
         at(start, -15, 9), true, "https://faraja.or.tz");
    note("n5", "u1", {"Karibu Zawadio", "Welcome to Zawadio"},
         {"Sasa unaweza kuchangia mashirika kwa simu yako.",
          "You can now give to organisations with your phone."},
         at(start, -60, 8), true, "faq");
    note("n6", "u2", {"Risiti 3 zinasubiri", "3 receipts waiting"},
         {"Wafadhili watatu wametuma risiti za malipo ya benki kwa Tumaini Children's Home.",
          "Three donors sent bank payment receipts to Tumaini Children's Home."},
         start.addSecs(-5 * 3600), false, "charity/dashboard");
    note("n7", "u2", {"Mwanachama mpya", "New member"},
         {"Amina Juma amejiunga na Tumaini Children's Home.",
          "Amina Juma joined Tumaini Children's Home."},
         at(start, -41, 14), true, "");
    note("n8", "u3", {"Usajili unakaguliwa", "Registration under review"},
         {"Ushirika wa Vijana Iringa unakaguliwa. Tutakujulisha ukikamilika.",
          "Ushirika wa Vijana Iringa is being reviewed. We will tell you when it is done."},
         at(start, -1, 10), false, "group/dashboard");
}
