/*
 * Checks the typed records built from service answers: summaries and pages of organisations and
 * events, donations, users and notifications. Each table row first passes its answer through
 * records::limitTexts, then through the record type's static read, and reads one member back by
 * name through the Qt meta-object. Rows cover a full record, members that are absent, null or of
 * another type, and members over the text limits. A change to a reader or a limit therefore fails
 * a row that names the member. Two slots instead read the lists, the meeting and the organiser
 * straight from the record's fields.
 */
#include "records/donation.h"
#include "records/event.h"
#include "records/event_summary.h"
#include "records/notification.h"
#include "records/org.h"
#include "records/org_summary.h"
#include "records/text_limits.h"
#include "records/user.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QTest>

using namespace zawadio;

namespace {

// A record with one member, as the service could send it.
QJsonObject with(const char* member, const QJsonValue& value) {
    // The other members stay absent, so each row shows the effect of one member on its own.
    return {{QLatin1String(member), value}};
}

// One unit over the line limit, the shortest text that limitTexts cuts. Its cut form comes from
// records::cutText itself, so these rows follow any change to how a cut ends.
const QString longText(records::longestText + 1, u'n');
const QString cutLongText = records::cutText(longText, records::longestText);
// The prefix alone already takes it past longestAddress, so limitTexts drops any member holding
// it.
const QString longAddress =
    QStringLiteral("https://zawadio.example/") + QString(records::longestAddress, u'a');

// Records with every member given.
const QJsonObject fullOrg{{"id", "7"},
                          {"type", "group"},
                          {"name", "Vijana"},
                          {"logo", "https://zawadio.example/l.png"},
                          {"cover", "https://zawadio.example/c.png"},
                          {"category", "Afya"},
                          {"place", "Moshi"},
                          {"members", 35742}};
// The full description carries surrounding spaces and a newline, so the trimming of `about` shows.
// "raised" has a fraction, so a real that is kept whole can be told apart from one truncated to an
// integer.
const QJsonObject fullOrgPage{{"id", "7"},
                              {"type", "charity"},
                              {"name", "Tumaini"},
                              {"place", "Dodoma"},
                              {"membership", "admin"},
                              {"raised", 1250000.5},
                              {"donations", 48},
                              {"description", "Short"},
                              {"full_description", "  Long about text \n"},
                              {"meeting", QJsonObject{{"day", "Jumamosi"}, {"time", "10:00"}}},
                              {"donate_url", "https://zawadio.example/charity/7/donate"}};
// The organiser is a nested object of type, id and name; the summary's hasOrg and orgName come
// from it.
const QJsonObject fullEvent{
    {"id", "e1"},
    {"name", "Harambee"},
    {"date", "2026-03-14"},
    {"location", "Arusha"},
    {"org", QJsonObject{{"type", "charity"}, {"id", "7"}, {"name", "Tumaini"}}}};
// Holds both descriptions, so the full one's precedence shows, and an organiser object, so
// hasOrganiser is set.
const QJsonObject fullEventPage{
    {"id", "e1"},
    {"name", "Harambee"},
    {"cover", "https://zawadio.example/e.png"},
    {"time", "18:00"},
    {"address", "Lumumba St"},
    {"org", QJsonObject{{"type", "charity"}, {"id", "7"}, {"name", "Tumaini"}}},
    {"participants", 60},
    {"goal", 50},
    {"registered", true},
    {"can_register", true},
    {"description", "Short"},
    {"full_description", " Long about text "},
    {"organizer", QJsonObject{{"name", "Asha"}, {"phone", "255712"}}},
    {"share_url", "https://zawadio.example/e/e1"}};
// The amount is a whole JSON number; the amount rows below expect it back as the real 25000.0.
const QJsonObject fullDonation{
    {"amount", 25000},
    {"date", "2026-01-05"},
    {"status", "completed"},
    {"method", "cash"},
    {"org", QJsonObject{{"type", "group"}, {"id", "12"}, {"name", "Vijana"}}}};
// The phone is given as text; user_data shows that the same digits as a number read as nothing.
const QJsonObject fullUser{
    {"name", "Amina Juma"}, {"email", "amina@zawadio.example"},         {"phone", "255712345678"},
    {"location", "Moshi"},  {"photo", "https://zawadio.example/u.png"}, {"role", "group_admin"}};
// "read" is the JSON value true, the only form the isRead rows accept as read.
const QJsonObject fullNotification{{"title", "Asante"},
                                   {"message", "Mchango umepokelewa"},
                                   {"date", "2026-02-01"},
                                   {"read", true},
                                   {"link", "https://zawadio.example/n/1"}};

// A member of a typed record, read through its property as the views read it.
template <typename Record> QVariant property(const Record& record, const char* name) {
    // Record must carry a staticMetaObject, as a Q_GADGET does. indexOfProperty returns −1 for an
    // unknown name, and the invalid QVariant then returned makes checkRow fail on the name itself
    // instead of comparing values.
    const QMetaObject& meta = Record::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    return index < 0 ? QVariant() : meta.property(index).readOnGadget(&record);
}

// The columns of the tables below: a service record, a member and what the typed record holds
// there once the answer went through the text limits, as every answer does.
void addColumns() {
    // Every table uses these three columns, so the one checkRow template can fetch each row by
    // name.
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QVariant>("expected");
}

template <typename Record> void checkRow() {
    QFETCH(QJsonObject, record);
    QFETCH(QByteArray, member);
    QFETCH(QVariant, expected);
    // limitTexts runs before read, so the limit rows expect cut text and dropped addresses, and a
    // dropped address reaches read as an absent member.
    const Record read = Record::read(records::limitTexts(record));
    const QVariant value = property(read, member.constData());
    // The failure message is the member name, so a misspelt or renamed property fails here rather
    // than as a value mismatch.
    QVERIFY2(value.isValid(), member.constData());
    QCOMPARE(value, expected);
}

} // namespace

