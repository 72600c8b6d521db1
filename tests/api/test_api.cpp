/*
 * Exercises the ZawaApi client end to end against local fake servers. It checks the exact bytes of
 * each request (target, header order and body) and how answers are read into a result or an
 * ApiException. It also covers how broken transports, time limits and retries behave, how
 * connections are reused, opened ahead and closed when idle, and which base URL overrides are
 * accepted. Most tests start a FakeService or FaultServer, point a ZawaApi at its URL, run one
 * call to completion through await or apiFailure, then inspect what the server recorded.
 * Data-driven tests pair a _data method that fills QTest rows with a test method that fetches one
 * row per run. A few tests call read directly on a client aimed at a refused address, so no
 * network is involved.
 */
#include "api/base_url.h"
#include "api/strict_json.h"
#include "api/zawa_api.h"
#include "records/text_limits.h"
#include "support/await.h"
#include "support/fake_service.h"
#include "support/fault_server.h"
#include "support/json.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

#include <zlib.h>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

// These registrations let QTest columns and QFETCH carry the client's Query and Body types and the
// fault server's Fault and HeaderList; addColumn needs each column type known to the meta-type
// system.
Q_DECLARE_METATYPE(zawadio::Query)
Q_DECLARE_METATYPE(zawadio::Body)
Q_DECLARE_METATYPE(zawadio::testing::Fault)
Q_DECLARE_METATYPE(zawadio::testing::HeaderList)

namespace {

// The headers the client itself is responsible for, in the order they were received. Qt adds
// others (Host, Connection, Accept-Encoding, User-Agent...), which are left out.
HeaderList ownHeaders(const RecordedRequest& request) {
    // Names are compared case-insensitively against each received header, so a header written in
    // another case still counts.
    static const QList<QByteArray> own = {"Accept", "X-Zawa-Lang", "X-Zawa-Device", "X-Zawa-Token",
                                          "Content-Type"};
    HeaderList result;
    // The outer loop walks the headers as received, so the result keeps the order of the wire, not
    // of the list above.
    for (const auto& header : request.headers) {
        for (const QByteArray& name : own) {
            // The listed names differ from one another, so a header matches at most one of them
            // and is appended once; a header sent twice appears twice, which headersInOrder's
            // comparison would catch.
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                result.append(header);
        }
    }
    return result;
}

// The body compressed as the service would send it with "Content-Encoding: gzip".
QByteArray gzip(const QByteArray& data) {
    // Value-initialising the stream zeroes zalloc, zfree and opaque, so zlib uses its default
    // allocator.
    z_stream stream{};
    // Window bits of 16 + MAX_WBITS ask zlib for a gzip header and trailer rather than a bare zlib
    // stream, matching what "Content-Encoding: gzip" announces.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        qFatal("deflateInit2 failed");
    // deflateBound gives the largest size the compressed output can reach, so a single deflate
    // call with Z_FINISH can write everything into this buffer and must return Z_STREAM_END.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   Qt::Uninitialized);
    // zlib's input pointer is non-const although deflate only reads through it, hence the cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        qFatal("deflate failed");
    // The buffer was sized for the worst case; it is shrunk to the bytes actually written before
    // the stream is freed.
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The client's own failure texts: "no connection" for a broken exchange and "unreadable" for an
// answer that is not a readable answer object. The Swahili ones appear for the language "sw",
// which is also what a client with no language set sends (retryUsesCurrentTokenAndLanguage sees
// "sw").
const QString swahiliNoConnection = QStringLiteral("Hakuna mtandao. Angalia intaneti yako.");
const QString englishNoConnection = QStringLiteral("No connection. Check your internet.");
const QString swahiliUnreadable = QStringLiteral("Seva imejibu kitu kisichosomeka.");
const QString englishUnreadable =
    QStringLiteral("The server gave an answer that could not be read.");

// Answers every request with a plain success.
Answer plainSuccess(const RecordedRequest&) {
    // Used where only the request matters, not the answer.
    return Answer::json(200, {{"success", true}});
}

// A donation (a POST) or `me` (a GET) through a server that breaks the exchange, with the English
// texts and a short time limit. The client stays with the caller, so a request it sent again by
// mistake would still show up at the server.
std::optional<ApiException> brokenCall(ZawaApi& api, bool post) {
    // English texts let the message be compared with the constants above; the 300 ms limit keeps a
    // hanging fault from holding the test for long.
    api.setLang("en");
    api.setRequestLimit(300ms);
    // The POST is a donation with an amount, a write that must not be repeated; apiFailure returns
    // the ApiException the call ended with, or nothing if it succeeded.
    return apiFailure(post ? api.post("donate", {{"amount", 500}}) : api.get("me"));
}

} // namespace

// One private slot per test or per _data and test pair; QTest runs them in declaration order,
// after initTestCase.
class ApiTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, so listeners created with trustedIdentity() can complete the
    // TLS handshake with the client.
    void initTestCase() { trustCertificate(trustedIdentity().certificate); }

    void queryOnTheWire_data();
    void queryOnTheWire();
    void postUrlCarriesOnlyAction();
    void baseUrlPathIsKept();

    void headersInOrder_data();
    void headersInOrder();
    void unsafeHeaderValueNeverReachesTheWire_data();
    void unsafeHeaderValueNeverReachesTheWire();

    void postBody_data();
    void postBody();
    void getSendsNoBody();

    void reading_data();
    void reading();
    void ownTextsFollowLanguage_data();
    void ownTextsFollowLanguage();
    void strictJson_data();
    void strictJson();
    void nestingDepth_data();
    void nestingDepth();
    void oversizedAnswer_data();
    void oversizedAnswer();
    void largestAnswerIsRead();
    void longTextsArriveCut();
    void compressedAnswers_data();
    void compressedAnswers();

    void transportFailure_data();
    void transportFailure();
    void chunkedFramingFaultIsNeverASuccess_data();
    void chunkedFramingFaultIsNeverASuccess();
    void closeDelimitedAnswerIsAnAnswer_data();
    void closeDelimitedAnswerIsAnAnswer();
    void limitCoversWholeExchange();
    void retryUsesCurrentTokenAndLanguage();
    void lateAnswerIsIgnored();
    void callsRunSideBySide();
    void clientDestroyedDuringCall();
    void clientDestroyedDuringRetry();

    void connectionReusedThenClosedWhenIdle();
    void connectionsOpenedAhead_data();
    void connectionsOpenedAhead();
    void retryClientClosedAfterItsAttempt();
    void trustedTlsWorks();

    void chooseBaseUrl_data();
    void chooseBaseUrl();
};

// ---- request format -------------------------------------------------------------------------

void ApiTest::queryOnTheWire_data() {
    QTest::addColumn<Query>("query");
    QTest::addColumn<QByteArray>("target");

    // With no query the target is the fixed path and the action, which always comes first.
    QTest::newRow("empty query: action only") << Query{} << QByteArray("/api/app?action=orgs");
    QTest::newRow("order kept, not sorted")
        << Query{{"type", "group"}, {"page", "2"}, {"category", "health"}, {"q", "a"}}
        << QByteArray("/api/app?action=orgs&type=group&page=2&category=health&q=a");
    // Spaces become '+', the form encoding, not %20.
    QTest::newRow("space as plus")
        << Query{{"q", "Dar es Salaam"}} << QByteArray("/api/app?action=orgs&q=Dar+es+Salaam");
    // A literal '+' must be escaped or the service would decode it as a space: "+255 712" goes out
    // as "%2B255+712".
    QTest::newRow("literal plus encoded")
        << Query{{"phone", "+255 712 345678"}}
        << QByteArray("/api/app?action=orgs&phone=%2B255+712+345678");
    QTest::newRow("slash") << Query{{"q", "Zanzibar/Unguja"}}
                           << QByteArray("/api/app?action=orgs&q=Zanzibar%2FUnguja");
    QTest::newRow("utf-8") << Query{{"q", "Ñyamagana ñ"}}
                           << QByteArray("/api/app?action=orgs&q=%C3%91yamagana+%C3%B1");
    // Keys are escaped like values. The value "%20" goes out as "%2520" because '%' itself becomes
    // %25, so the service decodes the three characters and not a space.
    QTest::newRow("delimiters in key and value")
        << Query{{"a&b", "x=y&z"}, {"p q", "%20"}}
        << QByteArray("/api/app?action=orgs&a%26b=x%3Dy%26z&p+q=%2520");
    QTest::newRow("question mark and hash")
        << Query{{"q", "why?#1"}} << QByteArray("/api/app?action=orgs&q=why%3F%231");
    // An empty value still sends "q=" rather than dropping the pair.
    QTest::newRow("empty value kept")
        << Query{{"q", ""}, {"page", "1"}} << QByteArray("/api/app?action=orgs&q=&page=1");
}

