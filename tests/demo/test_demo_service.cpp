// Contract tests of zawadio-demo-service: every action's success and failure shapes, paging and
// search, payments, registration and the end of a sign-in, over real HTTP.
#include "demo/demo_service_process.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QSslCertificate>
#include <QTest>

#include <zlib.h>

namespace {

// The fixed day passed as --today to the shared service. Event, donation and notification dates
// are compared with it as plain strings, which works because ISO dates like "2025-03-14" sort as
// text the same way they sort as dates.
const QString firstDay = QStringLiteral("2025-03-14");

// Collects each item's "id" as a string, keeping the array's order. An item without an id adds an
// empty string, so comparing the result with a QStringList checks both order and presence.
QStringList ids(const QJsonArray& items) {
    QStringList out;
    for (const QJsonValue& v : items)
        out.append(v.toObject().value(QStringLiteral("id")).toString());
    return out;
}

// A whole gzip stream decompressed; empty when it is not one.
QByteArray gunzip(const QByteArray& packed) {
    // Value-initialised, so zalloc, zfree and opaque start as null and zlib uses its default
    // allocator.
    z_stream stream{};
    // Adding 16 to MAX_WBITS makes zlib accept only a gzip wrapper. A raw deflate or zlib-wrapped
    // stream fails here or in inflate, and the function then returns an empty array.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    // One fixed 1 MiB output buffer. The single inflate call with Z_FINISH must fit the whole
    // stream into it, so a body that decompresses to more than 1 MiB never reaches Z_STREAM_END
    // and comes back empty.
    QByteArray out(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // avail_out counts the unused tail of the buffer, so this trims out to the bytes actually
    // written. For example, 3000 decompressed bytes leave avail_out at 1048576 - 3000, and out
    // shrinks to 3000.
    out.resize(out.size() - qsizetype(stream.avail_out));
    inflateEnd(&stream);
    // Both conditions are needed. Z_STREAM_END means the gzip trailer was read and checked, and
    // avail_in of zero means nothing followed it. A truncated stream, trailing bytes or a second
    // gzip member all give an empty result.
    return result == Z_STREAM_END && stream.avail_in == 0 ? out : QByteArray();
}

} // namespace

// Most slots share one service started in initTestCase; the last five start their own instances
// with other options. QTest runs slots in declaration order, so accounts, memberships, payments
// and clock advances made by earlier slots remain visible to later ones. Tests therefore make new
// accounts and contacts instead of relying on an untouched service.
class DemoServiceTest : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase with --seed 5, --today firstDay and --test-controls. Every
    // advance made through any client on it moves this one clock for all later slots.
    DemoService m_service; // shared: fixed first day, test clock controls
    // One counter shared by freshPhone and by the e-mail contacts in registrationRestarts. Every
    // value it yields is new within this run, so no two registrations ask for the same contact.
    int m_phones = 0;

    // A phone number no account uses yet.
    QString freshPhone() {
        // The counter is zero-padded to two digits: the first call gives "0765000101" and the
        // seventh "0765000107". The field width is only a minimum, so from the hundredth call on
        // the number gains an eleventh digit.
        return QStringLiteral("07650001%1").arg(++m_phones, 2, 10, QChar(u'0'));
    }
    // `client` gets a session and a new signed-in account.
    void signUp(ServiceClient& client, const QString& name = QStringLiteral("Juma Hamisi")) {
        // registerAccount needs a session token, which hello issues and the client keeps.
        QVERIFY(client.hello().ok());
        // A fresh phone each time, because the shared service keeps every account registered by
        // earlier slots and refuses a number that already has one.
        const Answer created = client.registerAccount(name, freshPhone());
        // On failure, the raw answer body becomes the failure text, so the service's own message
        // shows in the test log.
        QVERIFY2(created.ok(), created.raw.constData());
    }

private slots:
    // Starts the shared service. When initTestCase fails, QTest skips every other slot.
    void initTestCase();

    // Each name_data slot fills a table. QTest then runs the slot of the same name once per row,
    // and QFETCH reads that row's columns into locals.
    void envelopeFailures_data();
    void envelopeFailures();
    void failureMessagesFollowLanguage();
    void queryValuesAreFormDecoded();
    void helloIssuesAndAdoptsTokens();

    void loginAcceptsEmailOrPhone_data();
    void loginAcceptsEmailOrPhone();
    void loginRefusals_data();
    void loginRefusals();
    void meFollowsSignInAndOut();
    void administratorsSeeTheirOrganisation();

    void orgsArePagedByTwenty();
    void orgsSearchAndCategory_data();
    void orgsSearchAndCategory();
    void orgRecordAndPictures();
    void largerAnswersCompressedWhenAsked_data();
    void largerAnswersCompressedWhenAsked();
    void orgRefusals_data();
    void orgRefusals();
    void homeSummarisesTheService();
    void eventsUpcomingAndPast();
    void eventRecordAndRegistration();
    void joinAndLeave();

    void donateRefusals_data();
    void donateRefusals();
    void paymentOutcomes_data();
    void paymentOutcomes();
    void completedDonationIsRecorded();
    void paymentsBelongToTheirSession();

    void registrationCreatesAndSignsIn();
    void registrationRestarts_data();
    void registrationRestarts();
    void registrationRefusals_data();
    void registrationRefusals();
    void profileAndPassword();
    void notificationsAndUnreadCount();
    void seededHistory();

    // Each slot from here on starts its own DemoService with its own flags. Their session length,
    // build numbers, real date, time scale, TLS and seed never affect the shared instance.
    void signInEndsAfterSessionSeconds();
    void configurationFlagsAndRealDate();
    void timeScaleSpeedsUpPayments();
    void servesHttpsWithCertificate();
    void seedRepeatsAndStopsCleanly();
};

void DemoServiceTest::initTestCase() {
    // --test-controls enables ServiceClient::advance, which several slots use to move the clock.
    // --seed fixes the generated data and, as seedRepeatsAndStopsCleanly shows, the issued tokens.
    // --today pins which events count as upcoming.
    QVERIFY(
        m_service.start({QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--today"),
                         firstDay, QStringLiteral("--test-controls")}));
    // Without --cert the service serves plain HTTP on the loopback address. The port is whatever
    // it reports on its first output line.
    QVERIFY(m_service.base().startsWith(QLatin1String("http://127.0.0.1:")));
}

// ---- Envelope -------------------------------------------------------------------------------

void DemoServiceTest::envelopeFailures_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("body");
    // Each row's token mode decides whether the X-Zawa-Token header carries the session's real
    // token, a made-up one, or is left out.
    QTest::addColumn<QString>("token"); // "valid", "unknown" or "none"
    QTest::addColumn<int>("status");

    // Each row breaks exactly one envelope rule: the action name, the HTTP method it needs, the
    // token, the JSON body, being signed in, or a required parameter. The status then shows which
    // rule the service applied; here an unknown action is 404.
    QTest::newRow("unknown action")
        << QByteArray("GET") << "action=fly" << QByteArray() << "valid" << 404;
    // A query with no action at all is a malformed request (400), unlike a named but unknown
    // action (404).
    QTest::newRow("no action") << QByteArray("GET") << "page=1" << QByteArray() << "valid" << 400;
    // Using the wrong HTTP method for a known action gives 405 in both directions.
    QTest::newRow("GET for a POST action")
        << QByteArray("GET") << "action=login" << QByteArray() << "valid" << 405;
    QTest::newRow("POST for a GET action")
        << QByteArray("POST") << "action=home" << QByteArray("{}") << "valid" << 405;
    // A missing token and a never-issued token both give 401.
    QTest::newRow("no token") << QByteArray("GET") << "action=home" << QByteArray() << "none"
                              << 401;
    QTest::newRow("unknown token")
        << QByteArray("GET") << "action=home" << QByteArray() << "unknown" << 401;
    // The body must be a JSON object: form-encoded text and a JSON array both give 400.
    QTest::newRow("body not JSON")
        << QByteArray("POST") << "action=login" << QByteArray("identifier=a") << "valid" << 400;
    QTest::newRow("body an array")
        << QByteArray("POST") << "action=login" << QByteArray("[]") << "valid" << 400;
    // An "action" member inside the body must agree with the action in the query. This row asks
    // for logout while naming login.
    QTest::newRow("body names another action")
        << QByteArray("POST") << "action=logout" << QByteArray(R"({"action":"login"})") << "valid"
        << 400;
    // The token is valid, but hello alone does not sign in, so an action for signed-in users
    // answers 401.
    QTest::newRow("signed-out user asks for my donations")
        << QByteArray("GET") << "action=my_donations" << QByteArray() << "valid" << 401;
    // The type is given but the organisation id is not, which is a 400 request error rather than a
    // 404.
    QTest::newRow("missing organisation id")
        << QByteArray("GET") << "action=org&type=charity" << QByteArray() << "valid" << 400;
}

void DemoServiceTest::envelopeFailures() {
    QFETCH(QByteArray, method);
    QFETCH(QString, query);
    QFETCH(QByteArray, body);
    QFETCH(QString, token);
    QFETCH(int, status);

    // hello runs first so the "valid" rows have a real, known token to put in the header.
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // The headers are written out by hand because send applies none of the client's envelope.
    // "none" rows therefore really arrive without any token header.
    QList<QPair<QByteArray, QByteArray>> headers = {{"X-Zawa-Lang", "en"},
                                                    {"Content-Type", "application/json"}};
    if (token == QLatin1String("valid"))
        headers.append(qMakePair(QByteArray("X-Zawa-Token"), client.token.toUtf8()));
    else if (token == QLatin1String("unknown"))
        headers.append(qMakePair(QByteArray("X-Zawa-Token"), QByteArray("never-issued")));

    // send takes a path relative to the service base. The query goes exactly as written in the
    // row, with no extra encoding.
    const Answer a = client.send(method, QStringLiteral("api/app?") + query, body, headers);
    QCOMPARE(a.status, status);
    // Every envelope failure keeps the same shape, whatever its status: success is false and the
    // message has some non-blank text.
    QCOMPARE(a.json.value(QStringLiteral("success")), QJsonValue(false));
    QVERIFY(!a.text("message").trimmed().isEmpty());
}