class TestTypedRecords : public QObject {
    Q_OBJECT
private slots:
    void orgSummary_data() {
        addColumns();
        QTest::newRow("id") << fullOrg << QByteArray("id") << QVariant("7");
        QTest::newRow("type") << fullOrg << QByteArray("type") << QVariant("group");
        // isGroup is derived from type: "group" gives true, while an absent type or any other word
        // gives false, even "Group" with a capital.
        QTest::newRow("a group") << fullOrg << QByteArray("isGroup") << QVariant(true);
        QTest::newRow("name") << fullOrg << QByteArray("name") << QVariant("Vijana");
        QTest::newRow("logo") << fullOrg << QByteArray("logo")
                              << QVariant("https://zawadio.example/l.png");
        QTest::newRow("cover") << fullOrg << QByteArray("cover")
                               << QVariant("https://zawadio.example/c.png");
        QTest::newRow("category") << fullOrg << QByteArray("category") << QVariant("Afya");
        QTest::newRow("category given") << fullOrg << QByteArray("hasCategory") << QVariant(true);
        QTest::newRow("place") << fullOrg << QByteArray("place") << QVariant("Moshi");
        // The number 35742 comes back as the text "35742", so the views get one text form whether
        // the service sends a count as a number or as text.
        QTest::newRow("members as a number")
            << fullOrg << QByteArray("members") << QVariant("35742");

        // Absent, null or of another type: the fallback.
        QTest::newRow("id absent") << QJsonObject() << QByteArray("id") << QVariant("");
        // Only a text id is kept: the number 7 gives an empty id, not "7".
        QTest::newRow("id a number") << with("id", 7) << QByteArray("id") << QVariant("");
        QTest::newRow("type absent: a charity")
            << QJsonObject() << QByteArray("isGroup") << QVariant(false);
        QTest::newRow("type another word: a charity")
            << with("type", "Group") << QByteArray("isGroup") << QVariant(false);
        QTest::newRow("name absent") << QJsonObject() << QByteArray("name") << QVariant("");
        QTest::newRow("name null")
            << with("name", QJsonValue::Null) << QByteArray("name") << QVariant("");
        QTest::newRow("name a number") << with("name", 12) << QByteArray("name") << QVariant("");
        QTest::newRow("logo an object")
            << with("logo", QJsonObject()) << QByteArray("logo") << QVariant("");
        QTest::newRow("cover absent") << QJsonObject() << QByteArray("cover") << QVariant("");
        QTest::newRow("place a list")
            << with("place", QJsonArray{"Moshi"}) << QByteArray("place") << QVariant("");
        QTest::newRow("category absent")
            << QJsonObject() << QByteArray("hasCategory") << QVariant(false);
        QTest::newRow("category null")
            << with("category", QJsonValue::Null) << QByteArray("hasCategory") << QVariant(false);
        // category shows a number's digits, but an object shows nothing and still counts as given
        // for hasCategory. Only absent or null leave hasCategory false.
        QTest::newRow("category a number shows its digits")
            << with("category", 7) << QByteArray("category") << QVariant("7");
        QTest::newRow("category an object: given, shows nothing")
            << with("category", QJsonObject()) << QByteArray("hasCategory") << QVariant(true);
        QTest::newRow("category an object shows nothing")
            << with("category", QJsonObject()) << QByteArray("category") << QVariant("");
        // Absent, null or an object give "0" rather than an empty text, so a missing count still
        // shows a number.
        QTest::newRow("members absent") << QJsonObject() << QByteArray("members") << QVariant("0");
        QTest::newRow("members null")
            << with("members", QJsonValue::Null) << QByteArray("members") << QVariant("0");
        QTest::newRow("members an object")
            << with("members", QJsonObject()) << QByteArray("members") << QVariant("0");
        // Text counts are kept as sent, "12 000+" included. Only the negative zero "-0" is
        // rewritten, to "0", as in the shownCount tests.
        QTest::newRow("members a text")
            << with("members", "12 000+") << QByteArray("members") << QVariant("12 000+");
        QTest::newRow("members the text -0")
            << with("members", "-0") << QByteArray("members") << QVariant("0");

        // Too long: a line is cut, an address dropped, an identifier kept whole.
        QTest::newRow("name too long")
            << with("name", longText) << QByteArray("name") << QVariant(cutLongText);
        QTest::newRow("place too long")
            << with("place", longText) << QByteArray("place") << QVariant(cutLongText);
        QTest::newRow("logo too long")
            << with("logo", longAddress) << QByteArray("logo") << QVariant("");
        // The id is one unit over the line limit and still comes back whole, since limitTexts
        // leaves identifiers alone.
        QTest::newRow("id too long is kept")
            << with("id", longText) << QByteArray("id") << QVariant(longText);
    }
    // Runs each orgSummary_data row through OrgSummary::read.
    void orgSummary() { checkRow<records::OrgSummary>(); }