void ApiTest::queryOnTheWire() {
    QFETCH(Query, query);
    QFETCH(QByteArray, target);
    // Each row builds its own service on a free port and its own client, so nothing carries over
    // between rows.
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson("orgs", 200, {{"success", true}});
    ZawaApi api(service.baseUrl());

    // The answer is not looked at; only what reached the service matters here.
    await(api.get("orgs", query));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests()[0].method, QByteArray("GET"));
    QCOMPARE(service.requests()[0].target, target);
    // What the service decodes is what the caller gave.
    QCOMPARE(service.requests()[0].action(), QStringLiteral("orgs"));
}

void ApiTest::postUrlCarriesOnlyAction() {
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson("join", 200, {{"success", true}});
    ZawaApi api(service.baseUrl());

    // Members go in the JSON body and never in the URL, so the target holds only the action.
    await(api.post("join", {{"type", "charity"}, {"id", "12"}}));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests()[0].method, QByteArray("POST"));
    QCOMPARE(service.requests()[0].target, QByteArray("/api/app?action=join"));
}

void ApiTest::baseUrlPathIsKept() {
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson("home", 200, {{"success", true}});
    // Resolving "zawadio/" against the service URL gives a base with a path; the client must add
    // its own path below it rather than replace it.
    ZawaApi api(service.baseUrl().resolved(QUrl("zawadio/")));

    await(api.get("home"));
    // value(0) yields an empty request instead of indexing past the end if nothing arrived, so the
    // comparison fails cleanly.
    QCOMPARE(service.requests().value(0).target, QByteArray("/zawadio/api/app?action=home"));
}

// Each row lists the client's own headers in wire order: Accept and X-Zawa-Lang always,
// X-Zawa-Device only for a non-empty device, X-Zawa-Token only when a token is set, and
// Content-Type only on a POST, after all the others.
void ApiTest::headersInOrder_data() {
    QTest::addColumn<bool>("post");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("device");
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<HeaderList>("expected");

    // A POST body is always declared as UTF-8 JSON.
    const QByteArray json = "application/json; charset=utf-8";
    QTest::newRow("get, nothing optional")
        << false << "sw"
        << "" << std::optional<QString>()
        << HeaderList{{"Accept", "application/json"}, {"X-Zawa-Lang", "sw"}};
    QTest::newRow("get, all set") << false << "en"
                                  << "Desktop PC" << std::optional<QString>("t0k")
                                  << HeaderList{{"Accept", "application/json"},
                                                {"X-Zawa-Lang", "en"},
                                                {"X-Zawa-Device", "Desktop PC"},
                                                {"X-Zawa-Token", "t0k"}};
    // Device and token are independent: the token goes out without a device header.
    QTest::newRow("get, token without device")
        << false << "sw"
        << "" << std::optional<QString>("abc")
        << HeaderList{
               {"Accept", "application/json"}, {"X-Zawa-Lang", "sw"}, {"X-Zawa-Token", "abc"}};
    QTest::newRow("post, nothing optional")
        << true << "sw"
        << "" << std::optional<QString>()
        << HeaderList{
               {"Accept", "application/json"}, {"X-Zawa-Lang", "sw"}, {"Content-Type", json}};
    QTest::newRow("post, all set") << true << "en"
                                   << "PC-7" << std::optional<QString>("xyz")
                                   << HeaderList{{"Accept", "application/json"},
                                                 {"X-Zawa-Lang", "en"},
                                                 {"X-Zawa-Device", "PC-7"},
                                                 {"X-Zawa-Token", "xyz"},
                                                 {"Content-Type", json}};
}

void ApiTest::headersInOrder() {
    QFETCH(bool, post);
    QFETCH(QString, lang);
    QFETCH(QString, device);
    QFETCH(std::optional<QString>, token);
    QFETCH(HeaderList, expected);
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson("me", 200, {{"success", true}});
    ZawaApi api(service.baseUrl());
    api.setLang(lang);
    api.setDevice(device);
    // An empty optional means no token, which leaves the header out instead of sending it empty.
    api.setToken(token);

    // A POST without members still sends Content-Type, since its body holds at least the action
    // (postBody's first row).
    await(post ? api.post("me") : api.get("me"));
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(ownHeaders(service.requests()[0]), expected);
}

// Each row spoils exactly one header value with a line break or a NUL and names that header in
// leftOut; the other two values stay clean.
void ApiTest::unsafeHeaderValueNeverReachesTheWire_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("leftOut");

    QTest::newRow("token with CR LF") << "sw"
                                      << "PC"
                                      << "abc\r\nX-Evil: 1" << QByteArray("X-Zawa-Token");
    QTest::newRow("token with LF only") << "sw"
                                        << "PC"
                                        << "abc\nX-Evil: 1" << QByteArray("X-Zawa-Token");
    // The length is given so the NUL stays inside the string instead of ending it.
    QTest::newRow("token with NUL")
        << "sw"
        << "PC" << QString::fromLatin1("ab\0c", 4) << QByteArray("X-Zawa-Token");
    QTest::newRow("language with CR LF") << "en\r\nX-Evil: 1"
                                         << "PC"
                                         << "t0k" << QByteArray("X-Zawa-Lang");
    QTest::newRow("device with CR") << "sw"
                                    << "PC\rX-Evil: 1"
                                    << "t0k" << QByteArray("X-Zawa-Device");
}

// A value that would break the header block is left out; the request carries the other headers
// and nothing of the broken value.
void ApiTest::unsafeHeaderValueNeverReachesTheWire() {
    QFETCH(QString, lang);
    QFETCH(QString, device);
    QFETCH(QString, token);
    QFETCH(QByteArray, leftOut);
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler(plainSuccess);
    ZawaApi api(service.baseUrl());
    api.setLang(lang);
    api.setDevice(device);
    api.setToken(token);

    // The same client sends a GET and then a POST, so both paths meet the same values; clearing
    // the record keeps each pass to its own request.
    for (const bool post : {false, true}) {
        service.clearRequests();
        await(post ? api.post("me") : api.get("me"));
        QCOMPARE(service.requests().size(), 1);
        const RecordedRequest request = service.requests()[0];
        QVERIFY(!request.hasHeader("X-Evil"));
        QVERIFY(!request.hasHeader(leftOut));
        // Accept carries no user value and must always be present.
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        // Every header other than the spoiled one must still go out, so dropping all headers would
        // fail here.
        for (const QByteArray& kept :
             {QByteArray("X-Zawa-Lang"), QByteArray("X-Zawa-Device"), QByteArray("X-Zawa-Token")}) {
            if (kept != leftOut)
                QVERIFY2(request.hasHeader(kept), kept.constData());
        }
        // Scans every received header, Qt's included, so a value split into an extra header line
        // is caught whatever its name.
        for (const auto& [name, value] : request.headers)
            QVERIFY2(!value.contains("Evil") && !name.contains("Evil"), name.constData());
    }
}

// Each expected body is exact: members in the caller's order, then "action" added as the last
// member, compact with no spaces.
void ApiTest::postBody_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Body>("body");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("no members: action only")
        << "logout" << Body{} << QByteArray(R"({"action":"logout"})");
    QTest::newRow("caller's order, action last")
        << "donate"
        << Body{{"type", "charity"},
                {"id", "42"},
                {"amount", 13000},
                {"phone", "+255712345678"},
                {"name", "Asha"}}
        << QByteArray(
               R"({"type":"charity","id":"42","amount":13000,"phone":"+255712345678","name":"Asha","action":"donate"})");
    // Each JSON type keeps its form: integers without a fraction, the large integer digit for
    // digit, null as null, the array as given, and a number sent as text stays text.
    QTest::newRow("json types kept")
        << "x"
        << Body{{"zero", 0},
                {"negative", -5},
                {"big", qint64(9007199254740993)},
                {"half", 2.5},
                {"yes", true},
                {"none", QJsonValue::Null},
                {"list", QJsonArray{1, "a"}},
                {"numberText", "13000"}}
        << QByteArray(R"({"zero":0,"negative":-5,"big":9007199254740993,"half":2.5,"yes":true,)"
                      R"("none":null,"list":[1,"a"],"numberText":"13000","action":"x"})");
    QTest::newRow("escaping and unicode")
        << "update_profile"
        << Body{{"full_name", "Mama \"Zawadi\" \\ \n\t"}, {"location", "Dar es Salaam ñ 😀"}}
        << QByteArray("{\"full_name\":\"Mama \\\"Zawadi\\\" \\\\ \\n\\t\","
                      "\"location\":\"Dar es Salaam \xc3\xb1 \xf0\x9f\x98\x80\","
                      "\"action\":\"update_profile\"}");
    QTest::newRow("member names escaped")
        << "x" << Body{{"we\"ird", 1}} << QByteArray(R"({"we\"ird":1,"action":"x"})");
}