void DemoServiceTest::failureMessagesFollowLanguage() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // A wrong password for a seeded account, sent three times with only the client's language
    // changed in between.
    const QJsonObject wrong{
        {QStringLiteral("identifier"), QStringLiteral("amina.juma@example.co.tz")},
        {QStringLiteral("password"), QStringLiteral("not-it")}};
    // The test changes lang between posts on the same client and token, and expects each answer's
    // language to follow it.
    client.lang = QStringLiteral("en");
    const Answer english = client.post(QStringLiteral("login"), wrong);
    client.lang = QStringLiteral("sw");
    const Answer swahili = client.post(QStringLiteral("login"), wrong);
    client.lang = QStringLiteral("fr"); // anything but "en" gets Swahili
    const Answer other = client.post(QStringLiteral("login"), wrong);

    QCOMPARE(english.status, 401);
    // Only the English wording is pinned exactly. The Swahili text is checked just for being
    // different from it.
    QCOMPARE(english.text("message"), QStringLiteral("Wrong email, phone number or password."));
    QCOMPARE(swahili.status, 401);
    QVERIFY(swahili.text("message") != english.text("message"));
    // The "fr" request must get the very same text as the "sw" one.
    QCOMPARE(other.text("message"), swahili.text("message"));
}

void DemoServiceTest::queryValuesAreFormDecoded() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // Only the token header is sent. The path is written raw so that "+" and "%2B" reach the
    // service exactly as typed.
    const QList<QPair<QByteArray, QByteArray>> headers = {{"X-Zawa-Token", client.token.toUtf8()}};
    // "+" is a space ("Chai na Wazee" is found); "%2B" is a plus sign (nothing has one).
    const Answer spaced =
        client.send("GET", QStringLiteral("api/app?action=events&q=chai+NA"), {}, headers);
    // %2B decodes to a literal plus sign, so the search text becomes "chai+NA" with no space, and
    // no event name contains that.
    const Answer plus =
        client.send("GET", QStringLiteral("api/app?action=events&q=chai%2BNA"), {}, headers);
    QVERIFY(spaced.ok());
    // Exactly one match, event 311, which also shows the search ignores case: "NA" finds the
    // lower-case word.
    QCOMPARE(ids(spaced.json.value(QStringLiteral("items")).toArray()), QStringList{"311"});
    QVERIFY(plus.ok());
    QVERIFY(plus.json.value(QStringLiteral("items")).toArray().isEmpty());
}

void DemoServiceTest::helloIssuesAndAdoptsTokens() {
    ServiceClient client(m_service);
    const Answer first = client.hello();
    QVERIFY(first.ok());
    // A new session token is exactly 40 lower-case hexadecimal characters.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(client.token).hasMatch());
    const QJsonObject app = first.object("app");
    // Without build flags, the defaults are min_build 1 and latest_build 3, and the download link
    // is the service base plus "download". configurationFlagsAndRealDate shows the flags that
    // change them.
    QCOMPARE(app.value(QStringLiteral("min_build")).toInt(), 1);
    QCOMPARE(app.value(QStringLiteral("latest_build")).toInt(), 3);
    QCOMPARE(app.value(QStringLiteral("android_url")).toString(), m_service.base() + "download");

    const QString issued = client.token;
    // A second hello from a client that already has a token still succeeds and still sends the app
    // info, but issues no new token.
    const Answer again = client.get(QStringLiteral("hello"));
    QVERIFY(again.ok());
    QVERIFY(!again.json.contains(QStringLiteral("token")));
    QVERIFY(again.json.value(QStringLiteral("app")).isObject());
    ServiceClient other(m_service);
    QVERIFY(other.hello().ok());
    // Every new client gets its own token, so sessions never share sign-in state.
    QVERIFY(other.token != issued);

    // A token kept from an earlier run of the service is adopted by hello, signed out.
    ServiceClient returning(m_service);
    // A token the service never issued, standing in for one kept by the app across service
    // restarts.
    returning.token = QStringLiteral("kept-from-yesterday-0123456789");
    // Before hello the service does not know this token, so even "me" is refused with 401.
    QCOMPARE(returning.get(QStringLiteral("me")).status, 401);
    QVERIFY(returning.get(QStringLiteral("hello")).ok());
    // After hello has adopted the token, "me" succeeds but reports no user and zero unread
    // notifications: the adopted session starts signed out.
    const Answer me = returning.get(QStringLiteral("me"));
    QVERIFY(me.ok());
    QVERIFY(!me.json.contains(QStringLiteral("user")));
    QCOMPARE(me.object("counts").value(QStringLiteral("notifications")).toInt(), 0);
}

// ---- Signing in ------------------------------------------------------------------------------

void DemoServiceTest::loginAcceptsEmailOrPhone_data() {
    // All five rows name the same seeded account, so the test expects e-mail in any letter case
    // and the local, international-with-blanks and plus-less phone forms to be accepted alike.
    QTest::addColumn<QString>("identifier");
    QTest::newRow("e-mail") << "amina.juma@example.co.tz";
    QTest::newRow("e-mail in capitals") << "AMINA.JUMA@EXAMPLE.CO.TZ";
    QTest::newRow("local phone") << "0712345678";
    QTest::newRow("international phone with blanks") << "+255 712 345 678";
    QTest::newRow("phone without plus") << "255712345678";
}

void DemoServiceTest::loginAcceptsEmailOrPhone() {
    QFETCH(QString, identifier);
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // login uses the default password from the header, which is the seeded accounts' password.
    const Answer a = client.login(identifier);
    QVERIFY2(a.ok(), a.raw.constData());
    QCOMPARE(a.object("user").value(QStringLiteral("name")).toString(),
             QStringLiteral("Amina Juma"));
    // Any number of unread notifications is allowed; the count only has to be a JSON number.
    QVERIFY(a.object("counts").value(QStringLiteral("notifications")).isDouble());
    // The greeting uses the account's first name only.
    QCOMPARE(a.text("message"), QStringLiteral("Welcome back, Amina!"));
}

void DemoServiceTest::loginRefusals_data() {
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    // The password must match character for character. One extra digit or a leading blank is
    // refused with 401, just as an unknown person is.
    QTest::newRow("wrong password") << "amina.juma@example.co.tz"
                                    << "demo12345" << 401;
    QTest::newRow("password is not trimmed") << "amina.juma@example.co.tz"
                                             << " demo1234" << 401;
    QTest::newRow("unknown person") << "nobody@example.co.tz"
                                    << "demo1234" << 401;
    // An empty field is a form error (422), not a failed sign-in (401), whichever field is empty.
    QTest::newRow("empty password") << "0712345678"
                                    << "" << 422;
    QTest::newRow("empty identifier") << ""
                                      << "demo1234" << 422;
}

void DemoServiceTest::loginRefusals() {
    QFETCH(QString, identifier);
    QFETCH(QString, password);
    QFETCH(int, status);
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer a = client.login(identifier, password);
    QCOMPARE(a.status, status);
    QVERIFY(!a.text("message").isEmpty());
    // A refused login leaves the session signed out: "me" still reports no user.
    QVERIFY(!client.get(QStringLiteral("me")).json.contains(QStringLiteral("user")));
}

void DemoServiceTest::meFollowsSignInAndOut() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // A fresh session is signed out, yet "me" still answers, just without a user.
    QVERIFY(!client.get(QStringLiteral("me")).json.contains(QStringLiteral("user")));
    QVERIFY(client.login(QStringLiteral("0712345678")).ok());

    const QJsonObject user = client.get(QStringLiteral("me")).object("user");
    QCOMPARE(user.value(QStringLiteral("role")).toString(), QStringLiteral("member"));
    // The account was signed in with the local form, but its phone is reported in international
    // form without the plus.
    QCOMPARE(user.value(QStringLiteral("phone")).toString(), QStringLiteral("255712345678"));
    // A plain member has no organisation attached to the user record.
    QVERIFY(!user.contains(QStringLiteral("org")));

    // logout needs no body, and its answer carries a message.
    const Answer out = client.post(QStringLiteral("logout"));
    QVERIFY(out.ok());
    QVERIFY(!out.text("message").isEmpty());
    const Answer me = client.get(QStringLiteral("me"));
    QVERIFY(me.ok());
    QVERIFY(!me.json.contains(QStringLiteral("user")));
    // After logout, "me" still works, but an action for signed-in users gives 401 again.
    QCOMPARE(client.get(QStringLiteral("my_orgs")).status, 401);
}

void DemoServiceTest::administratorsSeeTheirOrganisation() {
    ServiceClient admin(m_service);
    QVERIFY(admin.hello().ok());
    // The seeded administrator of charity 101 signs in by e-mail. The user record carries the
    // admin role, the organisation, and a photo URL served by the service itself.
    const Answer signedIn = admin.login(QStringLiteral("baraka.mushi@example.co.tz"));
    QCOMPARE(signedIn.object("user").value(QStringLiteral("role")).toString(),
             QStringLiteral("charity_admin"));
    QVERIFY(signedIn.object("user").value(QStringLiteral("org")).isObject());
    QVERIFY(signedIn.object("user")
                .value(QStringLiteral("photo"))
                .toString()
                .startsWith(m_service.base()));

    const Answer mine = admin.get(QStringLiteral("my_org"));
    QVERIFY(mine.ok());
    const QJsonObject org = mine.object("org");
    // An active charity reports positive members, events, amount raised and waiting items, plus a
    // balance object whose "available" is a number.
    QCOMPARE(org.value(QStringLiteral("status")).toString(), QStringLiteral("active"));
    QCOMPARE(org.value(QStringLiteral("type")).toString(), QStringLiteral("charity"));
    QVERIFY(org.value(QStringLiteral("members")).toInt() > 0);
    QVERIFY(org.value(QStringLiteral("events")).toInt() > 0);
    QVERIFY(org.value(QStringLiteral("raised")).toDouble() > 0);
    QVERIFY(org.value(QStringLiteral("waiting")).toInt() > 0);
    QVERIFY(org.value(QStringLiteral("balance"))
                .toObject()
                .value(QStringLiteral("available"))
                .isDouble());
    // Both links are built on the service base, and the donate link uses the same type/id path as
    // orgRecordAndPictures.
    QCOMPARE(org.value(QStringLiteral("dashboard_url")).toString(),
             m_service.base() + "charity/dashboard");
    QCOMPARE(org.value(QStringLiteral("donate_url")).toString(),
             m_service.base() + "charity/101/donate");
    // fetch follows the absolute URL from the answer. The dashboard must be a reachable page
    // returning 200.
    QCOMPARE(admin.fetch(org.value(QStringLiteral("dashboard_url")).toString()).status, 200);

    // The seeded group administrator signs in by phone. Their organisation is still pending, and a
    // pending organisation gets no balance member at all.
    ServiceClient groupAdmin(m_service);
    QVERIFY(groupAdmin.hello().ok());
    QVERIFY(groupAdmin.login(QStringLiteral("0688333444")).ok());
    const QJsonObject group = groupAdmin.get(QStringLiteral("my_org")).object("org");
    QCOMPARE(group.value(QStringLiteral("status")).toString(), QStringLiteral("pending"));
    QVERIFY(!group.contains(QStringLiteral("balance")));

    ServiceClient member(m_service);
    QVERIFY(member.hello().ok());
    QVERIFY(member.login(QStringLiteral("0712345678")).ok());
    // A plain member has no organisation to manage, so my_org is 404 with a message rather than an
    // empty object.
    const Answer none = member.get(QStringLiteral("my_org"));
    QCOMPARE(none.status, 404);
    QVERIFY(!none.text("message").isEmpty());
}