    // The whole organisation of its page: the summary's members as the summary reads them
    // (checked above), then the page's own.
    void org_data() {
        addColumns();
        // The page reads the summary's members the same way; this row is one spot-check of that,
        // and the full set lives in orgSummary_data.
        QTest::newRow("name as the summary reads it")
            << fullOrgPage << QByteArray("name") << QVariant("Tumaini");
        QTest::newRow("place") << fullOrgPage << QByteArray("place") << QVariant("Dodoma");
        QTest::newRow("membership") << fullOrgPage << QByteArray("membership") << QVariant("admin");
        // raised is a real taken only from a JSON number: 1250000.5 keeps its fraction, while the
        // text "1000" further down gives 0.0.
        QTest::newRow("raised") << fullOrgPage << QByteArray("raised") << QVariant(1250000.5);
        QTest::newRow("donations as a number")
            << fullOrgPage << QByteArray("donations") << QVariant("48");
        // about prefers full_description and trims whitespace at both ends: "  Long about text \n"
        // gives "Long about text".
        QTest::newRow("about: the full description, trimmed")
            << fullOrgPage << QByteArray("about") << QVariant("Long about text");
        QTest::newRow("meeting given") << fullOrgPage << QByteArray("hasMeeting") << QVariant(true);
        QTest::newRow("own donation page") << fullOrgPage << QByteArray("donateUrl")
                                           << QVariant("https://zawadio.example/charity/7/donate");

        // Absent, null or of another type: the fallback.
        QTest::newRow("place a number is shown")
            << with("place", 2024) << QByteArray("place") << QVariant("2024");
        QTest::newRow("place null")
            << with("place", QJsonValue::Null) << QByteArray("place") << QVariant("");
        // membership falls back to the word "none" when absent or not text, so views can compare
        // it against a fixed word.
        QTest::newRow("membership absent: none")
            << QJsonObject() << QByteArray("membership") << QVariant("none");
        QTest::newRow("membership a number: none")
            << with("membership", 1) << QByteArray("membership") << QVariant("none");
        QTest::newRow("raised absent") << QJsonObject() << QByteArray("raised") << QVariant(0.0);
        QTest::newRow("raised a text")
            << with("raised", "1000") << QByteArray("raised") << QVariant(0.0);
        QTest::newRow("donations absent")
            << QJsonObject() << QByteArray("donations") << QVariant("0");
        QTest::newRow("donations null")
            << with("donations", QJsonValue::Null) << QByteArray("donations") << QVariant("0");
        // The text "-0.0" is a negative zero too and shows as "0", like "-0" for members.
        QTest::newRow("donations the text -0.0")
            << with("donations", "-0.0") << QByteArray("donations") << QVariant("0");
        // With no full description, about falls back to the short one, trimmed the same way.
        QTest::newRow("about: the short one without a full one")
            << with("description", " Short ") << QByteArray("about") << QVariant("Short");
        QTest::newRow("about: a null full one reads the short one")
            << QJsonObject{{"full_description", QJsonValue::Null}, {"description", "Short"}}
            << QByteArray("about") << QVariant("Short");
        // Only a null full description falls back to the short one. An empty one, or one of
        // another type in the next row, yields an empty about, which the row names say hides the
        // section.
        QTest::newRow("about: an empty full one hides the section")
            << QJsonObject{{"full_description", ""}, {"description", "Short"}}
            << QByteArray("about") << QVariant("");
        QTest::newRow("about: a full one of another type hides the section")
            << QJsonObject{{"full_description", 3}, {"description", "Short"}} << QByteArray("about")
            << QVariant("");
        QTest::newRow("meeting absent")
            << QJsonObject() << QByteArray("hasMeeting") << QVariant(false);
        // hasMeeting needs a non-empty object: an empty object and a text both give false.
        QTest::newRow("meeting empty")
            << with("meeting", QJsonObject()) << QByteArray("hasMeeting") << QVariant(false);
        QTest::newRow("meeting a text")
            << with("meeting", "Jumamosi") << QByteArray("hasMeeting") << QVariant(false);
        QTest::newRow("donation page a number")
            << with("donate_url", 7) << QByteArray("donateUrl") << QVariant("");

        // Too long: a line is cut, running text kept to its own limit, an address dropped.
        QTest::newRow("place too long")
            << with("place", longText) << QByteArray("place") << QVariant(cutLongText);
        // full_description is running text. longText is one over the line limit, so it stays whole
        // as long as longestRunningText is larger than longestText.
        QTest::newRow("about within the running limit is whole")
            << with("full_description", longText) << QByteArray("about") << QVariant(longText);
        // An address over the limit is dropped by limitTexts, so donateUrl reads as if it were
        // absent.
        QTest::newRow("donation page too long is dropped")
            << with("donate_url", longAddress) << QByteArray("donateUrl") << QVariant("");
    }
    // Runs each org_data row through Org::read.
    void org() { checkRow<records::Org>(); }