void ApiTest::postBody() {
    QFETCH(QString, action);
    QFETCH(Body, body);
    QFETCH(QByteArray, wire);
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler(plainSuccess);
    ZawaApi api(service.baseUrl());

    await(api.post(action, body));
    QCOMPARE(service.requests().size(), 1);
    const RecordedRequest request = service.requests()[0];
    // Comparing bytes rather than parsed objects pins member order and escaping, which parsing
    // would hide.
    QCOMPARE(request.body, wire);
    QJsonParseError error;
    // The body must also parse as a JSON object with Qt's parser.
    QVERIFY(QJsonDocument::fromJson(request.body, &error).isObject());
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The declared length must match the body so the service reads it whole.
    QCOMPARE(request.header("Content-Length"), QByteArray::number(wire.size()));
}

void ApiTest::getSendsNoBody() {
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson("home", 200, {{"success", true}});
    ZawaApi api(service.baseUrl());
    api.setToken(QStringLiteral("t"));

    await(api.get("home"));
    QCOMPARE(service.requests().size(), 1);
    // A GET carries no body; the length header may be absent or zero, and either means no body.
    QVERIFY(service.requests()[0].body.isEmpty());
    QVERIFY(!service.requests()[0].hasHeader("Content-Type"));
    const QByteArray length = service.requests()[0].header("Content-Length");
    QVERIFY(length.isNull() || length == "0");
}

// ---- reading answers ------------------------------------------------------------------------

void ApiTest::reading_data() {
    // Each row gives the answer the service sends and how the call must end; message, sessionEnded
    // and the data column matter only on failure.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("sessionEnded");
    QTest::addColumn<bool>("dataIsAnswer"); // else data is empty
    // extraHeader is one "Name: value" line added to the answer, or empty for none.
    QTest::addColumn<QByteArray>("extraHeader");

    const QByteArray json = "application/json";
    const QByteArray html = "text/html";
    // With success true the call returns the parsed body as its result.
    QTest::newRow("success") << "home" << 200 << json << QByteArray(R"({"success":true,"n":1})")
                             << true << "" << false << false << QByteArray();
    // The status does not decide success: success true wins even with 500.
    QTest::newRow("success true with status 500")
        << "home" << 500 << json << QByteArray(R"({"success":true,"n":2})") << true << "" << false
        << false << QByteArray();
    // Only the JSON literal true counts; 1 or "true" is a failure that carries the body as data.
    QTest::newRow("success 1 is a failure")
        << "home" << 200 << json << QByteArray(R"({"success":1,"message":"Hapana"})") << false
        << "Hapana" << false << true << QByteArray();
    // Without a usable message the text is "Error " and the status, here "Error 200".
    QTest::newRow("success \"true\" is a failure")
        << "home" << 200 << json << QByteArray(R"({"success":"true"})") << false << "Error 200"
        << false << true << QByteArray();
    QTest::newRow("success absent") << "home" << 200 << json << QByteArray(R"({"n":1})") << false
                                    << "Error 200" << false << true << QByteArray();
    // The message is trimmed at both ends; one that trims to nothing falls back to "Error
    // <status>", as the next rows show.
    QTest::newRow("message trimmed")
        << "donate" << 422 << json
        << QByteArray(R"({"success":false,"message":" \n\tKiasi si sahihi \r\n"})") << false
        << "Kiasi si sahihi" << false << true << QByteArray();
    QTest::newRow("message of spaces only")
        << "donate" << 400 << json << QByteArray(R"({"success":false,"message":"   "})") << false
        << "Error 400" << false << true << QByteArray();
    QTest::newRow("message empty")
        << "donate" << 409 << json << QByteArray(R"({"success":false,"message":""})") << false
        << "Error 409" << false << true << QByteArray();
    QTest::newRow("message absent, status 200")
        << "home" << 200 << json << QByteArray(R"({"success":false})") << false << "Error 200"
        << false << true << QByteArray();
    // A null or non-text message counts as absent.
    QTest::newRow("message null") << "home" << 500 << json
                                  << QByteArray(R"({"success":false,"message":null})") << false
                                  << "Error 500" << false << true << QByteArray();
    QTest::newRow("message not text")
        << "home" << 503 << json << QByteArray(R"({"success":false,"message":["a"]})") << false
        << "Error 503" << false << true << QByteArray();
    QTest::newRow("failure data is the whole answer")
        << "register_verify" << 410 << json
        << QByteArray(R"({"success":false,"message":"Code expired","restart":true,"n":[1]})")
        << false << "Code expired" << false << true << QByteArray();
    // A 401 failure ends the session, except on the login action, where a 401 answer keeps it.
    QTest::newRow("401 ends the session")
        << "me" << 401 << json << QByteArray(R"({"success":false,"message":"Ingia tena"})") << false
        << "Ingia tena" << true << true << QByteArray();
    QTest::newRow("401 without message")
        << "my_orgs" << 401 << json << QByteArray(R"({"success":false})") << false << "Error 401"
        << true << true << QByteArray();
    QTest::newRow("401 to login does not")
        << "login" << 401 << json << QByteArray(R"({"success":false,"message":"Wrong password"})")
        << false << "Wrong password" << false << true << QByteArray();
    // A 401 with success true is a success, so it cannot end the session.
    QTest::newRow("401 with success true is a success")
        << "me" << 401 << json << QByteArray(R"({"success":true})") << true << "" << false << false
        << QByteArray();
    QTest::newRow("403 does not end the session")
        << "me" << 403 << json << QByteArray(R"({"success":false,"message":"No"})") << false << "No"
        << false << true << QByteArray();
    // A body that is not JSON gives the unreadable text with empty data and never ends the
    // session, even with 401.
    QTest::newRow("401 with html")
        << "me" << 401 << html << QByteArray("<html><body>Unauthorized</body></html>") << false
        << swahiliUnreadable << false << false << QByteArray();
    QTest::newRow("html with 200") << "home" << 200 << html << QByteArray("<!doctype html><p>hi")
                                   << false << swahiliUnreadable << false << false << QByteArray();
    QTest::newRow("empty body") << "home" << 200 << json << QByteArray() << false
                                << swahiliUnreadable << false << false << QByteArray();
    QTest::newRow("top-level array")
        << "home" << 200 << json << QByteArray(R"([{"success":true}])") << false
        << swahiliUnreadable << false << false << QByteArray();
    QTest::newRow("top-level string")
        << "home" << 200 << json << QByteArray(R"("success")") << false << swahiliUnreadable
        << false << false << QByteArray();
    QTest::newRow("trailing garbage")
        << "home" << 200 << json << QByteArray(R"({"success":true} x)") << false
        << swahiliUnreadable << false << false << QByteArray();
    // Bytes that are not valid UTF-8 make the whole answer unreadable although the JSON structure
    // is complete.
    QTest::newRow("malformed utf-8 inside a text")
        << "home" << 200 << json << QByteArray("{\"success\":true,\"message\":\"\xff\xfe\"}")
        << false << swahiliUnreadable << false << false << QByteArray();
    QTest::newRow("overlong utf-8")
        << "home" << 200 << json << QByteArray("{\"success\":true,\"m\":\"\xc0\xaf\"}") << false
        << swahiliUnreadable << false << false << QByteArray();
    // Bytes after the object, here an unfinished UTF-8 sequence, also make it unreadable.
    QTest::newRow("multi-byte sequence cut off at the end")
        << "home" << 200 << json << QByteArray("{\"success\":true}\n\xe2\x82") << false
        << swahiliUnreadable << false << false << QByteArray();
    // An unreadable 401 does not end the session: only a readable answer can.
    QTest::newRow("unreadable 401 to a failure status")
        << "me" << 401 << json << QByteArray("{\"success\":false,\"message\":\"\xe2\x82\"}")
        << false << swahiliUnreadable << false << false << QByteArray();
    // With a WWW-Authenticate challenge the body is still read as the answer and the session still
    // ends.
    QTest::newRow("401 with an authentication challenge")
        << "me" << 401 << json << QByteArray(R"({"success":false,"message":"Ingia"})") << false
        << "Ingia" << true << true << QByteArray("WWW-Authenticate: Basic realm=\"zawadio\"");
    QTest::newRow("400 is an answer")
        << "register_send" << 400 << json
        << QByteArray(R"({"success":false,"message":"Namba si sahihi"})") << false
        << "Namba si sahihi" << false << true << QByteArray();
    // A 407 is read as an answer like any other status, giving "Error 407".
    QTest::newRow("407 is an answer") << "home" << 407 << json << QByteArray(R"({"success":false})")
                                      << false << "Error 407" << false << true << QByteArray();
    // A redirect is not followed: Location is ignored and the 307 body is the answer.
    QTest::newRow("redirect is an answer, not followed")
        << "join" << 307 << json << QByteArray(R"({"success":false,"message":"Moved"})") << false
        << "Moved" << false << true << QByteArray("Location: /elsewhere/api/app?action=join");
    QTest::newRow("301 with html")
        << "home" << 301 << html << QByteArray("<a href=/x>moved</a>") << false << swahiliUnreadable
        << false << false << QByteArray("Location: /x");
}