// ---- Discovery -------------------------------------------------------------------------------

void DemoServiceTest::orgsArePagedByTwenty() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // The same paging rules are checked for both organisation types, each with its own list of
    // seen ids.
    for (const QString& type : {QStringLiteral("charity"), QStringLiteral("group")}) {
        QStringList seen;
        bool more = true;
        int page = 0;
        // Pages are requested until "more" is false. For example, 30 charities give page 1 with 20
        // and more=true, then page 2 with 10 and more=false, so the loop ends at page 2 and
        // "beyond" asks for page 3.
        while (more) {
            const Answer a = client.get(QStringLiteral("orgs"),
                                        {{"type", type}, {"page", QString::number(++page)}});
            QVERIFY(a.ok());
            const QJsonArray items = a.json.value(QStringLiteral("items")).toArray();
            more = a.json.value(QStringLiteral("more")).toBool();
            QVERIFY(items.size() <= 20);
            // Only the last page may be short; every page followed by another holds exactly 20
            // items.
            if (more)
                QCOMPARE(items.size(), 20);
            for (const QJsonValue& v : items)
                QCOMPARE(v.toObject().value(QStringLiteral("type")).toString(), type);
            seen += ids(items);
            // Bounds the loop. A failed QVERIFY returns from the test function, so a service that
            // never clears "more" stops the test at page 10.
            QVERIFY(page < 10);
        }
        // The set is only as large as the list when no id appeared on two pages.
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), seen.size());
        // The seed yields at least 30 charities and 15 groups. The type name goes into the failure
        // text to show which loop failed.
        QVERIFY2(seen.size() >= (type == QLatin1String("charity") ? 30 : 15), qPrintable(type));
        // One page past the last is not an error: it succeeds with no items and more=false.
        const Answer beyond = client.get(QStringLiteral("orgs"),
                                         {{"type", type}, {"page", QString::number(page + 1)}});
        QVERIFY(beyond.ok());
        QVERIFY(beyond.json.value(QStringLiteral("items")).toArray().isEmpty());
        QCOMPARE(beyond.json.value(QStringLiteral("more")).toBool(), false);
    }
    const Answer categories =
        client.get(QStringLiteral("orgs"), {{"type", "charity"}, {"page", "1"}});
    QVERIFY(categories.json.value(QStringLiteral("categories")).toArray().size() >= 6);
}

void DemoServiceTest::orgsSearchAndCategory_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("category");
    // Names the item field to test. Each returned item's field must contain "expected", ignoring
    // case.
    QTest::addColumn<QString>("member"); // every item's member that must hold `expected`
    QTest::addColumn<QString>("expected");

    // A search text in capitals still finds organisations by place.
    QTest::newRow("place, any case") << "charity"
                                     << "ARUSHA"
                                     << ""
                                     << "place"
                                     << "Arusha";
    // The search also matches the category word.
    QTest::newRow("category word") << "charity"
                                   << "health"
                                   << ""
                                   << "category"
                                   << "Health";
    // A lower-case fragment of a name is enough to match.
    QTest::newRow("part of a name") << "charity"
                                    << "tumaini"
                                    << ""
                                    << "name"
                                    << "tumaini";
    // With no search text, the category filter alone narrows the list, and every item must carry
    // exactly that category.
    QTest::newRow("category filter") << "charity"
                                     << ""
                                     << "Education"
                                     << "category"
                                     << "Education";
    // Filter and search apply together: each group must be in that category and in that place.
    QTest::newRow("filter and search") << "group"
                                       << "dar es salaam"
                                       << "Environment"
                                       << "place"
                                       << "Dar es Salaam";
    // Empty "expected" and "member" mean the answer must succeed with an empty item list.
    QTest::newRow("nothing matches") << "group"
                                     << "zzzz"
                                     << ""
                                     << ""
                                     << "";
}

void DemoServiceTest::orgsSearchAndCategory() {
    QFETCH(QString, type);
    QFETCH(QString, q);
    QFETCH(QString, category);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    QList<QPair<QString, QString>> query = {{"type", type}, {"page", "1"}};
    // q and category are only added when the row sets them, so the service never receives an empty
    // parameter.
    if (!q.isEmpty())
        query.append({"q", q});
    if (!category.isEmpty())
        query.append({"category", category});
    const Answer a = client.get(QStringLiteral("orgs"), query);
    QVERIFY(a.ok());
    const QJsonArray items = a.json.value(QStringLiteral("items")).toArray();
    // Rows that expect no match stop here after checking for an empty list.
    if (expected.isEmpty()) {
        QVERIFY(items.isEmpty());
        return;
    }
    QVERIFY(!items.isEmpty());
    for (const QJsonValue& v : items) {
        // The item's name goes into the failure text, so a wrong match is easy to spot.
        QVERIFY2(v.toObject().value(member).toString().contains(expected, Qt::CaseInsensitive),
                 qPrintable(v.toObject().value(QStringLiteral("name")).toString()));
        // When filtering, the category must match exactly, not just contain the word.
        if (!category.isEmpty())
            QCOMPARE(v.toObject().value(QStringLiteral("category")).toString(), category);
    }
}

void DemoServiceTest::largerAnswersCompressedWhenAsked_data() {
    QTest::addColumn<QByteArray>("acceptEncoding");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("compressed");

    // The charity list is large enough to be compressed, which the "compressed" rows rely on.
    const QString orgs = QStringLiteral("api/app?action=orgs&type=charity");
    QTest::newRow("list answer, gzip asked") << QByteArray("gzip") << orgs << true;
    // Coding names are matched regardless of case, and gzip is still accepted at a lower quality
    // behind another coding.
    QTest::newRow("gzip among other codings")
        << QByteArray("br;q=1.0, GZIP;q=0.5") << orgs << true;
    QTest::newRow("gzip first of two codings")
        << QByteArray("gzip, deflate") << QStringLiteral("api/app?action=events&when=upcoming")
        << true;
    // A quality of zero refuses gzip, so the answer must come uncompressed even though gzip is
    // named.
    QTest::newRow("gzip refused by its quality") << QByteArray("gzip;q=0") << orgs << false;
    QTest::newRow("only identity accepted") << QByteArray("identity") << orgs << false;
    // The unknown action "fly" answers with a short 404 error body, which the test expects below
    // the size where compression starts, even though gzip is asked for.
    QTest::newRow("small answer goes as it is")
        << QByteArray("gzip") << QStringLiteral("api/app?action=fly") << false;
    // A PNG picture is sent as it is, even to a client that asks for gzip.
    QTest::newRow("pictures are never compressed again")
        << QByteArray("gzip") << QStringLiteral("img/logo/charity-101.png") << false;
}

// The service compresses a text answer of some size for a client that asks for gzip, and the
// answer reads the same either way.
void DemoServiceTest::largerAnswersCompressedWhenAsked() {
    QFETCH(QByteArray, acceptEncoding);
    QFETCH(QString, path);
    QFETCH(bool, compressed);

    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // The baseline asks only for identity, so the service must send it uncompressed. Its bytes are
    // what the compressed answer must decode to.
    const QList<QPair<QByteArray, QByteArray>> plainHeaders = {
        {"X-Zawa-Token", client.token.toUtf8()}, {"Accept-Encoding", "identity"}};
    QList<QPair<QByteArray, QByteArray>> headers = plainHeaders;
    // This overwrites the value of the last header, so Accept-Encoding must stay last in
    // plainHeaders; otherwise the token would be replaced instead.
    headers.last().second = acceptEncoding;

    const Answer plain = client.send("GET", path, {}, plainHeaders);
    const Answer a = client.send("GET", path, {}, headers);
    // A status of 0 would mean no HTTP reply at all, which would make the following comparisons
    // meaningless.
    QVERIFY(plain.status != 0);
    // Compression must not change the status, including the 404 of the unknown-action row.
    QCOMPARE(a.status, plain.status);
    QVERIFY(plain.contentEncoding.isEmpty());
    if (compressed) {
        QCOMPARE(a.contentEncoding, QByteArray("gzip"));
        // The compressed body must be under half the plain size. For example, a 12000-byte plain
        // list must arrive in fewer than 6000 gzip bytes.
        QVERIFY(a.raw.size() < plain.raw.size() / 2);
        // The comparison relies on raw holding the bytes as sent, still compressed. Decompressing
        // them must give back the plain answer byte for byte.
        QCOMPARE(gunzip(a.raw), plain.raw);
    } else {
        QVERIFY(a.contentEncoding.isEmpty());
        QCOMPARE(a.raw, plain.raw);
    }
}