    // The page's lists and optional texts: only what is given and of the right kind is kept, in
    // the order given.
    void orgListsKeepWhatIsGiven() {
        // The numeric meeting time gives nullopt, while the too long meeting place comes back cut.
        // The numeric phone and null email give nullopt, and the absent website too. In social,
        // the text "x" is skipped and the numeric username 7 becomes "7". Events keep their two
        // objects in order and drop the 5. The mobile account's numeric provider becomes "15" and
        // its two fields not given read as empty; the null element is skipped. bank_accounts given
        // as an object, not an array, yields no accounts.
        const records::Org org = records::Org::read(records::limitTexts(QJsonObject{
            {"meeting", QJsonObject{{"day", "Jumamosi"}, {"time", 10}, {"place", longText}}},
            {"location", "Moshi"},
            {"phone", 255712},
            {"email", QJsonValue::Null},
            {"founded", "2009"},
            {"social", QJsonArray{"x", QJsonObject{{"platform", "X"},
                                                   {"username", 7},
                                                   {"url", "https://x.example/v"}}}},
            {"events", QJsonArray{QJsonObject{{"id", "e1"}}, 5, QJsonObject{{"id", "e2"}}}},
            {"mobile_accounts",
             QJsonArray{QJsonObject{{"provider", 15}, {"number", "777"}}, QJsonValue::Null}},
            {"bank_accounts", QJsonObject{{"bank_name", "NMB"}}}}));
        QCOMPARE(org.meetingDay, std::optional<QString>(QStringLiteral("Jumamosi")));
        QCOMPARE(org.meetingTime, std::nullopt);
        QCOMPARE(org.meetingPlace, std::optional<QString>(cutLongText));
        QCOMPARE(org.location, std::optional<QString>(QStringLiteral("Moshi")));
        QCOMPARE(org.phone, std::nullopt);
        QCOMPARE(org.email, std::nullopt);
        QCOMPARE(org.website, std::nullopt);
        QCOMPARE(org.founded, std::optional<QString>(QStringLiteral("2009")));
        QCOMPARE(org.social, (QList<records::SocialAccount>{{"X", "7", "https://x.example/v"}}));
        QCOMPARE(org.events.size(), 2);
        QCOMPARE(org.events.at(1).id, QStringLiteral("e2"));
        QCOMPARE(org.mobileAccounts, (QList<records::MobileAccount>{{"15", "", "777", ""}}));
        QVERIFY(org.bankAccounts.isEmpty());
    }