void ApiTest::reading() {
    QFETCH(QByteArray, extraHeader);
    QFETCH(QString, action);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    QFETCH(bool, sessionEnded);
    QFETCH(bool, dataIsAnswer);
    FakeService service;
    QVERIFY(service.listen());
    // The handler captures the row's values by reference and serves both calls of the row.
    service.setHandler([&](const RecordedRequest&) {
        Answer answer = Answer::text(status, contentType, body);
        if (!extraHeader.isEmpty())
            answer.headers.append({extraHeader.split(':')[0], extraHeader.split(':')[1].trimmed()});
        return answer;
    });
    ZawaApi api(service.baseUrl());
    // A token is set so the end of the test can show it survives every row, session-ending ones
    // included.
    api.setToken(QStringLiteral("token-1"));

    for (const bool post : {false, true}) {
        // GET first, then POST, against the same answer; both must end the same way.
        QCoro::Task<QJsonObject> call = post ? api.post(action) : api.get(action);
        if (succeeds) {
            // json(body) parses the expected bytes so the result is compared as an object.
            QCOMPARE(await(std::move(call)), json(body));
            continue;
        }
        const std::optional<ApiException> failure = apiFailure(std::move(call));
        QVERIFY(failure);
        QCOMPARE(failure->message, message);
        QCOMPARE(failure->sessionEnded, sessionEnded);
        // On a readable failure the data is the whole answer object; on an unreadable one it is
        // empty.
        QCOMPARE(failure->data, dataIsAnswer ? json(body) : QJsonObject());
        // Only an answer that cannot be read leaves open what the service did.
        QCOMPARE(failure->unconfirmed, message == swahiliUnreadable);
    }
    // An answer is never retried, whatever it says, and the token stays.
    QCOMPARE(service.requests().size(), 2);
    // A 401 only reports sessionEnded; the client's token is left as it was.
    QCOMPARE(api.token(), std::optional<QString>("token-1"));
}

// Only the exact code "sw" picks the Swahili texts; any other code, "SW" and the empty string
// included, gives English.
void ApiTest::ownTextsFollowLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("noConnection");
    QTest::addColumn<QString>("unreadable");

    QTest::newRow("sw") << "sw" << swahiliNoConnection << swahiliUnreadable;
    QTest::newRow("en") << "en" << englishNoConnection << englishUnreadable;
    QTest::newRow("other code") << "fr" << englishNoConnection << englishUnreadable;
    QTest::newRow("upper-case SW") << "SW" << englishNoConnection << englishUnreadable;
    QTest::newRow("empty") << "" << englishNoConnection << englishUnreadable;
}

void ApiTest::ownTextsFollowLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, noConnection);
    QFETCH(QString, unreadable);
    FakeService service;
    QVERIFY(service.listen());
    // A 500 with plain text is an answer that cannot be read.
    service.setHandler(
        [](const RecordedRequest&) { return Answer::text(500, "text/plain", "Internal error"); });

    // refusedUrl is an address that refuses connections, so the call fails before anything is
    // sent.
    ZawaApi offline(FaultServer::refusedUrl());
    offline.setLang(lang);
    auto failure = apiFailure(offline.post("join"));
    QVERIFY(failure);
    QCOMPARE(failure->message, noConnection);
    QCOMPARE(failure->sessionEnded, false);
    QVERIFY(failure->data.isEmpty());
    // Even a POST is not unconfirmed here, since no connection was made.
    QVERIFY(!failure->unconfirmed); // refused: the request never went out

    ZawaApi online(service.baseUrl());
    online.setLang(lang);
    failure = apiFailure(online.get("home"));
    QVERIFY(failure);
    QCOMPARE(failure->message, unreadable);
    QVERIFY(failure->data.isEmpty());
}