void DemoServiceTest::orgRecordAndPictures() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer a = client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "101"}});
    QVERIFY(a.ok());
    // Charity 101 takes mobile money, and its minimum donation is 1000, matching the "below the
    // minimum" refusal row.
    QCOMPARE(a.json.value(QStringLiteral("mobile_money")), QJsonValue(true));
    QCOMPARE(a.json.value(QStringLiteral("min_amount")).toInt(), 1000);
    const QJsonObject org = a.object("org");
    QCOMPARE(org.value(QStringLiteral("membership")).toString(), QStringLiteral("none"));
    // The full description runs over 280 characters, and a separate short "description" is present
    // as well.
    QVERIFY(org.value(QStringLiteral("full_description")).toString().size() > 280);
    QVERIFY(!org.value(QStringLiteral("description")).toString().isEmpty());
    QVERIFY(org.value(QStringLiteral("raised")).toDouble() > 0);
    QCOMPARE(org.value(QStringLiteral("founded")).toString(), QStringLiteral("2009"));
    // The first social link must carry a URL.
    QVERIFY(!org.value(QStringLiteral("social"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("url"))
                 .toString()
                 .isEmpty());
    QVERIFY(!org.value(QStringLiteral("mobile_accounts")).toArray().isEmpty());
    QVERIFY(!org.value(QStringLiteral("bank_accounts")).toArray().isEmpty());
    QVERIFY(!org.value(QStringLiteral("events")).toArray().isEmpty());
    QCOMPARE(org.value(QStringLiteral("donate_url")).toString(),
             m_service.base() + "charity/101/donate");
    // The donate page named in the record is served by the service itself.
    QCOMPARE(client.fetch(org.value(QStringLiteral("donate_url")).toString()).status, 200);

    // Logos and covers are PNG pictures served by the service itself.
    const Answer logo = client.fetch(org.value(QStringLiteral("logo")).toString());
    QCOMPARE(logo.status, 200);
    // Logos are 256x256 PNGs. Decoding with an explicit "PNG" format makes a non-PNG body fail the
    // size check.
    QCOMPARE(QImage::fromData(logo.raw, "PNG").size(), QSize(256, 256));
    const Answer cover = client.fetch(org.value(QStringLiteral("cover")).toString());
    // Covers are 960 pixels wide; only the width is fixed.
    QCOMPARE(QImage::fromData(cover.raw, "PNG").width(), 960);
    // A picture path for an organisation id that does not exist answers 404.
    QCOMPARE(client.fetch(m_service.base() + "img/logo/charity-999.png").status, 404);

    // The data has organisations of every shape the screens handle.
    const QJsonObject group =
        client.get(QStringLiteral("org"), {{"type", "group"}, {"id", "201"}}).object("org");
    // Group 201 has a meeting with a day.
    QVERIFY(group.value(QStringLiteral("meeting")).toObject().contains(QStringLiteral("day")));
    // Charity 103 takes bank transfers only, so mobile_money is false and the mobile account list
    // is empty. donateRefusals uses this charity for its "accounts" refusal.
    const Answer bankOnly = client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "103"}});
    QCOMPARE(bankOnly.json.value(QStringLiteral("mobile_money")), QJsonValue(false));
    QVERIFY(bankOnly.object("org").value(QStringLiteral("mobile_accounts")).toArray().isEmpty());
    QVERIFY(!bankOnly.object("org").value(QStringLiteral("bank_accounts")).toArray().isEmpty());
    // Charity 130 is the bare case: optional members are left out of the record rather than sent
    // empty or null.
    const QJsonObject bare =
        client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "130"}}).object("org");
    // The missing key itself is the failure text, naming the member that was unexpectedly present.
    for (const char* absent : {"logo", "cover", "phone", "email", "website", "social", "meeting"})
        QVERIFY2(!bare.contains(QLatin1String(absent)), absent);
    QVERIFY(bare.value(QStringLiteral("bank_accounts")).toArray().isEmpty());
    // Charity 127 is flagged with test_mode true in its answer.
    const Answer trial = client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "127"}});
    QCOMPARE(trial.json.value(QStringLiteral("test_mode")), QJsonValue(true));
}

void DemoServiceTest::orgRefusals_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown id") << "charity"
                                << "999" << 404;
    // Ids belong to one type: 101 is a charity, so asked for as a group it is not found.
    QTest::newRow("id of the other type") << "group"
                                          << "101" << 404;
    // An unknown type is a request error (400), not a missing record.
    QTest::newRow("unknown type") << "ngo"
                                  << "101" << 400;
}

void DemoServiceTest::orgRefusals() {
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(int, status);
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer a = client.get(QStringLiteral("org"), {{"type", type}, {"id", id}});
    QCOMPARE(a.status, status);
    // The message depends only on the status: both 404 rows share the not-found text, and the 400
    // row gets the type message.
    QCOMPARE(a.text("message"),
             status == 404 ? QStringLiteral("This organisation was not found.")
                           : QStringLiteral("The organisation type must be charity or group."));
}

void DemoServiceTest::homeSummarisesTheService() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer a = client.get(QStringLiteral("home"));
    QVERIFY(a.ok());
    const QJsonObject stats = a.object("stats");
    // The lower bounds match those checked by the paging test and by eventsUpcomingAndPast.
    QVERIFY(stats.value(QStringLiteral("charities")).toInt() >= 30);
    QVERIFY(stats.value(QStringLiteral("groups")).toInt() >= 15);
    QVERIFY(stats.value(QStringLiteral("events")).toInt() >= 25);
    QVERIFY(stats.value(QStringLiteral("members")).toInt() > 0);
    const QJsonArray charities = a.json.value(QStringLiteral("charities")).toArray();
    const QJsonArray groups = a.json.value(QStringLiteral("groups")).toArray();
    QVERIFY(!charities.isEmpty());
    QVERIFY(!groups.isEmpty());
    // The home groups list holds groups, checked here on its first entry.
    QCOMPARE(groups.first().toObject().value(QStringLiteral("type")).toString(),
             QStringLiteral("group"));
    const QJsonArray events = a.json.value(QStringLiteral("events")).toArray();
    QVERIFY(events.size() > 5);
    // Starting from firstDay also checks that no home event falls before the fixed day. Using >=
    // allows several events on the same date.
    QString previous = firstDay;
    for (const QJsonValue& e : events) {
        const QString date = e.toObject().value(QStringLiteral("date")).toString();
        QVERIFY(date >= previous);
        previous = date;
    }
}

void DemoServiceTest::eventsUpcomingAndPast() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer first =
        client.get(QStringLiteral("events"), {{"when", "upcoming"}, {"page", "1"}});
    // The first upcoming page is full and followed by another. The second page is the last, so
    // upcoming holds between 21 and 40 events.
    QCOMPARE(first.json.value(QStringLiteral("items")).toArray().size(), 20);
    QCOMPARE(first.json.value(QStringLiteral("more")).toBool(), true);
    const Answer second =
        client.get(QStringLiteral("events"), {{"when", "upcoming"}, {"page", "2"}});
    QCOMPARE(second.json.value(QStringLiteral("more")).toBool(), false);
    QJsonArray upcoming = first.json.value(QStringLiteral("items")).toArray();
    for (const QJsonValue& v : second.json.value(QStringLiteral("items")).toArray())
        upcoming.append(v);
    // Upcoming events come in ascending date order, none before firstDay, and each names its
    // organisation.
    QString previous = firstDay;
    for (const QJsonValue& v : upcoming) {
        const QJsonObject e = v.toObject();
        QVERIFY(e.value(QStringLiteral("date")).toString() >= previous);
        previous = e.value(QStringLiteral("date")).toString();
        QVERIFY(!e.value(QStringLiteral("org"))
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString()
                     .isEmpty());
    }

    const Answer past = client.get(QStringLiteral("events"), {{"when", "past"}, {"page", "1"}});
    const QJsonArray pastItems = past.json.value(QStringLiteral("items")).toArray();
    QVERIFY(!pastItems.isEmpty());
    // Past events are strictly before firstDay, newest first. The strict < also refuses two past
    // events on one date.
    previous = firstDay;
    for (const QJsonValue& v : pastItems) {
        const QString date = v.toObject().value(QStringLiteral("date")).toString();
        QVERIFY(date < previous);
        previous = date;
    }
    // Counts only the first page of past events together with all upcoming ones, so the seed has
    // at least 25 events in all.
    QVERIFY(upcoming.size() + pastItems.size() >= 25);

    // Search works together with "when"; every match here is the one clean-up event.
    const Answer search = client.get(QStringLiteral("events"),
                                     {{"when", "upcoming"}, {"page", "1"}, {"q", "coco beach"}});
    QVERIFY(!search.json.value(QStringLiteral("items")).toArray().isEmpty());
    for (const QJsonValue& v : search.json.value(QStringLiteral("items")).toArray())
        QCOMPARE(v.toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Coco Beach Clean-up"));
    // An unknown "when" and a page of 0 are both request errors.
    QCOMPARE(client.get(QStringLiteral("events"), {{"when", "soon"}, {"page", "1"}}).status, 400);
    QCOMPARE(client.get(QStringLiteral("events"), {{"when", "past"}, {"page", "0"}}).status, 400);
}

void DemoServiceTest::eventRecordAndRegistration() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // Viewed signed out, event 301 is not registered and can still be registered for. It has a
    // positive goal, a share link on the service base, organisation 101 and an organiser with a
    // name.
    const QJsonObject before = client.get(QStringLiteral("event"), {{"id", "301"}}).object("event");
    QCOMPARE(before.value(QStringLiteral("registered")), QJsonValue(false));
    QCOMPARE(before.value(QStringLiteral("can_register")), QJsonValue(true));
    QVERIFY(before.value(QStringLiteral("goal")).toInt() > 0);
    QCOMPARE(before.value(QStringLiteral("share_url")).toString(), m_service.base() + "events/301");
    QCOMPARE(before.value(QStringLiteral("org")).toObject().value(QStringLiteral("id")).toString(),
             QStringLiteral("101"));
    QVERIFY(before.value(QStringLiteral("organizer")).toObject().contains(QStringLiteral("name")));
    QVERIFY(before.value(QStringLiteral("full_description")).toString().size() > 280);
    // Registering for an event needs a signed-in user.
    QCOMPARE(client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "301"}}).status,
             401);

    // A new account, so the registration and "my_events" start from nothing.
    signUp(client);
    const Answer registered =
        client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "301"}});
    QVERIFY(registered.ok());
    QVERIFY(!registered.text("message").isEmpty());
    const QJsonObject after = client.get(QStringLiteral("event"), {{"id", "301"}}).object("event");
    QCOMPARE(after.value(QStringLiteral("registered")), QJsonValue(true));
    // The participant count rises by exactly one with this registration.
    QCOMPARE(after.value(QStringLiteral("participants")).toInt(),
             before.value(QStringLiteral("participants")).toInt() + 1);
    // The new account's events are exactly the one just registered.
    QCOMPARE(
        ids(client.get(QStringLiteral("my_events")).json.value(QStringLiteral("items")).toArray()),
        QStringList{"301"});

    // Registering twice for the same event is a form error, not a repeat success.
    QCOMPARE(client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "301"}}).status,
             422);
    // Event 310 reports can_register false, and registering for it is refused with 422.
    const QJsonObject full = client.get(QStringLiteral("event"), {{"id", "310"}}).object("event");
    QCOMPARE(full.value(QStringLiteral("can_register")), QJsonValue(false));
    QCOMPARE(client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "310"}}).status,
             422);
    // Event 351 also refuses registration with 422.
    QCOMPARE(client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "351"}}).status,
             422);
    // An unknown event id is 404, whether registering for it or viewing it.
    QCOMPARE(client.post(QStringLiteral("event_register"), {{QStringLiteral("id"), "999"}}).status,
             404);
    QCOMPARE(client.get(QStringLiteral("event"), {{"id", "999"}}).status, 404);
}