    void eventSummary_data() {
        addColumns();
        QTest::newRow("id") << fullEvent << QByteArray("id") << QVariant("e1");
        QTest::newRow("name") << fullEvent << QByteArray("name") << QVariant("Harambee");
        QTest::newRow("date") << fullEvent << QByteArray("date") << QVariant("2026-03-14");
        QTest::newRow("location") << fullEvent << QByteArray("location") << QVariant("Arusha");
        // hasOrg is true for any object under "org", even an empty one, and false for absent, null
        // or text.
        QTest::newRow("organiser named") << fullEvent << QByteArray("hasOrg") << QVariant(true);
        QTest::newRow("organiser's name")
            << fullEvent << QByteArray("orgName") << QVariant("Tumaini");

        QTest::newRow("id absent") << QJsonObject() << QByteArray("id") << QVariant("");
        QTest::newRow("name null")
            << with("name", QJsonValue::Null) << QByteArray("name") << QVariant("");
        QTest::newRow("date absent: no date")
            << QJsonObject() << QByteArray("date") << QVariant("");
        // A date is only taken as text; the number 20260314 gives no date rather than being
        // formatted.
        QTest::newRow("date a number: no date")
            << with("date", 20260314) << QByteArray("date") << QVariant("");
        QTest::newRow("location a flag")
            << with("location", true) << QByteArray("location") << QVariant("");
        QTest::newRow("organiser absent")
            << QJsonObject() << QByteArray("hasOrg") << QVariant(false);
        QTest::newRow("organiser null")
            << with("org", QJsonValue::Null) << QByteArray("hasOrg") << QVariant(false);
        QTest::newRow("organiser a text is no organiser")
            << with("org", "Tumaini") << QByteArray("hasOrg") << QVariant(false);
        QTest::newRow("organiser a text has no name")
            << with("org", "Tumaini") << QByteArray("orgName") << QVariant("");
        QTest::newRow("organiser without a name is named")
            << with("org", QJsonObject()) << QByteArray("hasOrg") << QVariant(true);
        // orgName reads text only: a numeric name gives "", whereas OrgSummary's category would
        // show digits.
        QTest::newRow("organiser's name a number")
            << with("org", with("name", 3)) << QByteArray("orgName") << QVariant("");

        QTest::newRow("name too long")
            << with("name", longText) << QByteArray("name") << QVariant(cutLongText);
        QTest::newRow("organiser's name too long")
            << with("org", with("name", longText)) << QByteArray("orgName")
            << QVariant(cutLongText);
        // An event id one over the line limit is kept whole, like the organisation's id.
        QTest::newRow("id too long is kept")
            << with("id", longText) << QByteArray("id") << QVariant(longText);
    }
    // Runs each eventSummary_data row through EventSummary::read.
    void eventSummary() { checkRow<records::EventSummary>(); }

