// Turns the seed tables into the service's records and fills in the figures.
#include "seed_data.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

namespace {

// Every seed field passes through here; the seed tables are UTF-8 C literals, so non-ASCII text in
// names and descriptions survives the conversion.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Entries are split on ';' with empty parts skipped, so an empty spec gives an empty list and a
// trailing ';' adds nothing. Each entry is split on '|' and read with value(), which returns an
// empty string for a missing index, so "Instagram|@x" yields an account with an empty third field
// instead of failing.
QList<SocialAccount> parseSocial(const QString& spec) {
    QList<SocialAccount> out;
    for (const QString& entry : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        out.append({parts.value(0), parts.value(1), parts.value(2)});
    }
    return out;
}

// An empty spec means no meeting; otherwise the three '|' parts fill day, time and place in order,
// and missing parts are left empty.
std::optional<Meeting> parseMeeting(const QString& spec) {
    if (spec.isEmpty())
        return std::nullopt;
    const QStringList parts = spec.split(QLatin1Char('|'));
    return Meeting{parts.value(0), parts.value(1), parts.value(2)};
}

// Each character is a separate draw of 0–9, so leading zeros are kept and the result is exactly
// `count` characters long; every call advances the shared generator.
QString digits(QRandomGenerator& rng, int count) {
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + rng.bounded(10));
    return out;
}

// Receiving accounts as Tanzanian organisations publish them: Lipa Namba and till numbers, a
// phone number, and accounts at the big banks.
void addAccounts(Org& org, const QString& kinds, QRandomGenerator& rng, int index) {
    const QString holder = org.name.toUpper();
    // Tested with contains(), so both "M" and "MB" produce mobile accounts, whatever the order of
    // the letters.
    if (kinds.contains(QLatin1Char('M'))) {
        static const char* providers[] = {"M-Pesa", "Mixx by Yas", "Airtel Money", "HaloPesa"};
        // Even indexes get one mobile account, odd ones two.
        const int count = 1 + index % 2;
        for (int i = 0; i < count; ++i) {
            // The provider rotates with the organisation's index: index 3 gives provider 3 and
            // then provider 0, because (3 + 1) % 4 is 0.
            const int p = (index + i) % 4;
            MobileAccount a;
            a.provider = text(providers[p]);
            // The fourth provider gets no kind and a ten-digit number starting 0621; the third
            // gets a "Till" of 8 plus five digits, and the first two a "Lipa Namba" of 5 plus six
            // digits.
            if (p == 3) {
                a.kind = QString();
                a.number = QStringLiteral("0621") + digits(rng, 6);
            } else {
                a.kind = p == 2 ? QStringLiteral("Till") : QStringLiteral("Lipa Namba");
                a.number = p == 2 ? QStringLiteral("8") + digits(rng, 5)
                                  : QStringLiteral("5") + digits(rng, 6);
            }
            // Every fifth slot, counted by index + i, leaves the account name empty: index 4 with
            // i 0, or index 3 with i 1.
            a.accountName = (index + i) % 5 == 4 ? QString() : holder;
            org.mobileAccounts.append(a);
        }
    }
    if (kinds.contains(QLatin1Char('B'))) {
        static const char* banks[] = {"CRDB Bank", "NMB Bank",   "NBC Bank", "Equity Bank Tanzania",
                                      "Exim Bank", "Azania Bank"};
        // Two bank accounts when the index is a multiple of 3, otherwise one; index 0 gives banks
        // 0 and 1.
        const int count = 1 + (index % 3 == 0 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            // Because the index is doubled, consecutive organisations step two banks along: index
            // 1 starts at bank 2, index 2 at bank 4, index 3 back at bank 0.
            const int b = (index * 2 + i) % 6;
            BankAccount a;
            a.bankName = text(banks[b]);
            // Number lengths by bank: 13 characters for bank 0, 11 for bank 1 and 12 for the rest.
            a.accountNumber = b == 0   ? QStringLiteral("015") + digits(rng, 10)
                              : b == 1 ? QStringLiteral("22") + digits(rng, 9)
                                       : QStringLiteral("0") + digits(rng, 11);
            // Here every seventh slot, where (index + i) % 7 is 6, has no account name, e.g. index
            // 6 with i 0.
            a.accountName = (index + i) % 7 == 6 ? QString() : holder;
            org.bankAccounts.append(a);
        }
    }
}

// Copies the seed's text fields and parses its social and meeting specs; the type comes from the
// caller because OrgSeed has none. Accounts and figures are left for addAccounts and fillFigures.
Org orgFromSeed(const OrgSeed& s, const QString& type) {
    Org o;
    o.type = type;
    o.id = text(s.id);
    o.name = text(s.name);
    o.categoryKey = text(s.category);
    o.place = text(s.place);
    o.location = text(s.location);
    o.founded = text(s.founded);
    o.description = text(s.description);
    o.fullDescription = text(s.fullDescription);
    o.phone = text(s.phone);
    o.email = text(s.email);
    o.website = text(s.website);
    o.social = parseSocial(text(s.social));
    o.meeting = parseMeeting(text(s.meeting));
    o.mobileMoney = s.mobileMoney;
    return o;
}