void DemoServiceTest::joinAndLeave() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const QJsonObject target{{QStringLiteral("type"), "charity"}, {QStringLiteral("id"), "104"}};
    // Joining needs a signed-in user; the same target is used again after signUp.
    QCOMPARE(client.post(QStringLiteral("join"), target).status, 401);
    signUp(client);
    // The member count before joining, so the increase can be checked.
    const int members = client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "104"}})
                            .object("org")
                            .value(QStringLiteral("members"))
                            .toInt();

    const Answer joined = client.post(QStringLiteral("join"), target);
    QVERIFY(joined.ok());
    QCOMPARE(joined.text("membership"), QStringLiteral("member"));
    // The welcome message names the joined charity, 104.
    QCOMPARE(joined.text("message"),
             QStringLiteral("Welcome to Elimu Bora Trust! You are now a member."));
    const QJsonObject org =
        client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "104"}}).object("org");
    QCOMPARE(org.value(QStringLiteral("membership")).toString(), QStringLiteral("member"));
    QCOMPARE(org.value(QStringLiteral("members")).toInt(), members + 1);
    QCOMPARE(
        ids(client.get(QStringLiteral("my_orgs")).json.value(QStringLiteral("items")).toArray()),
        QStringList{"104"});
    // Joining again is not refused: the answer still reports "member", and the count is not
    // checked again.
    QCOMPARE(client.post(QStringLiteral("join"), target).text("membership"),
             QStringLiteral("member"));

    const Answer left = client.post(QStringLiteral("leave"), target);
    QVERIFY(left.ok());
    QCOMPARE(left.text("membership"), QStringLiteral("none"));
    QVERIFY(client.get(QStringLiteral("my_orgs"))
                .json.value(QStringLiteral("items"))
                .toArray()
                .isEmpty());
    // Leaving when no longer a member is a form error.
    QCOMPARE(client.post(QStringLiteral("leave"), target).status, 422);

    ServiceClient admin(m_service);
    QVERIFY(admin.hello().ok());
    QVERIFY(admin.login(QStringLiteral("baraka.mushi@example.co.tz")).ok());
    // The administrator's membership in their own charity is "admin".
    QCOMPARE(admin.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "101"}})
                 .object("org")
                 .value(QStringLiteral("membership"))
                 .toString(),
             QStringLiteral("admin"));
    // An administrator cannot leave their own organisation.
    QCOMPARE(admin
                 .post(QStringLiteral("leave"),
                       {{QStringLiteral("type"), "charity"}, {QStringLiteral("id"), "101"}})
                 .status,
             422);
}

// ---- Giving ----------------------------------------------------------------------------------

void DemoServiceTest::donateRefusals_data() {
    QTest::addColumn<QString>("org");
    QTest::addColumn<QJsonValue>("amount");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // a part of the message, or ""

    // The default minimum is 1000, and the message gives it formatted as "TZS 1,000".
    QTest::newRow("below the minimum") << "charity/101" << QJsonValue(999) << "0754123456"
                                       << "Asha" << 422 << "TZS 1,000";
    // Charity 112 has its own higher minimum, 2000, which the message names.
    QTest::newRow("below an organisation's own minimum")
        << "charity/112" << QJsonValue(1500) << "0754123456"
        << "Asha" << 422 << "TZS 2,000";
    // Amounts must be whole shillings, and must be numbers rather than text.
    QTest::newRow("fraction of a shilling") << "charity/101" << QJsonValue(1000.5) << "0754123456"
                                            << "Asha" << 422 << "";
    QTest::newRow("amount as words") << "charity/101" << QJsonValue("elfu kumi") << "0754123456"
                                     << "Asha" << 422 << "";
    // A missing amount is a malformed request (400) whose message names the field. Bad values get
    // 422 instead.
    QTest::newRow("amount missing")
        << "charity/101" << QJsonValue(QJsonValue::Undefined) << "0754123456"
        << "Asha" << 400 << "amount";
    // Above the maximum, the message names the limit of TZS 5,000,000.
    QTest::newRow("too large") << "charity/101" << QJsonValue(6000000) << "0754123456"
                               << "Asha" << 422 << "TZS 5,000,000";
    // A too-short number gets a message showing the expected local form.
    QTest::newRow("short phone") << "charity/101" << QJsonValue(5000) << "07541234"
                                 << "Asha" << 422 << "0712 345 678";
    // A Kenyan number and a landline are refused. Only the status is pinned, since the message
    // column is empty.
    QTest::newRow("Kenyan phone") << "charity/101" << QJsonValue(5000) << "+254712345678"
                                  << "Asha" << 422 << "";
    QTest::newRow("landline") << "charity/101" << QJsonValue(5000) << "0222123456"
                              << "Asha" << 422 << "";
    // A guest's name of blanks counts as missing.
    QTest::newRow("guest without a name") << "charity/101" << QJsonValue(5000) << "0754123456"
                                          << "  " << 422 << "name";
    // Charity 103 takes no mobile money, and the message points to its accounts.
    QTest::newRow("organisation without mobile money")
        << "charity/103" << QJsonValue(5000) << "0754123456"
        << "Asha" << 422 << "accounts";
    QTest::newRow("unknown organisation") << "charity/999" << QJsonValue(5000) << "0754123456"
                                          << "Asha" << 404 << "";
}

// Each row posts one donation as a fresh signed-out guest, so the name and phone rules for guests
// apply.
void DemoServiceTest::donateRefusals() {
    QFETCH(QString, org);
    QFETCH(QJsonValue, amount);
    QFETCH(QString, phone);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, message);

    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // "charity/101" splits into type "charity" (section 0 to 0) and id "101" (section 1 onward).
    QJsonObject body{{QStringLiteral("type"), org.section('/', 0, 0)},
                     {QStringLiteral("id"), org.section('/', 1)},
                     {QStringLiteral("phone"), phone},
                     {QStringLiteral("name"), name}};
    // An Undefined amount means the key is left out of the body entirely, not sent as null.
    if (!amount.isUndefined())
        body.insert(QStringLiteral("amount"), amount);
    const Answer a = client.post(QStringLiteral("donate"), body);
    QCOMPARE(a.status, status);
    QCOMPARE(a.json.value(QStringLiteral("success")), QJsonValue(false));
    // A refused donation never starts a payment, so no payment id is returned.
    QVERIFY(!a.json.contains(QStringLiteral("payment")));
    // An empty expected part passes for any message, because every string contains the empty
    // string.
    QVERIFY2(a.text("message").contains(message), qPrintable(a.text("message")));
}

void DemoServiceTest::paymentOutcomes_data() {
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("status");
    // The rows show the outcome chosen by amount and phone: 10000 completes, 13000 and 1013 fail,
    // 14000 is cancelled, and the phone 0700000000 never settles.
    QTest::newRow("ordinary payment") << 10000 << "0754123456"
                                      << "completed";
    QTest::newRow("phone in international form") << 10000 << "+255 754 123 456"
                                                 << "completed";
    QTest::newRow("13 thousand fails") << 13000 << "0754123456"
                                       << "failed";
    QTest::newRow("digits ending in 13 fail") << 1013 << "0754123456"
                                              << "failed";
    QTest::newRow("14 thousand is cancelled") << 14000 << "0688123456"
                                              << "cancelled";
    QTest::newRow("the silent phone never answers") << 10000 << "0700000000"
                                                    << "pending";
}

void DemoServiceTest::paymentOutcomes() {
    QFETCH(int, amount);
    QFETCH(QString, phone);
    QFETCH(QString, status);

    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // All rows give to group 205 as a signed-out guest.
    const QJsonObject org{{QStringLiteral("type"), "group"}, {QStringLiteral("id"), "205"}};
    QJsonObject body = org;
    body.insert(QStringLiteral("amount"), amount);
    body.insert(QStringLiteral("phone"), phone);
    body.insert(QStringLiteral("name"), QStringLiteral("Asha Mwakyusa"));
    const Answer started = client.post(QStringLiteral("donate"), body);
    QVERIFY2(started.ok(), started.raw.constData());
    const QString payment = started.text("payment");
    QVERIFY(!payment.isEmpty());

    QJsonObject follow = org;
    follow.insert(QStringLiteral("payment"), payment);
    const Answer waiting = client.post(QStringLiteral("donate_status"), follow);
    // Right after starting, every payment is pending, whatever its final outcome.
    QCOMPARE(waiting.text("status"), QStringLiteral("pending"));

    QVERIFY(client.advance(9)); // the default delay is 8 seconds
    const Answer done = client.post(QStringLiteral("donate_status"), follow);
    QVERIFY(done.ok());
    QCOMPARE(done.text("status"), status);
    QVERIFY(!done.text("message").isEmpty());
    // A guest gets membership "none" in the status answer, unlike the signed-in member in
    // completedDonationIsRecorded.
    QCOMPARE(done.text("membership"), QStringLiteral("none"));
    // The silent phone stays pending even an hour of service time later. This hour stays on the
    // shared clock for every later slot.
    if (status == QLatin1String("pending")) {
        QVERIFY(client.advance(3600));
        QCOMPARE(client.post(QStringLiteral("donate_status"), follow).text("status"),
                 QStringLiteral("pending"));
    }
}