    // The whole event of its page: the summary's members as the summary reads them (checked
    // above), then the page's own.
    void event_data() {
        addColumns();
        QTest::newRow("name as the summary reads it")
            << fullEventPage << QByteArray("name") << QVariant("Harambee");
        QTest::newRow("cover") << fullEventPage << QByteArray("cover")
                               << QVariant("https://zawadio.example/e.png");
        QTest::newRow("time") << fullEventPage << QByteArray("time") << QVariant("18:00");
        QTest::newRow("address") << fullEventPage << QByteArray("address")
                                 << QVariant("Lumumba St");
        QTest::newRow("organiser's type")
            << fullEventPage << QByteArray("orgType") << QVariant("charity");
        QTest::newRow("organiser's id") << fullEventPage << QByteArray("orgId") << QVariant("7");
        // participants and goal are integers, so the expected values are qint64, not the JSON
        // doubles they arrive as.
        QTest::newRow("participants")
            << fullEventPage << QByteArray("participants") << QVariant(qint64(60));
        QTest::newRow("goal") << fullEventPage << QByteArray("goal") << QVariant(qint64(50));
        QTest::newRow("registered") << fullEventPage << QByteArray("registered") << QVariant(true);
        QTest::newRow("can register")
            << fullEventPage << QByteArray("canRegister") << QVariant(true);
        QTest::newRow("about: the full description, trimmed")
            << fullEventPage << QByteArray("about") << QVariant("Long about text");
        QTest::newRow("organiser named")
            << fullEventPage << QByteArray("hasOrganiser") << QVariant(true);
        QTest::newRow("share link")
            << fullEventPage << QByteArray("shareUrl") << QVariant("https://zawadio.example/e/e1");

        // Absent, null or of another type: the fallback.
        QTest::newRow("time a number shows its digits")
            << with("time", 18) << QByteArray("time") << QVariant("18");
        QTest::newRow("address null")
            << with("address", QJsonValue::Null) << QByteArray("address") << QVariant("");
        // orgId takes only text: the number 7 gives "".
        QTest::newRow("organiser's id a number")
            << with("org", with("id", 7)) << QByteArray("orgId") << QVariant("");
        QTest::newRow("participants absent")
            << QJsonObject() << QByteArray("participants") << QVariant(qint64(0));
        QTest::newRow("participants a text")
            << with("participants", "60") << QByteArray("participants") << QVariant(qint64(0));
        // participants truncates like records::integer: 7.9 gives 7, and the text "60" gives 0.
        QTest::newRow("participants truncated")
            << with("participants", 7.9) << QByteArray("participants") << QVariant(qint64(7));
        QTest::newRow("goal absent: none")
            << QJsonObject() << QByteArray("goal") << QVariant(qint64(0));
        QTest::newRow("goal a text: none")
            << with("goal", "50") << QByteArray("goal") << QVariant(qint64(0));
        // 0.5 truncates to 0, and -5 is also expected to read as 0, so in these rows any goal
        // below one reads as no goal.
        QTest::newRow("goal below one: none")
            << with("goal", 0.5) << QByteArray("goal") << QVariant(qint64(0));
        QTest::newRow("goal negative: none")
            << with("goal", -5) << QByteArray("goal") << QVariant(qint64(0));
        // registered and can_register are true only for the JSON value true: 1 and "true" both
        // read as false.
        QTest::newRow("registered 1: not registered")
            << with("registered", 1) << QByteArray("registered") << QVariant(false);
        QTest::newRow("can register the text true: closed")
            << with("can_register", "true") << QByteArray("canRegister") << QVariant(false);
        QTest::newRow("about: the short one without a full one")
            << with("description", " Short ") << QByteArray("about") << QVariant("Short");
        // Unlike Org, a full description of another type falls back to the short one here, while
        // an empty one still gives an empty about.
        QTest::newRow("about: a full one of another type reads the short one")
            << QJsonObject{{"full_description", 3}, {"description", "Short"}} << QByteArray("about")
            << QVariant("Short");
        QTest::newRow("about: an empty full one hides the section")
            << QJsonObject{{"full_description", ""}, {"description", "Short"}}
            << QByteArray("about") << QVariant("");
        QTest::newRow("organiser absent")
            << QJsonObject() << QByteArray("hasOrganiser") << QVariant(false);
        QTest::newRow("organiser a text")
            << with("organizer", "Asha") << QByteArray("hasOrganiser") << QVariant(false);
        // hasOrganiser is true for any object under "organizer", even an empty one, and false for
        // a text.
        QTest::newRow("organiser empty is named")
            << with("organizer", QJsonObject()) << QByteArray("hasOrganiser") << QVariant(true);
        QTest::newRow("share link absent")
            << QJsonObject() << QByteArray("shareUrl") << QVariant("");

        // Too long: a line is cut, an address dropped, an identifier kept whole.
        QTest::newRow("address too long")
            << with("address", longText) << QByteArray("address") << QVariant(cutLongText);
        QTest::newRow("cover too long is dropped")
            << with("cover", longAddress) << QByteArray("cover") << QVariant("");
        // An organiser's id one over the line limit is kept whole, since it is an identifier
        // nested in "org".
        QTest::newRow("organiser's id too long is kept")
            << with("org", with("id", longText)) << QByteArray("orgId") << QVariant(longText);
    }
    // Runs each event_data row through Event::read.
    void event() { checkRow<records::Event>(); }