// Each value stands as it is and as a member of an answer object: both must be read as JSON's
// grammar says, whatever more Qt's own parser would take.
void ApiTest::strictJson_data() {
    // valid is both what isStrictJson must return for the value alone and whether read accepts it
    // as a member.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");

    // Duplicate members, an escaped NUL and an empty member name are allowed by the grammar and so
    // must be accepted.
    const QList<QPair<const char*, const char*>> valid = {
        {"zero", "0"},
        {"minus zero", "-0"},
        {"integer", "12"},
        {"negative", "-12"},
        {"fraction", "0.5"},
        {"fraction of a negative", "-12.25"},
        {"exponent", "1e5"},
        {"capital exponent with plus", "1E+5"},
        {"negative exponent", "1e-5"},
        {"fraction and exponent", "-1.5E-3"},
        {"zero exponent", "0e0"},
        {"exponent with leading zeros", "1e007"},
        {"long integer", "123456789012345678901234567890"},
        {"empty text", R"("")"},
        {"plain text", R"("Karibu")"},
        {"every short escape", R"("\" \\ \/ \b \f \n \r \t")"},
        {"unicode escapes", R"("\u0041\u00e9\u00E9")"},
        {"surrogate pair", R"("\uD834\uDD1E")"},
        {"escaped nul", R"("\u0000")"},
        {"raw UTF-8", "\"Tuzo \xe2\x80\x93 \xc3\xbc\""},
        {"raw delete character", "\"a\x7f\""},
        {"slash unescaped", R"("a/b")"},
        {"true", "true"},
        {"false", "false"},
        {"null", "null"},
        {"empty array", "[]"},
        {"empty object", "{}"},
        {"array", "[1,\"a\",null,[],{}]"},
        {"nested object", R"({"a":{"b":[null,true]}})"},
        {"duplicate member", R"({"a":1,"a":2})"},
        {"all four white spaces", " \t\n\r[ 1 ,\t2\r\n]\n "},
        {"empty member name", R"({"":1})"},
    };
    // Each of these is something a lenient parser may take: leading zeros, a bare point, a missing
    // exponent, literals of other languages, raw control characters in text, trailing commas,
    // comments, form feed or no-break space as white space, and empty input.
    const QList<QPair<const char*, const char*>> invalid = {
        {"point without fraction", "2."},
        {"fraction without integer", ".2e-3"},
        {"negative point without fraction", "-2."},
        {"point before exponent", "1.e5"},
        {"leading zero", "01"},
        {"negative leading zero", "-01"},
        {"plus sign", "+1"},
        {"exponent without digits", "1e"},
        {"signed exponent without digits", "1e+"},
        {"minus alone", "-"},
        {"double minus", "--1"},
        {"hexadecimal", "0x1F"},
        {"digit separator", "1_000"},
        {"infinity", "Infinity"},
        {"minus infinity", "-Infinity"},
        {"not a number", "NaN"},
        {"two points", "1.5.5"},
        {"fraction exponent", "1e5.5"},
        {"two numbers", "1 2"},
        {"raw tab in text", "\"a\tb\""},
        {"raw line feed in text", "\"a\nb\""},
        {"raw carriage return in text", "\"a\rb\""},
        {"raw control 0x01", "\"a\x01\""},
        {"raw control 0x1f", "\"a\x1f\""},
        {"hex escape", R"("\x41")"},
        {"nul escape", R"("\0")"},
        {"long unicode escape", R"("\U0041")"},
        {"short unicode escape", R"("\u12")"},
        {"unicode escape not hexadecimal", R"("\u12G4")"},
        {"bell escape", R"("\a")"},
        {"apostrophe escape", R"("\'")"},
        {"single quotes", "'a'"},
        {"unterminated text", "\"abc"},
        {"backslash at the end", "\"abc\\"},
        {"capital True", "True"},
        {"cut-off null", "nul"},
        {"true and more", "truex"},
        {"undefined", "undefined"},
        {"trailing comma in array", "[1,]"},
        {"leading comma", "[,1]"},
        {"trailing comma in object", R"({"a":1,})"},
        {"unquoted name", "{a:1}"},
        {"name without colon", R"({"a" 1})"},
        {"member without value", R"({"a"})"},
        {"missing comma", "[1 2]"},
        {"missing comma between members", R"({"a":1 "b":2})"},
        {"unclosed array", "[1"},
        {"closing alone", "]"},
        {"one close too many", "[1]]"},
        {"form feed as white space", "[\f1]"},
        {"no-break space as white space", "[\xc2\xa0"
                                          "1]"},
        {"comment", "[1 /* c */]"},
        {"nothing", ""},
    };
    for (const auto& [name, value] : valid)
        QTest::newRow(name) << QByteArray(value) << true;
    for (const auto& [name, value] : invalid)
        QTest::newRow(name) << QByteArray(value) << false;
    // These two carry a NUL byte, so they are built with an explicit length; a C string in the
    // lists above would end at the NUL.
    QTest::newRow("raw nul in text") << QByteArray("\"a\0b\"", 5) << false;
    QTest::newRow("nul after the text") << QByteArray("1\0", 2) << false;
}

void ApiTest::strictJson() {
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    // The checker alone first, then the same value as it reaches the client inside an answer.
    QCOMPARE(isStrictJson(value), valid);

    // A client aimed at a refused address is enough, since read parses the bytes it is given and
    // makes no call.
    ZawaApi api(FaultServer::refusedUrl());
    // Wrapping the value as a member keeps the top level an object, which the client requires (the
    // top-level array row in reading).
    const QByteArray answer = R"({"success":true,"value":)" + value + "}";
    try {
        const QJsonObject read = api.read("home", 200, answer);
        // Reaching here means read accepted the answer, which is right only for a valid value.
        QVERIFY2(valid, "an answer that is not JSON was read");
        QVERIFY(read.contains("value"));
    } catch (const ApiException& failure) {
        QVERIFY2(!valid, qPrintable(failure.message));
        // Every rejection by read uses the unreadable text; no language was set, so it is the
        // Swahili one.
        QCOMPARE(failure.message, swahiliUnreadable);
    }
}

void ApiTest::nestingDepth_data() {
    // depth counts the nested levels of the value on its own.
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("object"); // nested objects {"a":{"a":...}} rather than arrays
    // maxJsonDepth - 1 is the deepest value that still fits once the answer object adds its level.
    QTest::newRow("deepest arrays inside an answer") << maxJsonDepth - 1 << false;
    QTest::newRow("deepest arrays") << maxJsonDepth << false;
    QTest::newRow("deepest objects") << maxJsonDepth << true;
    QTest::newRow("one array too deep") << maxJsonDepth + 1 << false;
    QTest::newRow("one object too deep") << maxJsonDepth + 1 << true;
    // 100,000 levels would exhaust the stack of a recursive parser, so refusal must come before
    // any parsing.
    QTest::newRow("100,000 arrays") << 100'000 << false;
    QTest::newRow("100,000 objects") << 100'000 << true;
}

// Deep nesting is refused before any parser recurses into it; nothing overflows a stack.
void ApiTest::nestingDepth() {
    QFETCH(int, depth);
    QFETCH(bool, object);
    // For objects each level opens with a member "a"; for arrays a bracket.
    const QByteArray open = object ? R"({"a":)" : "[";
    const QByteArray close = object ? "}" : "]";
    // depth - 1 openings, an empty innermost container and depth - 1 closings give depth levels:
    // depth 3 makes "[[[]]]" or {"a":{"a":{}}}.
    const QByteArray nested =
        open.repeated(depth - 1) + (object ? "{}" : "[]") + close.repeated(depth - 1);
    // A value exactly at maxJsonDepth is accepted; one level more is refused.
    QCOMPARE(isStrictJson(nested), depth <= maxJsonDepth);
    // Unclosed, as a hostile answer may also come.
    QVERIFY(!isStrictJson(open.repeated(depth)));

    // In an answer the outer object is one level more.
    ZawaApi api(FaultServer::refusedUrl());
    // The wrapper adds one level, so a value of depth maxJsonDepth becomes an answer one level too
    // deep.
    const QByteArray answer = R"({"success":true,"n":)" + nested + "}";
    try {
        api.read("home", 200, answer);
        // read succeeds only below maxJsonDepth: depth maxJsonDepth - 1 plus the wrapper reaches
        // the limit exactly.
        QVERIFY(depth < maxJsonDepth);
    } catch (const ApiException& failure) {
        QVERIFY(depth >= maxJsonDepth);
        QCOMPARE(failure.message, swahiliUnreadable);
        // A too-deep answer is unreadable, and an unreadable answer is unconfirmed.
        QVERIFY(failure.unconfirmed);
    }
}

void ApiTest::oversizedAnswer_data() {
    QTest::addColumn<QByteArray>("head");    // status line and headers, up to the body
    QTest::addColumn<qsizetype>("bodySize"); // bytes of the body that are sent, then it hangs
    const QByteArray json = "Content-Type: application/json\r\n";
    // Only the announced length is too large; rejecting it must not wait for the 100,000,000
    // bytes, which never come.
    QTest::newRow("announced length too large, nothing follows")
        << "HTTP/1.1 200 OK\r\n" + json + "Content-Length: 100000000\r\n\r\n"
        << qsizetype(0);
    QTest::newRow("announced length one byte too large")
        << "HTTP/1.1 200 OK\r\n" + json + "Content-Length: 8388609\r\n\r\n"
        << qsizetype(1024);
    // With HTTP/1.0 and no length the body ends only at the close; here it passes the limit by one
    // byte, so the client must stop at the limit rather than wait for a close that never comes.
    QTest::newRow("close-delimited body grows too large") << "HTTP/1.0 200 OK\r\n" + json + "\r\n"
                                                          << ZawaApi::maxAnswerSize + 1;
    // A failure status does not change the size rule.
    QTest::newRow("failure status with a large body")
        << "HTTP/1.1 500 Internal Server Error\r\n" + json + "Content-Length: 9000000\r\n\r\n"
        << qsizetype(4096);
}

// An answer beyond the largest readable size is the unreadable-answer failure at once: it is not
// awaited to its end (the server here never finishes it), not parsed and not asked for again.
void ApiTest::oversizedAnswer() {
    QFETCH(QByteArray, head);
    QFETCH(qsizetype, bodySize);
    // A valid answer object as far as it goes: the size alone makes it unreadable.
    QByteArray body = R"({"success":true,"pad":")";
    // The padding brings the body up to bodySize: the prefix is 23 bytes, so bodySize 1024 adds
    // 1001 'a'. max keeps the count from going negative.
    body += QByteArray(std::max<qsizetype>(bodySize - body.size(), 0), 'a');
    // Truncation handles a bodySize below the prefix length: for 0 the body is empty and only the
    // head goes out.
    body.truncate(bodySize);
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler(
        [&](const RecordedRequest&) { return Answer::rawBytes(head + body, false); });
    ZawaApi api(service.baseUrl());
    api.setLang("en");
    // The 10 s limit is far above the 5000 ms bound below, so failing within it shows the size was
    // the cause, not the time limit.
    api.setRequestLimit(10s);

    for (const bool post : {false, true}) {
        QElapsedTimer clock;
        clock.start();
        const auto failure =
            apiFailure(post ? api.post("donate", {{"amount", 500}}) : api.get("home"));
        QVERIFY(failure);
        QCOMPARE(failure->message, englishUnreadable);
        QVERIFY(failure->data.isEmpty());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }
    // A short wait lets a repeated request arrive before counting; two means one request per call,
    // neither sent again.
    QTest::qWait(50);
    QCOMPARE(service.requests().size(), 2);
}

void ApiTest::compressedAnswers_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("readable");

    // The same answer is sent plain and compressed, so every readable row expects the same object.
    const QByteArray answer = R"({"success":true,"orgs":[{"id":"12","name":"Tumaini"}]})";
    const QByteArray packed = gzip(answer);
    QByteArray damaged = packed;
    // XOR with a fixed byte changes bits in the middle of the compressed data, so it no longer
    // unpacks to a whole, checked stream.
    damaged[packed.size() / 2] = char(damaged[packed.size() / 2] ^ 0x5A);
    // Small on the wire, larger than any answer that is read once unpacked.
    QByteArray huge = R"({"success":true,"pad":")";
    // Once unpacked, the padding of maxAnswerSize letters plus its framing passes the size limit,
    // while the gzip of repeated letters stays small on the wire.
    huge += QByteArray(ZawaApi::maxAnswerSize, 'a') + R"("})";

    QTest::newRow("plain") << QByteArray() << answer << true;
    QTest::newRow("identity") << QByteArray("identity") << answer << true;
    QTest::newRow("gzip") << QByteArray("gzip") << packed << true;
    // The encoding name is matched without regard to case.
    QTest::newRow("gzip, name in capitals") << QByteArray("GZIP") << packed << true;
    // A gzip stream ends with an eight-byte trailer of check value and length; cutting six bytes
    // leaves it incomplete.
    QTest::newRow("gzip cut short")
        << QByteArray("gzip") << packed.first(packed.size() - 6) << false;
    QTest::newRow("gzip damaged") << QByteArray("gzip") << damaged << false;
    // Bytes after the end of the gzip stream are not ignored: the answer is unreadable.
    QTest::newRow("gzip followed by other bytes") << QByteArray("gzip") << packed + "{}" << false;
    QTest::newRow("gzip of an answer too large") << QByteArray("gzip") << gzip(huge) << false;
    // A header claiming gzip over plain bytes must fail, not fall back to reading them plain.
    QTest::newRow("plain bytes called gzip") << QByteArray("gzip") << answer << false;
    // Only gzip is asked for, so a body in another encoding is unreadable.
    QTest::newRow("an encoding not asked for") << QByteArray("br") << packed << false;
}

// Answers are asked for compressed and read the same compressed or not; a compressed body that
// does not unpack whole is as unreadable as a damaged plain one.
void ApiTest::compressedAnswers() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(bool, readable);
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler([&](const RecordedRequest&) {
        Answer reply = Answer::text(200, "application/json", body);
        if (!encoding.isEmpty())
            reply.headers.append({"Content-Encoding", encoding});
        return reply;
    });
    ZawaApi api(service.baseUrl());
    api.setLang("en");

    if (readable) {
        const QJsonObject object = await(api.get("orgs"));
        QCOMPARE(object, json(R"({"success":true,"orgs":[{"id":"12","name":"Tumaini"}]})"));
    } else {
        const auto failure = apiFailure(api.get("orgs"));
        QVERIFY(failure);
        QCOMPARE(failure->message, englishUnreadable);
        // An answer arrived: it is not asked for a second time.
        QCOMPARE(service.requests().size(), 1);
    }
    // Every request says "Accept-Encoding: gzip", which is what makes a gzip answer expected at
    // all.
    QCOMPARE(service.requests().value(0).header("Accept-Encoding"), QByteArray("gzip"));
}