void DemoServiceTest::completedDonationIsRecorded() {
    ServiceClient client(m_service);
    // signUp includes hello, so the client has both a session and a new signed-in account.
    signUp(client);
    const QJsonObject target{{QStringLiteral("type"), "charity"}, {QStringLiteral("id"), "105"}};
    // Joining first makes the status answer report "member" after the donation.
    QVERIFY(client.post(QStringLiteral("join"), target).ok());
    // Record totals and the unread count before any payment, to check the exact increases
    // afterwards.
    const QJsonObject before =
        client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "105"}}).object("org");
    const int unread = client.get(QStringLiteral("me"))
                           .object("counts")
                           .value(QStringLiteral("notifications"))
                           .toInt();

    // A payment that will fail, started but never followed. It is signed in, so the body carries
    // no name.
    QJsonObject failing = target;
    failing.insert(QStringLiteral("amount"), 13000);
    failing.insert(QStringLiteral("phone"), QStringLiteral("0754123456"));
    QVERIFY(client.post(QStringLiteral("donate"), failing).ok());
    QJsonObject body = target;
    body.insert(QStringLiteral("amount"), 7000);
    body.insert(QStringLiteral("phone"), QStringLiteral("0754123456"));
    const Answer started = client.post(QStringLiteral("donate"), body);
    QVERIFY(started.ok());
    // One advance covers both payments, since each resolves after the default delay.
    QVERIFY(client.advance(9));
    QJsonObject follow = target;
    follow.insert(QStringLiteral("payment"), started.text("payment"));
    const Answer done = client.post(QStringLiteral("donate_status"), follow);
    QCOMPARE(done.text("status"), QStringLiteral("completed"));
    // The message formats the amount with thousands separators and names charity 105.
    QCOMPARE(done.text("message"),
             QStringLiteral(
                 "Thank you! Your donation of TZS 7,000 to Upendo Orphans Centre was received."));
    QCOMPARE(done.text("membership"), QStringLiteral("member"));

    const Answer mine = client.get(QStringLiteral("my_donations"));
    const QJsonArray items = mine.json.value(QStringLiteral("items")).toArray();
    QCOMPARE(items.size(), 1); // the failed payment is no donation
    const QJsonObject donation = items.first().toObject();
    QCOMPARE(donation.value(QStringLiteral("amount")).toInt(), 7000);
    QCOMPARE(donation.value(QStringLiteral("status")).toString(), QStringLiteral("completed"));
    QCOMPARE(
        donation.value(QStringLiteral("org")).toObject().value(QStringLiteral("id")).toString(),
        QStringLiteral("105"));
    // The donation is dated on the shared service's fixed day.
    QVERIFY(donation.value(QStringLiteral("date")).toString().startsWith(firstDay));
    // The total sums this account's donations; here only the completed 7000.
    QCOMPARE(mine.json.value(QStringLiteral("total")).toInt(), 7000);

    const QJsonObject after =
        client.get(QStringLiteral("org"), {{"type", "charity"}, {"id", "105"}}).object("org");
    // The charity's raised amount and donation count grow by this payment only, not by the failed
    // one.
    QCOMPARE(after.value(QStringLiteral("raised")).toDouble(),
             before.value(QStringLiteral("raised")).toDouble() + 7000);
    QCOMPARE(after.value(QStringLiteral("donations")).toInt(),
             before.value(QStringLiteral("donations")).toInt() + 1);
    // The completed donation adds exactly one unread notification.
    QCOMPARE(client.get(QStringLiteral("me"))
                 .object("counts")
                 .value(QStringLiteral("notifications"))
                 .toInt(),
             unread + 1);
}

void DemoServiceTest::paymentsBelongToTheirSession() {
    ServiceClient payer(m_service);
    QVERIFY(payer.hello().ok());
    // A guest payment to charity 101 from one session, whose id is then asked for in three wrong
    // ways.
    const Answer started =
        payer.post(QStringLiteral("donate"), {{QStringLiteral("type"), "charity"},
                                              {QStringLiteral("id"), "101"},
                                              {QStringLiteral("amount"), 5000},
                                              {QStringLiteral("phone"), "0754123456"},
                                              {QStringLiteral("name"), "Asha"}});
    QVERIFY(started.ok());
    const QString payment = started.text("payment");

    ServiceClient stranger(m_service);
    QVERIFY(stranger.hello().ok());
    // Another session asking about this payment gets 404, the same answer as for an id that does
    // not exist.
    QCOMPARE(stranger
                 .post(QStringLiteral("donate_status"), {{QStringLiteral("type"), "charity"},
                                                         {QStringLiteral("id"), "101"},
                                                         {QStringLiteral("payment"), payment}})
                 .status,
             404);
    // The right session with the wrong organisation also gets 404: a payment is found only
    // together with its organisation.
    QCOMPARE(payer
                 .post(QStringLiteral("donate_status"), {{QStringLiteral("type"), "charity"},
                                                         {QStringLiteral("id"), "102"},
                                                         {QStringLiteral("payment"), payment}})
                 .status,
             404);
    // A made-up payment id is 404.
    QCOMPARE(payer
                 .post(QStringLiteral("donate_status"), {{QStringLiteral("type"), "charity"},
                                                         {QStringLiteral("id"), "101"},
                                                         {QStringLiteral("payment"), "ZWPNOTREAL"}})
                 .status,
             404);
}

// ---- Accounts --------------------------------------------------------------------------------

void DemoServiceTest::registrationCreatesAndSignsIn() {
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const QString phone = freshPhone();
    // First step: ask for a code by SMS for a new phone.
    const Answer sent =
        client.post(QStringLiteral("register_send"), {{QStringLiteral("method"), "phone"},
                                                      {QStringLiteral("contact"), phone},
                                                      {QStringLiteral("name"), "Rehema Kilonzo"}});
    QVERIFY2(sent.ok(), sent.raw.constData());
    // The answer shows the phone grouped for display. The last two digits come from the counter,
    // so for example "0765000103" gives "0765 000 103".
    QCOMPARE(sent.text("target"), QStringLiteral("0765 000 1%1").arg(phone.right(2)));
    // The code never appears in any HTTP answer. It is read from the service's standard output,
    // from the line starting with this prefix.
    const QString code = m_service.waitForLine(QStringLiteral("code for %1: ").arg(phone));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}$")).match(code).hasMatch());

    // A wrong code that is guaranteed to differ from the real one, even if the real code is
    // "000000".
    const QString wrong =
        code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    const Answer miss =
        client.post(QStringLiteral("register_verify"), {{QStringLiteral("code"), wrong}});
    QCOMPARE(miss.status, 422);
    // The first wrong code is only a form error and does not yet restart the registration.
    QVERIFY(!miss.json.contains(QStringLiteral("restart")));
    // Creating the account before the code is verified is refused.
    QCOMPARE(client
                 .post(QStringLiteral("register_create"),
                       {{QStringLiteral("full_name"), "Rehema Kilonzo"},
                        {QStringLiteral("phone"), phone},
                        {QStringLiteral("password"), "mwanzo2024"}})
                 .status,
             422);
    QVERIFY(client.post(QStringLiteral("register_verify"), {{QStringLiteral("code"), code}}).ok());

    // The password has blanks at both ends and inside. It is accepted and must later be typed the
    // same way, with its blanks, to sign in.
    const QJsonObject account{{QStringLiteral("full_name"), "Rehema Kilonzo"},
                              {QStringLiteral("phone"), phone},
                              {QStringLiteral("email"), "rehema@example.co.tz"},
                              {QStringLiteral("password"), " mwanzo 2024 "}};
    QJsonObject otherPhone = account;
    otherPhone.insert(QStringLiteral("phone"), QStringLiteral("0754999888"));
    // The account's phone must be the contact that was verified.
    QCOMPARE(client.post(QStringLiteral("register_create"), otherPhone).status, 422);
    QJsonObject shortPassword = account;
    shortPassword.insert(QStringLiteral("password"), QStringLiteral("1234567"));
    // Seven characters is one too few; the message states the 8-character minimum.
    QCOMPARE(client.post(QStringLiteral("register_create"), shortPassword).text("message"),
             QStringLiteral("The password must have at least 8 characters."));

    const Answer created = client.post(QStringLiteral("register_create"), account);
    QVERIFY2(created.ok(), created.raw.constData());
    QCOMPARE(created.object("user").value(QStringLiteral("name")).toString(),
             QStringLiteral("Rehema Kilonzo"));
    // A new account starts with one unread notification, its welcome.
    QCOMPARE(created.object("counts").value(QStringLiteral("notifications")).toInt(), 1);
    QCOMPARE(created.text("message"),
             QStringLiteral("Welcome to Zawadio, Rehema! Your account is ready."));
    // The optional e-mail given at creation is stored and reported by "me".
    QCOMPARE(
        client.get(QStringLiteral("me")).object("user").value(QStringLiteral("email")).toString(),
        QStringLiteral("rehema@example.co.tz"));

    ServiceClient again(m_service);
    QVERIFY(again.hello().ok());
    // A separate session signs in with the new phone and the exact password, blanks included.
    QVERIFY(again.login(phone, QStringLiteral(" mwanzo 2024 ")).ok());
    // The phone now has an account, so starting another registration with it is refused.
    QCOMPARE(again
                 .post(QStringLiteral("register_send"), {{QStringLiteral("method"), "phone"},
                                                         {QStringLiteral("contact"), phone},
                                                         {QStringLiteral("name"), "Someone Else"}})
                 .status,
             422);
}

void DemoServiceTest::registrationRestarts_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("three wrong codes") << "wrong";
    QTest::newRow("ten minutes pass") << "expire";
    QTest::newRow("verify without sending") << "unsent";
    QTest::newRow("resent code replaces the old one") << "resend";
}