    // The organiser's texts: only those given and not empty.
    void organiserKeepsWhatIsGiven() {
        // The organiser's name is cut to the line limit. The numeric phone gives an empty text
        // rather than digits, the empty email stays empty, and the website text comes back as
        // written.
        const records::Event event = records::Event::read(
            records::limitTexts(with("organizer", QJsonObject{{"name", longText},
                                                              {"phone", 255712},
                                                              {"email", ""},
                                                              {"website", "vijana.example"}})));
        QCOMPARE(event.organiser.name, cutLongText);
        QCOMPARE(event.organiser.phone, QString());
        QCOMPARE(event.organiser.email, QString());
        QCOMPARE(event.organiser.website, QStringLiteral("vijana.example"));
    }

    void donation_data() {
        addColumns();
        // amount is a real taken only from a JSON number: 25000 reads as 25000.0, while text or
        // null give 0.0.
        QTest::newRow("amount") << fullDonation << QByteArray("amount") << QVariant(25000.0);
        QTest::newRow("date") << fullDonation << QByteArray("date") << QVariant("2026-01-05");
        QTest::newRow("status") << fullDonation << QByteArray("status") << QVariant("completed");
        QTest::newRow("method") << fullDonation << QByteArray("method") << QVariant("cash");
        QTest::newRow("organisation named")
            << fullDonation << QByteArray("hasOrg") << QVariant(true);
        QTest::newRow("organisation's type")
            << fullDonation << QByteArray("orgType") << QVariant("group");
        QTest::newRow("organisation's id") << fullDonation << QByteArray("orgId") << QVariant("12");
        QTest::newRow("organisation's name")
            << fullDonation << QByteArray("orgName") << QVariant("Vijana");

        QTest::newRow("amount absent") << QJsonObject() << QByteArray("amount") << QVariant(0.0);
        QTest::newRow("amount a text")
            << with("amount", "5000") << QByteArray("amount") << QVariant(0.0);
        QTest::newRow("amount null")
            << with("amount", QJsonValue::Null) << QByteArray("amount") << QVariant(0.0);
        QTest::newRow("date a number: no date")
            << with("date", 5) << QByteArray("date") << QVariant("");
        // status falls back to "pending" when absent, empty, null or a number. An unknown word
        // such as "refunded" is kept as sent.
        QTest::newRow("status absent: waiting")
            << QJsonObject() << QByteArray("status") << QVariant("pending");
        QTest::newRow("status empty: waiting")
            << with("status", "") << QByteArray("status") << QVariant("pending");
        QTest::newRow("status null: waiting")
            << with("status", QJsonValue::Null) << QByteArray("status") << QVariant("pending");
        QTest::newRow("status a number: waiting")
            << with("status", 2) << QByteArray("status") << QVariant("pending");
        QTest::newRow("status unknown kept")
            << with("status", "refunded") << QByteArray("status") << QVariant("refunded");
        QTest::newRow("method absent") << QJsonObject() << QByteArray("method") << QVariant("");
        // method shows a number's digits: 3 gives "3".
        QTest::newRow("method a number shows its digits")
            << with("method", 3) << QByteArray("method") << QVariant("3");
        QTest::newRow("organisation absent")
            << QJsonObject() << QByteArray("hasOrg") << QVariant(false);
        QTest::newRow("organisation a text")
            << with("org", "Vijana") << QByteArray("hasOrg") << QVariant(false);
        QTest::newRow("organisation a text has no name")
            << with("org", "Vijana") << QByteArray("orgName") << QVariant("");

        // status is an ordinary line, so a long status is cut like a name.
        QTest::newRow("status too long is cut")
            << with("status", longText) << QByteArray("status") << QVariant(cutLongText);
        QTest::newRow("organisation's name too long")
            << with("org", with("name", longText)) << QByteArray("orgName")
            << QVariant(cutLongText);
        QTest::newRow("organisation's id too long is kept")
            << with("org", with("id", longText)) << QByteArray("orgId") << QVariant(longText);
    }
    // Runs each donation_data row through Donation::read.
    void donation() { checkRow<records::Donation>(); }