void fillFigures(Org& o, QRandomGenerator& rng) {
    const bool group = o.type == QLatin1String("group");
    // bounded(n) draws from 0 to n - 1, so groups get 12–151 members and 5–124 donations, everyone
    // else 40–2439 members and 30–1829 donations.
    o.members = group ? 12 + rng.bounded(140) : 40 + rng.bounded(2400);
    o.donations = group ? 5 + rng.bounded(120) : 30 + rng.bounded(1800);
    const qint64 average = 8000 + rng.bounded(30000);
    // Dividing before multiplying rounds down to a multiple of 500: 10 donations at an average of
    // 12345 give 123450, and 123450 / 500 * 500 is 123000.
    o.raised = (o.donations * average) / 500 * 500;
}

} // namespace

// Each category is a key, which OrgSeed.category must match, and a pair of names, Swahili first
// and English second.
QList<Category> seedCategories() {
    return {
        {QStringLiteral("health"), {QStringLiteral("Afya"), QStringLiteral("Health")}},
        {QStringLiteral("education"), {QStringLiteral("Elimu"), QStringLiteral("Education")}},
        {QStringLiteral("water"),
         {QStringLiteral("Maji na usafi"), QStringLiteral("Water and sanitation")}},
        {QStringLiteral("children"),
         {QStringLiteral("Watoto na yatima"), QStringLiteral("Orphans and children")}},
        {QStringLiteral("environment"),
         {QStringLiteral("Mazingira"), QStringLiteral("Environment")}},
        {QStringLiteral("women_youth"),
         {QStringLiteral("Wanawake na vijana"), QStringLiteral("Women and youth")}},
        {QStringLiteral("elderly"), {QStringLiteral("Wazee"), QStringLiteral("Older people")}},
        {QStringLiteral("disability"),
         {QStringLiteral("Watu wenye ulemavu"), QStringLiteral("Disability")}},
        {QStringLiteral("community"),
         {QStringLiteral("Maendeleo ya jamii"), QStringLiteral("Community development")}},
        {QStringLiteral("savings"),
         {QStringLiteral("Akiba na ujasiriamali"), QStringLiteral("Savings and enterprise")}},
    };
}

SeedData buildSeedData(const QDateTime& start, quint32 dataSeed) {
    // One generator serves every draw below in a fixed order, so the same seed gives the same
    // figures, while adding, removing or reordering a seed or a draw shifts every value drawn
    // after it.
    QRandomGenerator rng(dataSeed);
    SeedData data;
    data.categories = seedCategories();

    // The index runs across the charities and then the groups, so a group's account pattern
    // depends on how many charities come before it.
    int index = 0;
    const auto add = [&](const QList<OrgSeed>& seeds, const QString& type) {
        for (const OrgSeed& s : seeds) {
            Org o = orgFromSeed(s, type);
            // Accounts draw their digits before the figures are drawn; swapping these two calls
            // would change every generated value.
            addAccounts(o, text(s.accounts), rng, index++);
            fillFigures(o, rng);
            data.orgs.append(o);
        }
    };
    add(charitySeeds(), QStringLiteral("charity"));
    add(groupSeeds(), QStringLiteral("group"));

    static const QSet<QString> featured = {
        "charity/101", "charity/102", "charity/104", "charity/106", "charity/112", "charity/116",
        "charity/125", "group/201",   "group/204",   "group/205",   "group/209",   "group/214"};
    static const QSet<QString> noLogo = {"charity/114", "charity/130", "group/212", "group/215"};
    static const QSet<QString> noCover = {"charity/119", "charity/126", "charity/130",
                                          "group/207",   "group/212",   "group/215"};
    // These overrides run after the random figures and replace them; group/216's draws are still
    // consumed before its figures are reset.
    for (Org& o : data.orgs) {
        const QString key = o.key();
        o.featured = featured.contains(key);
        o.hasLogo = !noLogo.contains(key);
        o.hasCover = !noCover.contains(key);
        // An else-if chain, so each key receives at most one of these overrides.
        if (key == QLatin1String("charity/101")) {
            o.waitingReceipts = 3;
            o.walletBalance = 1245000;
        } else if (key == QLatin1String("charity/112")) {
            o.minAmount = 2000;
        } else if (key == QLatin1String("charity/127")) {
            o.testMode = true; // the project is still trying out its payment set-up
        } else if (key == QLatin1String("group/201") || key == QLatin1String("group/205")) {
            o.minAmount = 500;
        } else if (key == QLatin1String("group/216")) {
            o.status = QStringLiteral("pending");
            o.members = 9;
            o.raised = 0;
            o.donations = 0;
        }
    }

    data.events = seedEvents(start.date());
    for (Event& e : data.events) {
        // Strictly before the first day, so an event on the first day counts as upcoming.
        const bool past = e.date < start.date();
        if (e.id == QLatin1String("310")) {
            // Event 310 has a goal of 20 in the table, so its participants equal its goal.
            e.participants = *e.goal; // the dive is fully booked
        } else if (e.goal) {
            const int g = *e.goal;
            // Past events get 70–129% of the goal, so they can pass it, and upcoming ones 15–84%.
            // A goal of 150 with a past draw of 10 gives 150 * 80 / 100 = 120.
            e.participants =
                past ? g * (70 + rng.bounded(60)) / 100 : g * (15 + rng.bounded(70)) / 100;
        } else {
            // Events without a goal get 5–304 participants.
            e.participants = 5 + rng.bounded(300);
        }
        // Closes registration for every past event, whatever its seed flag said.
        if (past)
            e.registrationOpen = false;
    }

    // The people are added last and take no draws from the generator.
    addSeedPeople(data, start);
    return data;
}