void DemoServiceTest::registrationRestarts() {
    QFETCH(QString, how);
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    // Shares the phone counter, so each row's contact is new for the shared service.
    const QString contact = QStringLiteral("mgeni%1@example.co.tz").arg(++m_phones);
    QString code;
    // The "unsent" row skips the first step, so code stays empty.
    if (how != QLatin1String("unsent")) {
        const Answer sent =
            client.post(QStringLiteral("register_send"), {{QStringLiteral("method"), "email"},
                                                          {QStringLiteral("contact"), contact},
                                                          {QStringLiteral("name"), "Mgeni"}});
        QCOMPARE(sent.text("target"), contact);
        code = m_service.waitForLine(QStringLiteral("code for %1: ").arg(contact));
        QVERIFY(!code.isEmpty());
    }
    // For the unsent row the code is empty, so the wrong code is "000000".
    const QString wrong =
        code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    const auto verify = [&](const QString& c) {
        return client.post(QStringLiteral("register_verify"), {{QStringLiteral("code"), c}});
    };

    if (how == QLatin1String("wrong")) {
        // The first wrong code leaves two attempts.
        QCOMPARE(verify(wrong).text("message"),
                 QStringLiteral("The code is wrong. Attempts left: 2."));
        // The second wrong code still has no "restart" member at all.
        QCOMPARE(verify(wrong).json.value(QStringLiteral("restart")),
                 QJsonValue(QJsonValue::Undefined));
        // The third wrong code ends the attempt: 422 with restart true.
        const Answer third = verify(wrong);
        QCOMPARE(third.status, 422);
        QCOMPARE(third.json.value(QStringLiteral("restart")), QJsonValue(true));
        // Once restarted, even the right code gets restart, since the pending registration is
        // gone.
        QCOMPARE(verify(code).json.value(QStringLiteral("restart")), QJsonValue(true));
    } else if (how == QLatin1String("expire")) {
        // 601 seconds is just past the ten minutes a code lasts.
        QVERIFY(client.advance(601));
        const Answer late = verify(code);
        QCOMPARE(late.json.value(QStringLiteral("restart")), QJsonValue(true));
        QCOMPARE(late.text("message"),
                 QStringLiteral(
                     "The verification code has expired. Please start the registration again."));
        // After expiry, asking for a new code also answers restart instead of sending one.
        QCOMPARE(
            client.post(QStringLiteral("register_resend")).json.value(QStringLiteral("restart")),
            QJsonValue(true));
    } else if (how == QLatin1String("unsent")) {
        // With nothing sent in this session, both verify and create answer restart.
        QCOMPARE(verify(QStringLiteral("123456")).json.value(QStringLiteral("restart")),
                 QJsonValue(true));
        QCOMPARE(
            client.post(QStringLiteral("register_create"), {{QStringLiteral("full_name"), "Mgeni"}})
                .json.value(QStringLiteral("restart")),
            QJsonValue(true));
    } else {
        // Resending succeeds while the first code is still valid and prints a new code line.
        const Answer resent = client.post(QStringLiteral("register_resend"));
        QVERIFY(resent.ok());
        QVERIFY(!resent.text("message").isEmpty());
        const QString fresh = m_service.waitForLine(QStringLiteral("code for %1: ").arg(contact));
        QVERIFY(!fresh.isEmpty());
        // The new code may equal the old one by chance. Only when it differs must the old one be
        // refused.
        if (fresh != code)
            QCOMPARE(verify(code).status, 422);
        // The newest code completes verification.
        QVERIFY(verify(fresh).ok());
    }
}

void DemoServiceTest::registrationRefusals_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The seeded phone typed with blanks is still recognised as taken.
    QTest::newRow("phone with an account")
        << "phone"
        << "0712 345 678"
        << "Asha"
        << "This phone number already has an account. Sign in instead.";
    // E-mail addresses are matched without regard to letter case.
    QTest::newRow("e-mail with an account")
        << "email"
        << "Baraka.Mushi@example.co.tz"
        << "Asha"
        << "This email address already has an account. Sign in instead.";
    QTest::newRow("not an e-mail address") << "email"
                                           << "asha.example.co.tz"
                                           << "Asha"
                                           << "The email address is not valid.";
    QTest::newRow("not a mobile number")
        << "phone"
        << "12345"
        << "Asha"
        << "The phone number is not valid. Use the form 0712 345 678.";
    QTest::newRow("name of blanks") << "phone"
                                    << "0765999000"
                                    << "   "
                                    << "Type your full name.";
    // Only SMS or e-mail codes are offered; any other method is refused with this message.
    QTest::newRow("unknown method") << "pigeon"
                                    << "0765999000"
                                    << "Asha"
                                    << "Choose to get the code by SMS or by email.";
}

void DemoServiceTest::registrationRefusals() {
    QFETCH(QString, method);
    QFETCH(QString, contact);
    QFETCH(QString, name);
    QFETCH(QString, message);
    ServiceClient client(m_service);
    QVERIFY(client.hello().ok());
    const Answer a =
        client.post(QStringLiteral("register_send"), {{QStringLiteral("method"), method},
                                                      {QStringLiteral("contact"), contact},
                                                      {QStringLiteral("name"), name}});
    QCOMPARE(a.status, 422);
    QCOMPARE(a.text("message"), message);
    // A refused first step returns no "target", since no code was sent.
    QVERIFY(!a.json.contains(QStringLiteral("target")));
}

void DemoServiceTest::profileAndPassword() {
    ServiceClient client(m_service);
    // The account is created with registerAccount's default password, which the password changes
    // below depend on.
    signUp(client, QStringLiteral("Saidi Mrisho"));
    // Every update sends the full profile with a fixed location; empty arguments send empty
    // strings.
    const auto profile = [&](const QString& name, const QString& email, const QString& phone) {
        return client.post(QStringLiteral("update_profile"),
                           {{QStringLiteral("full_name"), name},
                            {QStringLiteral("email"), email},
                            {QStringLiteral("phone"), phone},
                            {QStringLiteral("location"), "Mbeya"}});
    };
    // An empty name and an incomplete e-mail are both form errors.
    QCOMPARE(profile(QString(), QStringLiteral("saidi@example.co.tz"), QString()).status, 422);
    QCOMPARE(profile(QStringLiteral("Saidi Mrisho"), QStringLiteral("saidi@"), QString()).status,
             422);
    // The phone of another account is refused with the same message that registration uses.
    QCOMPARE(profile(QStringLiteral("Saidi Mrisho"), QString(), QStringLiteral("0712345678"))
                 .text("message"),
             QStringLiteral("This phone number already has an account. Sign in instead."));
    // The e-mail is set, and the phone is changed to a new number typed in international form with
    // blanks.
    const Answer saved =
        profile(QStringLiteral("Saidi A. Mrisho"), QStringLiteral("saidi@example.co.tz"),
                QStringLiteral("+255 765 000 999"));
    QVERIFY2(saved.ok(), saved.raw.constData());
    QCOMPARE(saved.text("message"), QStringLiteral("Your profile was saved."));
    const QJsonObject user = saved.object("user");
    QCOMPARE(user.value(QStringLiteral("name")).toString(), QStringLiteral("Saidi A. Mrisho"));
    // The phone is stored in international form without the plus or blanks.
    QCOMPARE(user.value(QStringLiteral("phone")).toString(), QStringLiteral("255765000999"));
    QCOMPARE(user.value(QStringLiteral("location")).toString(), QStringLiteral("Mbeya"));
    // The saved answer also carries the counts object, as sign-in answers do.
    QVERIFY(saved.json.value(QStringLiteral("counts")).isObject());

    const auto change = [&](const QString& current, const QString& fresh, const QString& repeat) {
        return client.post(QStringLiteral("change_password"),
                           {{QStringLiteral("current_password"), current},
                            {QStringLiteral("new_password"), fresh},
                            {QStringLiteral("confirm_password"), repeat}});
    };
    // A wrong current password is a form error, never the 401 that would end the sign-in.
    QCOMPARE(change(QStringLiteral("wrong-one"), QStringLiteral("mpya12345"),
                    QStringLiteral("mpya12345"))
                 .status,
             422);
    // A new password below 8 characters is refused.
    QCOMPARE(
        change(QStringLiteral("mwanzo2024"), QStringLiteral("mpya"), QStringLiteral("mpya")).status,
        422);
    // Mismatched confirmation gets its own message.
    QCOMPARE(change(QStringLiteral("mwanzo2024"), QStringLiteral("mpya12345"),
                    QStringLiteral("mpya1234"))
                 .text("message"),
             QStringLiteral("The new password and its repeat do not match."));
    const Answer changed = change(QStringLiteral("mwanzo2024"), QStringLiteral("mpya12345"),
                                  QStringLiteral("mpya12345"));
    QVERIFY(changed.ok());
    QCOMPARE(changed.text("message"), QStringLiteral("Your password was changed."));
    // Changing the password keeps the current session signed in.
    QVERIFY(client.get(QStringLiteral("me")).json.contains(QStringLiteral("user")));

    ServiceClient later(m_service);
    QVERIFY(later.hello().ok());
    // The old password no longer works, signing in by the e-mail set above.
    QCOMPARE(
        later.login(QStringLiteral("saidi@example.co.tz"), QStringLiteral("mwanzo2024")).status,
        401);
    // The new password works with the updated phone in local form, which also confirms the phone
    // change took effect.
    QVERIFY(later.login(QStringLiteral("0765000999"), QStringLiteral("mpya12345")).ok());
}

void DemoServiceTest::notificationsAndUnreadCount() {
    ServiceClient client(m_service);
    signUp(client);
    // Joining group 209 adds a notification to the account's welcome.
    QVERIFY(client
                .post(QStringLiteral("join"),
                      {{QStringLiteral("type"), "group"}, {QStringLiteral("id"), "209"}})
                .ok());
    // Two unread notifications: the welcome from registration and the one for joining.
    QCOMPARE(client.get(QStringLiteral("me"))
                 .object("counts")
                 .value(QStringLiteral("notifications"))
                 .toInt(),
             2);

    const QJsonArray items =
        client.get(QStringLiteral("notifications")).json.value(QStringLiteral("items")).toArray();
    QCOMPARE(items.size(), 2);
    for (const QJsonValue& v : items) {
        const QJsonObject n = v.toObject();
        QVERIFY(!n.value(QStringLiteral("title")).toString().isEmpty());
        QVERIFY(!n.value(QStringLiteral("message")).toString().isEmpty());
        // Notifications carry the fixed day as their date, and each one links into the service.
        QVERIFY(n.value(QStringLiteral("date")).toString().startsWith(firstDay));
        QCOMPARE(n.value(QStringLiteral("read")), QJsonValue(false));
        QVERIFY(n.value(QStringLiteral("link")).toString().startsWith(m_service.base()));
    }
    // Newest first: the joining notice comes before the welcome.
    QCOMPARE(items.first().toObject().value(QStringLiteral("title")).toString(),
             QStringLiteral("You joined"));

    // notifications_read marks every notification read at once, taking no body.
    const Answer read = client.post(QStringLiteral("notifications_read"));
    QVERIFY(read.ok());
    QCOMPARE(client.get(QStringLiteral("me"))
                 .object("counts")
                 .value(QStringLiteral("notifications"))
                 .toInt(),
             0);
    for (const QJsonValue& v :
         client.get(QStringLiteral("notifications")).json.value(QStringLiteral("items")).toArray())
        QCOMPARE(v.toObject().value(QStringLiteral("read")), QJsonValue(true));
}