    void user_data() {
        addColumns();
        QTest::newRow("name") << fullUser << QByteArray("name") << QVariant("Amina Juma");
        QTest::newRow("email") << fullUser << QByteArray("email")
                               << QVariant("amina@zawadio.example");
        QTest::newRow("phone as written")
            << fullUser << QByteArray("phone") << QVariant("255712345678");
        QTest::newRow("location") << fullUser << QByteArray("location") << QVariant("Moshi");
        QTest::newRow("photo") << fullUser << QByteArray("photo")
                               << QVariant("https://zawadio.example/u.png");
        QTest::newRow("role") << fullUser << QByteArray("role") << QVariant("group_admin");

        QTest::newRow("name absent") << QJsonObject() << QByteArray("name") << QVariant("");
        QTest::newRow("name null")
            << with("name", QJsonValue::Null) << QByteArray("name") << QVariant("");
        QTest::newRow("name a number") << with("name", 42) << QByteArray("name") << QVariant("");
        // phone is taken only as text: even the whole number 255712345678 gives "", so a phone
        // always shows exactly as the service wrote it.
        QTest::newRow("phone a number")
            << with("phone", 255712345678.0) << QByteArray("phone") << QVariant("");
        // role and photo read only text; an object or a list gives "".
        QTest::newRow("role an object")
            << with("role", QJsonObject()) << QByteArray("role") << QVariant("");
        QTest::newRow("photo a list") << with("photo", QJsonArray{"https://zawadio.example/u.png"})
                                      << QByteArray("photo") << QVariant("");

        QTest::newRow("name too long")
            << with("name", longText) << QByteArray("name") << QVariant(cutLongText);
        // A photo address over the limit is dropped, not cut, and reads as "".
        QTest::newRow("photo too long is dropped")
            << with("photo", longAddress) << QByteArray("photo") << QVariant("");
    }
    // Runs each user_data row through User::read.
    void user() { checkRow<records::User>(); }

    void notification_data() {
        addColumns();
        QTest::newRow("title") << fullNotification << QByteArray("title") << QVariant("Asante");
        QTest::newRow("message") << fullNotification << QByteArray("message")
                                 << QVariant("Mchango umepokelewa");
        QTest::newRow("date") << fullNotification << QByteArray("date") << QVariant("2026-02-01");
        // isRead is true only for the JSON value true; the rows below show 1 and "true" reading as
        // unread.
        QTest::newRow("read") << fullNotification << QByteArray("isRead") << QVariant(true);
        QTest::newRow("link") << fullNotification << QByteArray("link")
                              << QVariant("https://zawadio.example/n/1");

        QTest::newRow("title absent") << QJsonObject() << QByteArray("title") << QVariant("");
        QTest::newRow("title a number") << with("title", 1) << QByteArray("title") << QVariant("");
        // message shows a number's digits, so 12.5 gives "12.5", while null and an object give "".
        QTest::newRow("message a number shows its digits")
            << with("message", 12.5) << QByteArray("message") << QVariant("12.5");
        QTest::newRow("message null")
            << with("message", QJsonValue::Null) << QByteArray("message") << QVariant("");
        QTest::newRow("message an object")
            << with("message", QJsonObject()) << QByteArray("message") << QVariant("");
        QTest::newRow("read absent: unread")
            << QJsonObject() << QByteArray("isRead") << QVariant(false);
        QTest::newRow("read 1: unread")
            << with("read", 1) << QByteArray("isRead") << QVariant(false);
        QTest::newRow("read the text true: unread")
            << with("read", "true") << QByteArray("isRead") << QVariant(false);
        QTest::newRow("link absent") << QJsonObject() << QByteArray("link") << QVariant("");
        QTest::newRow("link a list")
            << with("link", QJsonArray{"https://a.example/"}) << QByteArray("link") << QVariant("");

        QTest::newRow("title too long")
            << with("title", longText) << QByteArray("title") << QVariant(cutLongText);
        // message is running text: longText, one over the line limit, stays whole.
        QTest::newRow("message within the running limit is whole")
            << with("message", longText) << QByteArray("message") << QVariant(longText);
        QTest::newRow("link too long is dropped")
            << with("link", longAddress) << QByteArray("link") << QVariant("");
    }
    // Runs each notification_data row through Notification::read.
    void notification() { checkRow<records::Notification>(); }
};

QTEST_GUILESS_MAIN(TestTypedRecords)
#include "test_typed_records.moc"