// The size limit itself still reads: an answer of exactly maxAnswerSize bytes is an answer.
void ApiTest::largestAnswerIsRead() {
    // Opening and closing framing around padding sized so the total is exactly maxAnswerSize.
    const QByteArray start = R"({"success":true,"pad":")";
    const QByteArray end = "\"}";
    const QByteArray body =
        start + QByteArray(ZawaApi::maxAnswerSize - start.size() - end.size(), 'a') + end;
    // Confirms the arithmetic: start, padding and end add up to the limit exactly.
    QCOMPARE(body.size(), ZawaApi::maxAnswerSize);
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler(
        [&](const RecordedRequest&) { return Answer::text(200, "application/json", body); });
    ZawaApi api(service.baseUrl());
    const QJsonObject answer = await(api.get("home"));
    // Read whole, then cut to what a screen shows.
    QCOMPARE(answer.value("pad").toString().size(), records::longestText);
    QVERIFY(answer.value("pad").toString().startsWith("aaaa"));
    // A trailing space is valid JSON white space, so the throw comes only from the size passing
    // the limit by one byte.
    QVERIFY_THROWS_EXCEPTION(ApiException, api.read("home", 200, body + ' '));
}

// Texts longer than any screen shows arrive cut, in answers and in failures alike; addresses too
// long to be real are dropped.
void ApiTest::longTextsArriveCut() {
    const QString huge(100'000, u'x');
    FakeService service;
    QVERIFY(service.listen());
    bool fail = false;
    // The captured fail flag switches the handler between a success holding the org and a 400
    // failure carrying the long text as its message.
    service.setHandler([&](const RecordedRequest&) {
        // The logo is a URL followed by the long text, far too long to be a real address.
        const QJsonObject org{{"id", "102"}, {"name", huge}, {"logo", "https://x.org/" + huge},
                              {"description", huge}};
        const QJsonObject body = fail ? QJsonObject{{"success", false}, {"message", huge}}
                                      : QJsonObject{{"success", true}, {"org", org}};
        return Answer::text(fail ? 400 : 200, "application/json",
                            QJsonDocument(body).toJson(QJsonDocument::Compact));
    });
    ZawaApi api(service.baseUrl());

    const QJsonObject org = await(api.get("org")).value("org").toObject();
    QCOMPARE(org.value("id").toString(), "102");
    // Names and descriptions have different limits: longestText for the name, longestRunningText
    // for the description.
    QCOMPARE(org.value("name").toString().size(), records::longestText);
    QCOMPARE(org.value("description").toString().size(), records::longestRunningText);
    // The over-long logo is removed from the object rather than cut.
    QVERIFY(!org.contains("logo"));

    fail = true;
    const std::optional<ApiException> failure = apiFailure(api.post("join"));
    QVERIFY(failure);
    // The failure message is cut to the longer of the two limits.
    QCOMPARE(failure->message.size(), records::longestRunningText);
}

// ---- transport ------------------------------------------------------------------------------

void ApiTest::transportFailure_data() {
    // Each fault runs with both methods; addRow formats the row name as "<fault>, get" or
    // "<fault>, post".
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("post");

    const QList<QPair<const char*, Fault>> faults = {
        {"hang", Fault::Hang},
        {"close without answer", Fault::CloseWithoutAnswer},
        {"close mid-answer", Fault::CloseMidAnswer},
        {"garbage status line", Fault::GarbageStatusLine},
        {"bad content length", Fault::BadContentLength},
        {"trickle beyond the limit", Fault::Trickle},
        {"untrusted tls", Fault::UntrustedTls},
    };
    for (const auto& [name, fault] : faults) {
        QTest::addRow("%s, get", name) << fault << false;
        QTest::addRow("%s, post", name) << fault << true;
    }
}

// Every broken exchange is "no connection". A GET goes out once more on a new connection; a POST
// goes out exactly once.
void ApiTest::transportFailure() {
    QFETCH(Fault, fault);
    QFETCH(bool, post);
    // The FaultServer breaks every exchange in the way the row names.
    FaultServer server(fault);
    QVERIFY(server.start());
    ZawaApi api(server.baseUrl());
    const auto failure = brokenCall(api, post);
    QVERIFY(failure);
    QCOMPARE(failure->message, englishNoConnection);
    QCOMPARE(failure->sessionEnded, false);
    QVERIFY(failure->data.isEmpty());
    // A write went out unless the TLS handshake already failed; a lost read leaves nothing open.
    QCOMPARE(failure->unconfirmed, post && fault != Fault::UntrustedTls);

    QTest::qWait(50); // a request sent again by mistake would show up here
    const QList<RecordedRequest> requests = server.requests();
    // With an untrusted certificate the handshake fails, so no request is ever recorded; a GET
    // still connects twice because it is tried again, a POST once.
    if (fault == Fault::UntrustedTls) {
        QCOMPARE(requests.size(), 0);
        QCOMPARE(server.connectionsAccepted(), post ? 1 : 2);
        return;
    }
    // Every other fault sees the request arrive: once for a POST, twice for a GET.
    QCOMPARE(requests.size(), post ? 1 : 2);
    if (!post)
        QVERIFY(requests[1].connection != requests[0].connection);
}

void ApiTest::chunkedFramingFaultIsNeverASuccess_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("post");
    QTest::newRow("close mid-chunk, get") << Fault::CloseMidChunk << false;
    QTest::newRow("close mid-chunk, post") << Fault::CloseMidChunk << true;
    QTest::newRow("bad chunk size, get") << Fault::BadChunkSize << false;
    QTest::newRow("bad chunk size, post") << Fault::BadChunkSize << true;
}

// Qt does not always report a broken chunked body: it may hand over what arrived (a cut-off body)
// or nothing (a chunk size it cannot read). Either way the call must fail, never succeed with
// part of an answer; the text is "no connection" when Qt reports the fault, else "unreadable".
void ApiTest::chunkedFramingFaultIsNeverASuccess() {
    QFETCH(Fault, fault);
    QFETCH(bool, post);
    FaultServer server(fault);
    QVERIFY(server.start());
    ZawaApi api(server.baseUrl());
    const auto failure = brokenCall(api, post);
    QVERIFY(failure);
    // Either text is allowed, depending on whether Qt reports the broken framing.
    QVERIFY2(failure->message == englishNoConnection || failure->message == englishUnreadable,
             qPrintable(failure->message));
    QCOMPARE(failure->sessionEnded, false);
    QVERIFY(failure->data.isEmpty());
    QTest::qWait(50);
    // A POST is never sent again. A GET may go out once or twice, depending on whether it ended as
    // a transport failure, which is tried again, or as an unreadable answer, which is not.
    if (post)
        QCOMPARE(server.requests().size(), 1);
    else
        QVERIFY(server.requests().size() == 1 || server.requests().size() == 2);
}

void ApiTest::closeDelimitedAnswerIsAnAnswer_data() {
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("message"); // empty: the call succeeds with the success body

    const QByteArray json = "Content-Type: application/json\r\n";
    // successBody is the answer object expected when a whole close-delimited answer arrives.
    const QByteArray success = FaultServer::successBody();
    // Each row is the complete raw output the server writes before closing.
    QTest::newRow("HTTP/1.0 without length")
        << "HTTP/1.0 200 OK\r\n" + json + "\r\n" + success << "";
    QTest::newRow("Connection: close without length")
        << "HTTP/1.1 200 OK\r\n" + json + "Connection: close\r\n\r\n" + success << "";
    QTest::newRow("no headers at all") << "HTTP/1.0 200 OK\r\n\r\n" + success << "";
    // Qt drops the whole header block for one bad line and reads to the close; the body that
    // arrived is whole, so it is the answer.
    QTest::newRow("header line without colon")
        << *FaultServer::answer(Fault::HeaderWithoutColon).raw << "";
    // A readable failure answer ended by the close yields its own message.
    QTest::newRow("failure answer")
        << "HTTP/1.1 502 Bad Gateway\r\n" + json +
               "Connection: close\r\n\r\n{\"success\":false,\"message\":\"Imeshindikana\"}"
        << "Imeshindikana";
    // Half the success body is not valid JSON, so the read fails as unreadable rather than
    // succeeding with part of it.
    QTest::newRow("cut short") << "HTTP/1.0 200 OK\r\n" + json + "\r\n" +
                                      success.left(success.size() / 2)
                               << englishUnreadable;
    // A close before any body is an empty answer, also unreadable.
    QTest::newRow("empty") << "HTTP/1.0 200 OK\r\n" + json + "\r\n" << englishUnreadable;
}