void DemoServiceTest::seededHistory() {
    // A Swahili session, so seeded notification titles come in Swahili.
    ServiceClient client(m_service, QStringLiteral("sw"));
    QVERIFY(client.hello().ok());
    QVERIFY(client.login(QStringLiteral("amina.juma@example.co.tz")).ok());

    const Answer donations = client.get(QStringLiteral("my_donations"));
    QSet<QString> statuses, methods;
    for (const QJsonValue& v : donations.json.value(QStringLiteral("items")).toArray()) {
        statuses.insert(v.toObject().value(QStringLiteral("status")).toString());
        methods.insert(v.toObject().value(QStringLiteral("method")).toString());
    }
    // The seeded account's donations cover exactly these four statuses, and include bank transfers
    // and cash.
    QCOMPARE(statuses, (QSet<QString>{"pending", "verified", "completed", "rejected"}));
    QVERIFY(methods.contains(QStringLiteral("bank_transfer")) &&
            methods.contains(QStringLiteral("cash")));
    QCOMPARE(donations.json.value(QStringLiteral("total")).toInt(),
             85000); // completed and verified

    const QJsonArray notes =
        client.get(QStringLiteral("notifications")).json.value(QStringLiteral("items")).toArray();
    int withLink = 0;
    // "9999" sorts above any ISO date, so the first comparison always passes. After that each date
    // must be no later than the one before, which means newest first.
    QString previous = QStringLiteral("9999");
    for (const QJsonValue& v : notes) {
        withLink += v.toObject().contains(QStringLiteral("link")) ? 1 : 0;
        QVERIFY(v.toObject().value(QStringLiteral("date")).toString() <= previous);
        previous = v.toObject().value(QStringLiteral("date")).toString();
    }
    // Some seeded notifications carry a link and some do not.
    QVERIFY(withLink > 0 && withLink < notes.size());
    QCOMPARE(notes.first().toObject().value(QStringLiteral("title")).toString(),
             QStringLiteral("Tukio linakaribia"));
    // The seeded account belongs to at least three organisations and is registered for at least
    // two events.
    QVERIFY(client.get(QStringLiteral("my_orgs"))
                .json.value(QStringLiteral("items"))
                .toArray()
                .size() >= 3);
    QVERIFY(client.get(QStringLiteral("my_events"))
                .json.value(QStringLiteral("items"))
                .toArray()
                .size() >= 2);
}

// ---- Instances with their own options --------------------------------------------------------

void DemoServiceTest::signInEndsAfterSessionSeconds() {
    DemoService service;
    // Sign-ins last 60 seconds of service time. --test-controls lets the test move this instance's
    // clock.
    QVERIFY(service.start({QStringLiteral("--session-seconds"), QStringLiteral("60"),
                           QStringLiteral("--test-controls")}));
    ServiceClient client(service);
    QVERIFY(client.hello().ok());
    QVERIFY(client.login(QStringLiteral("0712345678")).ok());
    // At 30 seconds, the sign-in is still active.
    QVERIFY(client.advance(30));
    QVERIFY(client.get(QStringLiteral("me")).json.contains(QStringLiteral("user")));

    // 30 + 31 = 61 seconds, one past the limit, so the next signed-in action reports the end.
    QVERIFY(client.advance(31));
    const Answer ended = client.get(QStringLiteral("my_orgs"));
    QCOMPARE(ended.status, 401);
    QCOMPARE(ended.text("message"),
             QStringLiteral("Your sign-in has ended. Please sign in again."));
    // The token stays known, signed out.
    const Answer me = client.get(QStringLiteral("me"));
    QVERIFY(me.ok());
    QVERIFY(!me.json.contains(QStringLiteral("user")));
    // Actions that need no sign-in keep working with the same token.
    QVERIFY(client.get(QStringLiteral("home")).ok());

    // Signing in again starts a new period; a login right after an end goes through.
    QVERIFY(client.login(QStringLiteral("0712345678")).ok());
    // The login at 61 seconds started a new 60-second period. Another 61 seconds ends it, and a
    // login right after still succeeds.
    QVERIFY(client.advance(61));
    QVERIFY(client.login(QStringLiteral("0712345678")).ok());
    QVERIFY(client.get(QStringLiteral("my_orgs")).ok());
}

void DemoServiceTest::configurationFlagsAndRealDate() {
    DemoService service;
    // Started without --today or --test-controls, so it uses the real date and its clock cannot be
    // moved.
    QVERIFY(service.start(
        {QStringLiteral("--min-build"), QStringLiteral("4"), QStringLiteral("--latest-build"),
         QStringLiteral("5"), QStringLiteral("--latest-version"), QStringLiteral("1.1.0"),
         QStringLiteral("--android-url"), QStringLiteral("https://example.org/zawadio.apk")}));
    ServiceClient client(service);
    // The build numbers, version and download link come straight from the flags.
    const QJsonObject app = client.hello().object("app");
    QCOMPARE(app.value(QStringLiteral("min_build")).toInt(), 4);
    QCOMPARE(app.value(QStringLiteral("latest_build")).toInt(), 5);
    QCOMPARE(app.value(QStringLiteral("latest_version")).toString(), QStringLiteral("1.1.0"));
    QCOMPARE(app.value(QStringLiteral("android_url")).toString(),
             QStringLiteral("https://example.org/zawadio.apk"));

    // Without --today the events sit around the real date.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QJsonArray upcoming =
        client.get(QStringLiteral("events"), {{"when", "upcoming"}, {"page", "1"}})
            .json.value(QStringLiteral("items"))
            .toArray();
    const QJsonArray past = client.get(QStringLiteral("events"), {{"when", "past"}, {"page", "1"}})
                                .json.value(QStringLiteral("items"))
                                .toArray();
    QVERIFY(!upcoming.isEmpty() && !past.isEmpty());
    // Compared with the test machine's local date: the first upcoming event is on or after today,
    // and the newest past one is before it.
    QVERIFY(upcoming.first().toObject().value(QStringLiteral("date")).toString() >= today);
    QVERIFY(past.first().toObject().value(QStringLiteral("date")).toString() < today);
}

void DemoServiceTest::timeScaleSpeedsUpPayments() {
    DemoService service;
    // 8 seconds of service time pass in 20 milliseconds.
    QVERIFY(service.start({QStringLiteral("--time-scale"), QStringLiteral("400")}));
    ServiceClient client(service);
    QVERIFY(client.hello().ok());
    const QJsonObject org{{QStringLiteral("type"), "charity"}, {QStringLiteral("id"), "102"}};
    QJsonObject body = org;
    body.insert(QStringLiteral("amount"), 20000);
    body.insert(QStringLiteral("phone"), QStringLiteral("0754123456"));
    body.insert(QStringLiteral("name"), QStringLiteral("Asha"));
    const Answer started = client.post(QStringLiteral("donate"), body);
    QVERIFY(started.ok());
    QJsonObject follow = org;
    follow.insert(QStringLiteral("payment"), started.text("payment"));
    // qWaitFor polls the payment status until it reads "completed", for up to 3000 ms, far more
    // than the 20 ms the scaled delay needs.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return client.post(QStringLiteral("donate_status"), follow).text("status") ==
                   QLatin1String("completed");
        },
        3000));
}

void DemoServiceTest::servesHttpsWithCertificate() {
    DemoService service;
    // DEMO_TLS_DIR is a string macro from the build; adjacent string literals join it to each file
    // name.
    QVERIFY(service.start({QStringLiteral("--cert"), QStringLiteral(DEMO_TLS_DIR "/demo-cert.pem"),
                           QStringLiteral("--key"), QStringLiteral(DEMO_TLS_DIR "/demo-key.pem")}));
    // With a certificate and key, the reported base switches to https on the loopback address.
    QVERIFY(service.base().startsWith(QLatin1String("https://127.0.0.1:")));
    ServiceClient client(service);
    // Start from the default configuration, then replace its CA list with only the demo
    // certificate, so the service's certificate verifies against it.
    client.tls = QSslConfiguration::defaultConfiguration();
    client.tls.setCaCertificates(
        QSslCertificate::fromPath(QStringLiteral(DEMO_TLS_DIR "/demo-cert.pem")));
    const Answer hello = client.hello();
    QVERIFY2(hello.ok(), hello.raw.constData());
    QVERIFY(client.get(QStringLiteral("home")).ok());
}

void DemoServiceTest::seedRepeatsAndStopsCleanly() {
    DemoService one, two;
    // Two instances with the same seed, running at the same time.
    QVERIFY(one.start({QStringLiteral("--seed"), QStringLiteral("7")}));
    QVERIFY(two.start({QStringLiteral("--seed"), QStringLiteral("7")}));
    ServiceClient a(one), b(two);
    QVERIFY(a.hello().ok());
    QVERIFY(b.hello().ok());
    // The same seed gives the same first token on both instances.
    QCOMPARE(a.token, b.token);
    // Only instance one gets a login, so its log must show exactly two requests: hello and login.
    QVERIFY(a.login(QStringLiteral("0712345678")).ok());

    // stop sends SIGTERM. An exit code of 0 means each instance shut down on its own rather than
    // crashing or being left running.
    QCOMPARE(one.stop(), 0);
    QCOMPARE(two.stop(), 0);
    // One JSON object per request on standard error, without the token.
    const QString log = one.standardError();
    // The request log must never include a session token.
    QVERIFY(!log.contains(a.token));
    int requests = 0;
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject entry = QJsonDocument::fromJson(line.toUtf8()).object();
        // Every non-empty line must parse as a JSON object. Entries without "action" are allowed
        // but not counted.
        QVERIFY2(!entry.isEmpty(), qPrintable(line));
        if (entry.contains(QStringLiteral("action"))) {
            ++requests;
            QVERIFY(entry.value(QStringLiteral("status")).isDouble());
            QVERIFY(entry.value(QStringLiteral("ms")).isDouble());
            QVERIFY(entry.contains(QStringLiteral("method")));
        }
    }
    // Instance one received exactly two requests, hello and login, and logged each once.
    QCOMPARE(requests, 2);
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file
// rather than in a header.
QTEST_GUILESS_MAIN(DemoServiceTest)
#include "test_demo_service.moc"