// An answer whose end is the closing connection (no length, not chunked) is read to the close.
// Whatever arrived is the answer: read once, never sent again, and a body cut short is caught by
// the JSON check. The same over plain HTTP and over TLS.
void ApiTest::closeDelimitedAnswerIsAnAnswer() {
    QFETCH(QByteArray, wire);
    QFETCH(QString, message);
    // The whole row runs once over plain HTTP and once over TLS with the trusted identity, each
    // with a fresh service and client.
    for (const bool tls : {false, true}) {
        FakeService service;
        QVERIFY(tls ? service.listenTls(trustedIdentity()) : service.listen());
        service.setHandler([&](const RecordedRequest&) { return Answer::rawBytes(wire, true); });
        ZawaApi api(service.baseUrl());
        api.setLang("en");

        for (const bool post : {false, true}) {
            QJsonObject answer;
            std::optional<ApiException> failure;
            try {
                // The exception is caught here rather than through apiFailure so that a successful
                // answer can be kept and compared.
                answer = await(post ? api.post("donate", {{"amount", 500}}) : api.get("me"));
            } catch (const ApiException& caught) {
                failure = caught;
            }
            if (message.isEmpty()) {
                QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
                QCOMPARE(answer, json(FaultServer::successBody()));
                continue;
            }
            QVERIFY(failure);
            QCOMPARE(failure->message, message);
            QCOMPARE(failure->sessionEnded, false);
        }
        QTest::qWait(50); // a request sent again by mistake would show up here
        // Two requests per transport, a GET then a POST, show neither call was sent again.
        QCOMPARE(service.requests().size(), 2);
        QCOMPARE(service.requests()[0].method, QByteArray("GET"));
        QCOMPARE(service.requests()[1].method, QByteArray("POST"));
    }
}

void ApiTest::limitCoversWholeExchange() {
    // The answer keeps coming, a byte every 10 ms, but it would take seconds to complete.
    FaultServer server(Fault::Trickle);
    // A byte every 10 ms keeps data flowing, so a limit that only measured silence between reads
    // would never fire.
    server.setTrickleInterval(10ms);
    QVERIFY(server.start());
    ZawaApi api(server.baseUrl());
    // The limit bounds each attempt as a whole.
    api.setRequestLimit(300ms);

    QElapsedTimer clock;
    clock.start();
    // A POST gets one attempt, so it ends near 300 ms; 290 allows for timer rounding and the upper
    // bound for slow machines.
    QVERIFY(apiFailure(api.post("donate_status")));
    // restart returns the time so far and starts the clock again for the GET.
    const qint64 single = clock.restart();
    QVERIFY2(single >= 290 && single < 1500, qPrintable(QString::number(single)));

    // A GET is tried twice, each attempt with its own 300 ms, so at least about 600 ms pass.
    QVERIFY(apiFailure(api.get("me")));
    const qint64 twice = clock.elapsed();
    QVERIFY2(twice >= 580 && twice < 2500, qPrintable(QString::number(twice)));
}

// A GET whose first attempt is closed without an answer is sent again, and the second attempt must
// carry settings changed in between.
void ApiTest::retryUsesCurrentTokenAndLanguage() {
    FakeService service;
    QVERIFY(service.listen());
    ZawaApi api(service.baseUrl());
    api.setToken(QStringLiteral("old"));
    // The handler runs while the first attempt is in flight; changing token and language before
    // closing shows which values the retry reads.
    service.setHandler([&](const RecordedRequest& request) {
        // The request being handled is already recorded, so a count of one marks the first
        // attempt.
        if (service.requests().size() == 1) {
            api.setToken(QStringLiteral("new"));
            api.setLang(QStringLiteral("en"));
            return Answer::closeWithoutAnswer();
        }
        return Answer::json(200,
                            {{"success", true}, {"seen", QString(request.header("X-Zawa-Token"))}});
    });

    const QJsonObject answer = await(api.get("me"));
    // The retry is built from the client's current token and language, not copied from the first
    // attempt.
    QCOMPARE(answer.value("seen").toString(), QStringLiteral("new"));
    const QList<RecordedRequest> requests = service.requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests[0].connection != requests[1].connection);
    QCOMPARE(requests[0].header("X-Zawa-Token"), QByteArray("old"));
    // The first attempt used the default language, "sw".
    QCOMPARE(requests[0].header("X-Zawa-Lang"), QByteArray("sw"));
    QCOMPARE(requests[1].header("X-Zawa-Lang"), QByteArray("en"));
    // Only headers change between attempts; the target stays the same.
    QCOMPARE(requests[1].target, requests[0].target);
}

// A POST whose answer comes after the time limit fails once, and the late answer changes nothing.
void ApiTest::lateAnswerIsIgnored() {
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler([](const RecordedRequest&) {
        Answer late = Answer::json(200, {{"success", true}});
        // The answer is written after 400 ms, well past the 150 ms limit.
        late.delay = 400ms;
        return late;
    });
    ZawaApi api(service.baseUrl());
    api.setRequestLimit(150ms);

    const auto failure = apiFailure(api.post("join"));
    QVERIFY(failure);
    // No language was set, so the Swahili text appears.
    QCOMPARE(failure->message, swahiliNoConnection);
    QTest::qWait(400); // the answer arrives for an abandoned attempt: nothing may happen
    // A POST is not sent again after its limit, and the late answer brings no further request.
    QCOMPARE(service.requests().size(), 1);
}

void ApiTest::callsRunSideBySide() {
    FakeService service;
    QVERIFY(service.listen());
    // Each answer echoes its action so results can be matched; only "slow" is delayed, by 700 ms.
    service.setHandler([](const RecordedRequest& request) {
        Answer answer = Answer::json(200, {{"success", true}, {"action", request.action()}});
        if (request.action() == "slow")
            answer.delay = 700ms;
        return answer;
    });
    ZawaApi api(service.baseUrl());

    QElapsedTimer clock;
    clock.start();
    // The slow GET is started and left pending while the fast POST runs.
    QCoro::Task<QJsonObject> slow = api.get("slow");
    QCOMPARE(await(api.post("fast")).value("action").toString(), QStringLiteral("fast"));
    // Under 600 ms means the POST did not wait behind the 700 ms answer.
    QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
    // The slow call still completes with its own answer.
    QCOMPARE(await(std::move(slow)).value("action").toString(), QStringLiteral("slow"));
}

void ApiTest::clientDestroyedDuringCall() {
    FaultServer server(Fault::Hang);
    QVERIFY(server.start());
    // Held in a unique_ptr so it can be destroyed while a call is pending.
    auto api = std::make_unique<ZawaApi>(server.baseUrl());
    api->setLang("en");

    QCoro::Task<QJsonObject> call = api->get("home");
    // QTRY waits until the request reaches the server, so the client is destroyed while waiting
    // for an answer that never comes.
    QTRY_COMPARE(server.requests().size(), 1);
    api.reset();
    // Destroying the client must end the pending call; apiFailure stops waiting after 2000 ms, so
    // a call left hanging fails the test.
    const auto failure = apiFailure(std::move(call), 2000ms);
    QVERIFY(failure);
    // The call fails as no connection, in the language set before destruction.
    QCOMPARE(failure->message, englishNoConnection);
}

// The fresh client of a second attempt outlives the client that started it.
void ApiTest::clientDestroyedDuringRetry() {
    FakeService service;
    QVERIFY(service.listen());
    auto api = std::make_unique<ZawaApi>(service.baseUrl());
    api->setLang("en");
    service.setHandler([&](const RecordedRequest&) {
        // The first attempt is closed without an answer, which makes the GET try again.
        if (service.requests().size() == 1)
            return Answer::closeWithoutAnswer();
        // The handler holds the unique_ptr by reference, so it can destroy the client from inside
        // the service.
        api.reset(); // while the second attempt waits for its answer
        Answer answer = Answer::json(200, {{"success", true}});
        answer.delay = 100ms;
        return answer;
    });

    // get is called before the pointer is reset, so the call object outlives the client that made
    // it.
    const auto failure = apiFailure(api->get("home"), 2000ms);
    QVERIFY(failure);
    // With the client gone the delayed answer does not become a success; the call ends as no
    // connection.
    QCOMPARE(failure->message, englishNoConnection);
    // Destroying the client brings no third attempt.
    QCOMPARE(service.requests().size(), 2);
}

// ---- connections ----------------------------------------------------------------------------

void ApiTest::connectionReusedThenClosedWhenIdle() {
    // Three calls share one connection, which the client itself closes once it has been idle for
    // the set time.
    FakeService service;
    QVERIFY(service.listen());
    service.answerJson(
        {{"home", {200, {{"success", true}}}}, {"join", {200, {{"success", true}}}}});
    ZawaApi api(service.baseUrl());
    // A 1 s idle time keeps the test short; the client closes a connection left unused this long.
    api.setIdleConnectionTime(1s);

    await(api.get("home"));
    await(api.post("join"));
    await(api.get("home"));
    QElapsedTimer idle;
    idle.start();
    const QList<RecordedRequest> requests = service.requests();
    QCOMPARE(requests.size(), 3);
    // GET and POST share the one connection: three requests, one accepted.
    QCOMPARE(requests[1].connection, requests[0].connection);
    QCOMPARE(requests[2].connection, requests[0].connection);
    QCOMPARE(service.connectionsAccepted(), 1);

    // At 600 ms the connection must still be open, before the idle time is up.
    QTest::qWait(600);
    QCOMPARE(service.connectionsClosedByPeer(), 0);
    // Within 3 s the client closes it; the elapsed check below rejects a close before about one
    // second.
    QTRY_COMPARE_WITH_TIMEOUT(service.connectionsClosedByPeer(), 1, 3000);
    QVERIFY2(idle.elapsed() >= 900, qPrintable(QString::number(idle.elapsed())));
    // The client closed the one connection it used.
    QCOMPARE(service.closedByPeer(), QList<int>{requests[0].connection});
}

void ApiTest::connectionsOpenedAhead_data() {
    // tls picks the listener; used says whether requests are sent before the idle time runs out.
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("used");
    QTest::newRow("http, used by the requests") << false << true;
    QTest::newRow("http, never used") << false << false;
    QTest::newRow("https, used by the requests") << true << true;
    QTest::newRow("https, never used") << true << false;
}

// Connections opened ahead carry the requests that follow without new handshakes, send nothing
// by themselves, and close after the idle time like any other, used or not.
void ApiTest::connectionsOpenedAhead() {
    QFETCH(bool, tls);
    QFETCH(bool, used);
    FakeService service;
    QVERIFY(tls ? service.listenTls(trustedIdentity()) : service.listen());
    service.answerJson({{"home", {200, {{"success", true}}}},
                        {"orgs", {200, {{"success", true}}}},
                        {"events", {200, {{"success", true}}}}});
    ZawaApi api(service.baseUrl());
    api.setIdleConnectionTime(1s);

    // Asks for three connections ahead, without any request.
    api.openConnections(3);
    QTRY_COMPARE(service.connectionsAccepted(), 3);
    QElapsedTimer idle;
    idle.start();
    // While they are open, a connection for a page the user may open is not needed.
    api.openConnectionIfIdle();
    // The wait gives a wrongly opened fourth connection time to be accepted before counting.
    QTest::qWait(200);
    QCOMPARE(service.connectionsAccepted(), 3);
    QVERIFY(service.requests().isEmpty());

    if (used) {
        // The coroutine starts all three GETs before awaiting any, so they need three connections
        // at once and must take the three already open.
        const auto loads = [](ZawaApi& client) -> QCoro::Task<> {
            // All three leave before the first answer is awaited.
            auto home = client.get("home");
            auto orgs = client.get("orgs");
            auto events = client.get("events");
            co_await std::move(home);
            co_await std::move(orgs);
            co_await std::move(events);
        };
        await(loads(api));
        QCOMPARE(service.requests().size(), 3);
        // No new connection was accepted, so each request used one opened ahead.
        QCOMPARE(service.connectionsAccepted(), 3);
        // Sending requests restarts the idle time, so the clock restarts here.
        idle.restart();
    }
    // All three close after the idle time, whether they carried a request or not.
    QTRY_COMPARE_WITH_TIMEOUT(service.connectionsClosedByPeer(), 3, 3000);
    QVERIFY2(idle.elapsed() >= 900, qPrintable(QString::number(idle.elapsed())));

    // After the pause one connection is opened, once, and it too closes when left idle.
    api.openConnectionIfIdle();
    // The second call finds the new connection already there and opens nothing more.
    api.openConnectionIfIdle();
    QTRY_COMPARE(service.connectionsAccepted(), 4);
    QTest::qWait(200);
    // Still four after a wait: the two calls opened one connection between them.
    QCOMPARE(service.connectionsAccepted(), 4);
    // The connection opened ahead sends no request by itself.
    QCOMPARE(service.requests().size(), qsizetype(used ? 3 : 0));
    QTRY_COMPARE_WITH_TIMEOUT(service.connectionsClosedByPeer(), 4, 3000);
}

void ApiTest::retryClientClosedAfterItsAttempt() {
    FakeService service;
    QVERIFY(service.listen());
    // The first attempt is closed without an answer, so the GET goes out a second time.
    service.setHandler([&](const RecordedRequest&) {
        if (service.requests().size() == 1)
            return Answer::closeWithoutAnswer();
        return Answer::json(200, {{"success", true}});
    });
    ZawaApi api(service.baseUrl());

    await(api.get("home"));
    const QList<RecordedRequest> requests = service.requests();
    QCOMPARE(requests.size(), 2);
    // The persistent client would keep its connection for seconds; the fresh one closes at once.
    QTRY_COMPARE_WITH_TIMEOUT(service.closedByPeer(), QList<int>{requests[1].connection}, 1000);

    // The persistent client goes on with a connection of its own.
    await(api.get("home"));
    // The third request comes from the persistent client.
    QCOMPARE(service.requests().size(), 3);
    // It does not reuse the retry's connection, which was closed after its attempt.
    QVERIFY(service.requests()[2].connection != requests[1].connection);
}

void ApiTest::trustedTlsWorks() {
    FakeService service;
    QVERIFY(service.listenTls(trustedIdentity()));
    // One answer registered, served to both calls.
    service.answerJson("home", 200, {{"success", true}, {"n", 3}});
    ZawaApi api(service.baseUrl());

    QCOMPARE(await(api.get("home")).value("n").toInt(), 3);
    QCOMPARE(await(api.get("home")).value("n").toInt(), 3);
    // One connection for both calls means the TLS connection is kept and reused rather than set up
    // again.
    QCOMPARE(service.connectionsAccepted(), 1);
}

// ---- base URL -------------------------------------------------------------------------------

void ApiTest::chooseBaseUrl_data() {
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("refused");

    // The built-in address is returned whenever the override is blank or refused.
    const QString builtIn = "https://zawadio.example/";
    QTest::newRow("none") << "" << builtIn << false;
    // Blank means no override, so nothing is refused.
    QTest::newRow("blank") << "   " << builtIn << false;
    QTest::newRow("https with slash") << "https://staging.example/"
                                      << "https://staging.example/" << false;
    // A trailing slash is added so paths resolve below the base.
    QTest::newRow("https, slash appended") << "https://staging.example"
                                           << "https://staging.example/" << false;
    QTest::newRow("https with path") << "https://example.org/zawadio"
                                     << "https://example.org/zawadio/" << false;
    // White space around the override is trimmed before it is checked.
    QTest::newRow("https, blanks trimmed") << "  https://example.org:8443/ "
                                           << "https://example.org:8443/" << false;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080"
                                       << "http://127.0.0.1:8080/" << false;
    QTest::newRow("http on ::1") << "http://[::1]:8080/"
                                 << "http://[::1]:8080/" << false;
    QTest::newRow("http on localhost") << "http://localhost:5000/"
                                       << "http://localhost:5000/" << false;
    // http anywhere else is refused, private networks included.
    QTest::newRow("http on another host") << "http://example.org/" << builtIn << true;
    QTest::newRow("http on a private address") << "http://192.168.1.10/" << builtIn << true;
    // The host must be exactly localhost; a longer name that starts with it is refused.
    QTest::newRow("http on a look-alike host")
        << "http://localhost.example.org/" << builtIn << true;
    // Only http and https are allowed, and http only on loopback.
    QTest::newRow("ftp on loopback") << "ftp://127.0.0.1/" << builtIn << true;
    QTest::newRow("file") << "file:///etc/passwd" << builtIn << true;
    QTest::newRow("garbage") << "not a url at all" << builtIn << true;
    // A URL with no host, with a query or with user info is refused.
    QTest::newRow("no host") << "https:///path" << builtIn << true;
    QTest::newRow("with query") << "https://example.org/?a=1" << builtIn << true;
    QTest::newRow("with user") << "https://me@example.org/" << builtIn << true;
}

void ApiTest::chooseBaseUrl() {
    QFETCH(QString, override);
    QFETCH(QString, chosen);
    QFETCH(bool, refused);
    const QUrl builtIn("https://zawadio.example/");

    QString refusal;
    // chooseBaseUrl writes a refusal text through the pointer when it refuses the override.
    const QUrl url = zawadio::chooseBaseUrl(builtIn, override, &refusal);
    QCOMPARE(url.toString(), chosen);
    // The refusal text must be set exactly when the override is refused.
    QCOMPARE(!refusal.isEmpty(), refused);
    // The refusal names the trimmed override so the text shows what was refused.
    if (refused)
        QVERIFY(refusal.contains(override.trimmed()));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which provides the event loop the
// network calls need.
QTEST_GUILESS_MAIN(ApiTest)
#include "test_api.moc"
