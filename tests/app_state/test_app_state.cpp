/*
 * Tests AppState's start, sign-out, language, theme, update and count behaviour against a local
 * HTTP server whose answers are scripted per action. ScriptedService runs a QHttpServer on a port
 * picked at listen time. It records the action, target and session headers of each request, and it
 * replies from a per-action table that falls back to a 404. Each slot gets its AppState from
 * newState, which gives it a fresh MemorySecretStore and keeps a pointer to it, so the test can
 * seed entries or switch on store failures. init runs before every slot and resets the preferences
 * file and the service, so a slot sees only what it sets up itself.
 */
#include "app_state/app_state.h"
#include "i18n/translations.h"
#include "store/memory_secret_store.h"
#include "support/await.h"
#include "support/json.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;
using zawadio::testing::await;
using zawadio::testing::json;

namespace {

// A service that answers each action with a scripted status and object and remembers what it
// was asked, with the session headers of each request.
class ScriptedService {
public:
    // One entry per request, in arrival order. token is optional so that a missing header differs
    // from an empty one, while lang and device are simply left empty when their header is absent.
    struct Request {
        QString action;
        std::optional<QByteArray> token;
        QByteArray lang;
        QByteArray device;
        QString target; // path and query as they arrived
    };

    // Every /api/app request goes to one handler. Listening on port 0 lets the system choose a
    // free port, and baseUrl is built from the port kept here.
    ScriptedService() {
        m_server.route("/api/app", [this](const QHttpServerRequest& request) {
            Request seen;
            seen.action = request.query().queryItemValue("action");
            // The target drops scheme and host, so it does not depend on the port and can be
            // compared between runs.
            seen.target = request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                                 QUrl::FullyEncoded);
            // Header names are compared after lowering, so any capitalisation matches; a repeated
            // header leaves its last value.
            for (const auto& [name, value] : request.headers()) {
                const QByteArray lower = name.toLower();
                if (lower == "x-zawa-token")
                    seen.token = value;
                else if (lower == "x-zawa-lang")
                    seen.lang = value;
                else if (lower == "x-zawa-device")
                    seen.device = value;
            }
            // The request is recorded before an answer is looked up, so unscripted actions still
            // show up in actions().
            requests.append(seen);
            // An action with no scripted answer gets a 404 whose body has success false.
            const auto [status, body] =
                answers.value(seen.action, {404, json(R"({"success":false,"message":"unknown"})")});
            return QHttpServerResponse(body, QHttpServerResponse::StatusCode(status));
        });
        // LocalHost binds the IPv4 loopback address, which is the address baseUrl names.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    // The trailing slash lets AppState resolve relative paths such as "download" under the same
    // base.
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }
    // Action names in arrival order, which the tests compare against exact expected sequences.
    QStringList actions() const {
        QStringList out;
        for (const Request& r : requests)
            out << r.action;
        return out;
    }
    // Replaces any earlier answer for the same action; the status defaults to 200.
    void answer(const QString& action, const char* body, int status = 200) {
        answers.insert(action, {status, json(body)});
    }

    // Public so that tests can insert objects built in code, where a literal JSON string cannot
    // carry the value, such as an odd token or a large double.
    QHash<QString, QPair<int, QJsonObject>> answers;
    // Public so that tests can clear the log between phases and read the headers of each request.
    QList<Request> requests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// The credential-store entry of the session token.
const QString tokenEntry = QStringLiteral("zawadio/session-token");

// Default answer to hello: it carries a new session token and an app configuration.
constexpr const char* helloAnswer =
    R"({"success":true,"token":"tok-new","app":{"min_build":1,"latest_build":3}})";
// Default answer to me: a user with an org object and a notification count of 4, which
// firstStartGetsATokenThenTheUser checks through signedIn, hasOrg and notificationCount.
constexpr const char* meSignedIn =
    R"({"success":true,"user":{"name":"Asha Mushi","org":{"id":"7"}},"counts":{"notifications":4}})";

} // namespace

// Qt Test fixture. Qt runs init before each slot, and each _data slot feeds its rows to the slot
// of the same name.
class TestAppState : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recreated in init, so each slot starts with an empty request log and the default answers.
    std::unique_ptr<ScriptedService> m_service;
    // Non-owning: the AppState made by the latest newState owns this store. The pointer is valid
    // only while that state lives, and each newState call repoints it at a new, empty store.
    MemorySecretStore* m_secrets = nullptr;

    // Empty arguments fall back to prefs.ini in the shared temporary folder and to the scripted
    // service. That folder outlives each slot, which is why init removes prefs.ini.
    std::unique_ptr<AppState> newState(QUrl baseUrl = {}, QString preferences = {}) {
        auto secrets = std::make_unique<MemorySecretStore>();
        m_secrets = secrets.get();
        return std::make_unique<AppState>(
            std::move(secrets), preferences.isEmpty() ? m_dir.filePath("prefs.ini") : preferences,
            baseUrl.isEmpty() ? m_service->baseUrl() : baseUrl);
    }
    // A base URL where nothing listens: every request fails at once as no connection.
    static QUrl unreachable() { return QUrl("http://127.0.0.1:1/"); }

private slots:
    // Removing prefs.ini stops a language or theme written by an earlier slot from leaking into
    // the next one.
    void init() {
        QFile::remove(m_dir.filePath("prefs.ini"));
        m_service = std::make_unique<ScriptedService>();
        m_service->answer("hello", helloAnswer);
        m_service->answer("me", meSignedIn);
        m_service->answer("logout", R"({"success":true})");
    }

    // With nothing stored under the app's own entry, start must ask hello for a new token, keep
    // it, and then load the user with it.
    void firstStartGetsATokenThenTheUser() {
        auto state = newState();
        // An entry under the bare name "token" may be another program's: it is not the app's.
        m_secrets->secrets.insert("token", "not-ours");
        QSignalSpy changed(state.get(), &AppState::changed);
        await(state->start());

        // Exactly two requests: one to get the session, one to load the user.
        QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
        QVERIFY(!m_service->requests[0].token); // a new token is asked for without one
        QCOMPARE(m_service->requests[1].token, std::optional<QByteArray>("tok-new"));
        QCOMPARE(m_service->requests[1].lang, "sw"); // the test locale is not English
        QCOMPARE(m_service->requests[1].device, AppState::deviceName().toUtf8());
        QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-new");
        QCOMPARE(m_secrets->secrets.value("token"), "not-ours");
        QVERIFY(state->started());
        QVERIFY(!state->hasError());
        QVERIFY(state->signedIn());
        QCOMPARE(state->notificationCount(), 4);
        QVERIFY(state->hasOrg());
        QCOMPARE(changed.count(), 2 + 1); // first step, setMe, end
    }

    // A token and an "en" preference are already stored, so start should reuse both instead of
    // asking for new ones.
    void laterStartReusesTheStoredToken() {
        auto state = newState();
        m_secrets->secrets.insert(tokenEntry, "tok-stored");
        // The language goes through the preferences store before start, so start has to read it
        // back; the me request then carries "en".
        await(state->store().write("lang", "en"));
        await(state->start());

        QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
        // hello is only for the configuration here: its token is not taken.
        QCOMPARE(m_service->requests[0].token, std::optional<QByteArray>("tok-stored"));
        QCOMPARE(m_service->requests[1].token, std::optional<QByteArray>("tok-stored"));
        QCOMPARE(m_service->requests[1].lang, "en");
        QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-stored");
        QCOMPARE(state->lang(), "en");
    }

    // The first start fails on me with a 503; the error text is the service's message with its
    // surrounding spaces trimmed.
    void retrySkipsWhatAlreadySucceeded() {
        m_service->answer("me", R"({"success":false,"message":"  Huduma haipatikani  "})", 503);
        auto state = newState();
        await(state->start());
        QVERIFY(!state->started());
        QCOMPARE(state->errorText(), "Huduma haipatikani");

        // The log is cleared so that actions() shows only what the retry sends.
        m_service->requests.clear();
        m_service->answer("me", meSignedIn);
        await(state->start());
        // The token is stored and the configuration is filled: only the user is loaded again.
        QCOMPARE(m_service->actions(), QStringList({"me"}));
        QVERIFY(state->started());
        QVERIFY(!state->hasError());
    }

    // Connections opened before the start change when requests can leave, never which requests
    // leave, in what order, or what they carry.
    void startRequestsWithConnectionsOpenedAhead_data() {
        QTest::addColumn<QString>("storedToken");
        QTest::addColumn<int>("meStatus");
        QTest::addColumn<QStringList>("actions");
        // Each row gives the token stored before the start, the status of the first me answer, and
        // the actions expected in total.
        QTest::newRow("first start") << QString() << 200 << QStringList{"hello", "me"};
        QTest::newRow("later start") << "tok-stored" << 200 << QStringList{"hello", "me"};
        // The retry then skips hello, which already succeeded.
        QTest::newRow("start that fails, then its retry")
            << QString() << 503 << QStringList{"hello", "me", "me"};
    }
    // Each row runs twice on the same service, first with no connections opened ahead and then
    // with three, and the two request logs must match line for line.
    void startRequestsWithConnectionsOpenedAhead() {
        QFETCH(QString, storedToken);
        QFETCH(int, meStatus);
        QFETCH(QStringList, actions);
        QList<QStringList> seen;
        for (const int ahead : {0, 3}) {
            // init runs once per row, not once per pass, so the second pass has to clear the log
            // that the first pass left.
            m_service->requests.clear();
            // The first pass replaced me with a success for its retry, so the failing answer is
            // set up again for each pass.
            if (meStatus != 200)
                m_service->answer("me", R"({"success":false,"message":"Huduma haipatikani"})",
                                  meStatus);
            auto state = newState();
            // The token is seeded after newState, because newState makes a new store and m_secrets
            // points to it only from then on.
            if (!storedToken.isEmpty())
                m_secrets->secrets.insert(tokenEntry, storedToken);
            state->api().openConnections(ahead);
            await(state->start());
            if (meStatus != 200) {
                QVERIFY(!state->started());
                m_service->answer("me", meSignedIn);
                await(state->start());
            }
            QVERIFY(state->started());
            QCOMPARE(m_service->actions(), actions);
            // Each request becomes one line with its target and headers; a missing token shows as
            // "(none)" so it cannot be mistaken for an empty one.
            QStringList requests;
            for (const auto& request : m_service->requests)
                requests << QStringLiteral("%1 token=%2 lang=%3 device=%4")
                                .arg(request.target,
                                     QString::fromUtf8(request.token.value_or("(none)")),
                                     QString::fromUtf8(request.lang),
                                     QString::fromUtf8(request.device));
            seen << requests;
        }
        // seen[0] is the pass with no connections ahead and seen[1] the pass with three.
        QCOMPARE(seen[1], seen[0]);
    }

    void startFailures_data() {
        QTest::addColumn<QString>("helloBody");
        QTest::addColumn<int>("meStatus");
        QTest::addColumn<QString>("expected");
        // A 401 from me during start is shown with the service's own message, the same way as
        // other failures.
        QTest::newRow("ended sign-in is shown like any failure")
            << helloAnswer << 401 << "Ingia tena";
        // A hello without a token and a hello with an empty token both give the unreadable-answer
        // text and leave start unfinished.
        QTest::newRow("hello without a token")
            << R"({"success":true,"app":{}})" << 200 << "Seva imejibu kitu kisichosomeka.";
        QTest::newRow("hello with an empty token")
            << R"({"success":true,"token":""})" << 200 << "Seva imejibu kitu kisichosomeka.";
    }
    // hello's body comes from the row; me is made to fail with 401 only in the row whose meStatus
    // is not 200.
    void startFailures() {
        QFETCH(QString, helloBody);
        QFETCH(int, meStatus);
        QFETCH(QString, expected);
        // The temporary QByteArray lives until the end of this full expression, and answer parses
        // the body before it returns.
        m_service->answer("hello", helloBody.toUtf8().constData());
        if (meStatus != 200)
            m_service->answer("me", R"({"success":false,"message":"Ingia tena"})", meStatus);
        auto state = newState();
        await(state->start());
        QVERIFY(!state->started());
        QCOMPARE(state->errorText(), expected);
    }

    void tokenFromTheServiceIsChecked_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("usable");
        // The limits checked: up to 1024 printable non-space ASCII characters are accepted, while
        // 1025 characters, a space, a tab, CR LF, DEL, a non-ASCII letter or an empty token are
        // refused.
        QTest::newRow("plain") << "tok-9f2" << true;
        QTest::newRow("every printable sign") << "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~" << true;
        QTest::newRow("1024 characters") << QString(1024, 'a') << true;
        QTest::newRow("1025 characters") << QString(1025, 'a') << false;
        QTest::newRow("line break") << "abc\r\nX-Evil: 1" << false;
        QTest::newRow("space") << "abc def" << false;
        QTest::newRow("tab") << "abc\tdef" << false;
        QTest::newRow("DEL") << "abc\x7f" << false;
        QTest::newRow("not ASCII") << "tok\u00e9n" << false;
        QTest::newRow("empty") << "" << false;
    }
    // A token from the service that cannot go out in a header is an unreadable answer: it is
    // neither stored nor used.
    void tokenFromTheServiceIsChecked() {
        // The token is put into the answer as a QJsonObject value, so any characters get through
        // without being escaped in source.
        QFETCH(QString, token);
        QFETCH(bool, usable);
        m_service->answers.insert("hello",
                                  {200, QJsonObject{{"success", true},
                                                    {"token", token},
                                                    {"app", QJsonObject{{"min_build", 1}}}}});
        auto state = newState();
        await(state->start());

        // A usable token is sent on me exactly as received and is stored unchanged under the app's
        // entry.
        if (usable) {
            QVERIFY(state->started());
            QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
            QCOMPARE(m_service->requests[1].token, std::optional<QByteArray>(token.toLatin1()));
            QCOMPARE(m_secrets->secrets.value(tokenEntry), token);
            return;
        }
        // An unusable token ends the start right after hello: nothing is stored and the client
        // holds no token.
        QVERIFY(!state->started());
        QCOMPARE(state->errorText(), "Seva imejibu kitu kisichosomeka.");
        QCOMPARE(m_service->actions(), QStringList({"hello"}));
        QVERIFY(!m_secrets->secrets.contains(tokenEntry));
        QVERIFY(!state->api().token());
    }
    // A stored token that cannot go out in a header counts as none: a new session is started
    // and its token replaces the stored one.
    void storedTokenIsChecked_data() { tokenFromTheServiceIsChecked_data(); }
    // The same rows, but the token is placed in the store before start instead of coming from
    // hello.
    void storedTokenIsChecked() {
        QFETCH(QString, token);
        QFETCH(bool, usable);
        auto state = newState();
        m_secrets->secrets.insert(tokenEntry, token);
        await(state->start());

        QVERIFY(state->started());
        QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
        // An unusable stored token is replaced by the one from the default hello answer.
        const QString used = usable ? token : QStringLiteral("tok-new");
        // An unusable stored token is not sent even on hello, which then goes out without a token
        // header.
        QCOMPARE(m_service->requests[0].token,
                 usable ? std::optional<QByteArray>(token.toLatin1()) : std::nullopt);
        QCOMPARE(m_service->requests[1].token, std::optional<QByteArray>(used.toLatin1()));
        QCOMPARE(m_secrets->secrets.value(tokenEntry), used);
    }

    // Rows cover a session ended by me or by hello, with and without a token from an earlier run,
    // and a store that refuses the removal.
    void sessionEndedDuringStartDropsTheToken_data() {
        QTest::addColumn<QString>("endedBy");
        QTest::addColumn<bool>("stored"); // a token from an earlier run
        QTest::addColumn<bool>("removeFails");
        QTest::newRow("me, first start") << "me" << false << false;
        QTest::newRow("me, stored token") << "me" << true << false;
        QTest::newRow("hello, stored token") << "hello" << true << false;
        // In this row the store keeps the old entry, yet the retry must still start a new session.
        QTest::newRow("me, token cannot be removed") << "me" << true << true;
    }
    // The start screen shows the message, but the ended session's token is dropped, so "Try
    // again" starts a new session instead of sending the dead token for ever.
    void sessionEndedDuringStartDropsTheToken() {
        // The chosen action answers 401 with a message, which must become the start screen's
        // error.
        QFETCH(QString, endedBy);
        QFETCH(bool, stored);
        QFETCH(bool, removeFails);
        m_service->answer(endedBy, R"({"success":false,"message":"Ingia tena"})", 401);
        auto state = newState();
        if (stored)
            m_secrets->secrets.insert(tokenEntry, "tok-new");
        // Set before start, so the drop that follows the 401 is the removal that fails.
        m_secrets->removeFails = removeFails;
        await(state->start());
        QVERIFY(!state->started());
        QCOMPARE(state->errorText(), "Ingia tena");
        QVERIFY(!state->api().token());
        // The client's token is gone in every row, while the store entry survives only when
        // removal fails.
        QCOMPARE(m_secrets->secrets.contains(tokenEntry), removeFails);

        // Second phase: both actions now succeed, and the new token tok-2 can be told apart from
        // the dropped one.
        m_service->requests.clear();
        m_service->answer("hello", R"({"success":true,"token":"tok-2","app":{"min_build":1}})");
        m_service->answer("me", meSignedIn);
        await(state->start());
        QVERIFY(state->started());
        QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
        // Even when the store still holds the dead token, the retry's hello goes out without any
        // token.
        QVERIFY(!m_service->requests[0].token);
        QCOMPARE(m_service->requests[1].token, std::optional<QByteArray>("tok-2"));
        // The new session's token overwrites whatever was left under the entry.
        QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-2");
    }

    void storeWarningSaysWhatWasLost_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("warning"); // a translation key, or empty for none
        // Each row names which store failure happens and which translation key, if any, the
        // warning should use.
        QTest::newRow("nothing fails") << "none"
                                       << "";
        QTest::newRow("store down from the start") << "down"
                                                   << "store_sign_in_again";
        QTest::newRow("new token cannot be written") << "write"
                                                     << "store_sign_in_again";
        QTest::newRow("store down on a retry, token already kept") << "retry"
                                                                   << "store_unavailable";
        QTest::newRow("sign-out cannot remove the token") << "remove"
                                                          << "store_unavailable";
    }
    // "Sign in again" is promised only when the token in use really is not in the store.
    void storeWarningSaysWhatWasLost() {
        // The language is stored as "en" first, so the expected warning is the English text for
        // the key.
        QFETCH(QString, failure);
        QFETCH(QString, warning);
        auto state = newState();
        await(state->store().write("lang", "en"));
        // Only one flag is set per row; "retry" and "none" set none of them at this point.
        m_secrets->unavailable = failure == "down";
        m_secrets->writeFails = failure == "write";
        m_secrets->removeFails = failure == "remove";
        // The first start fails on me while the store still works, so the new token is already
        // written. The store then goes down before the retry.
        if (failure == "retry") {
            m_service->answer("me", R"({"success":false,"message":"Hitilafu"})", 503);
            await(state->start());
            QVERIFY(state->storeWarning().isEmpty());
            m_secrets->unavailable = true;
            m_service->answer("me", meSignedIn);
        }
        await(state->start());
        QVERIFY(state->started());
        // Here the start succeeds normally, so any warning has to come from the failed removal
        // during logout.
        if (failure == "remove") {
            QVERIFY(state->storeWarning().isEmpty());
            await(state->logout());
            QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-new"); // the new session's
        }
        // An empty key means no warning at all. takeStoreWarning must return the same text and
        // then clear it.
        const QString expected = warning.isEmpty() ? QString() : i18n::tr("en", warning);
        QCOMPARE(state->storeWarning(), expected);
        QCOMPARE(state->takeStoreWarning(), expected);
        QVERIFY(state->storeWarning().isEmpty());
    }

    void signOutHoldsAcrossARestart_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("preferencesWork");
        QTest::addColumn<QString>("warning"); // translation key
        QTest::addColumn<bool>("signedInAgain");
        // Rows: the store refuses both the removal and the guest token's write; the store is down
        // for the whole sign-out; or the preferences fail as well, in which case the old token is
        // sent again after a restart.
        QTest::newRow("removal refused, no new token stored")
            << "remove+write" << true << "store_token_void" << false;
        QTest::newRow("store down during sign-out")
            << "down" << true << "store_token_void" << false;
        QTest::newRow("store and preferences both fail")
            << "down" << false << "store_token_kept" << true;
    }
    // Signing out while the credential store fails: the next start, with the store working again,
    // does not send the old token, so the user stays signed out. The user is told once.
    void signOutHoldsAcrossARestart() {
        QFETCH(QString, failure);
        QFETCH(bool, preferencesWork);
        QFETCH(QString, warning);
        QFETCH(bool, signedInAgain);
        QString preferences;
        // Opening blocker for writing creates it as a plain file, and the QFile closes when the
        // block ends. prefs.ini can then never be created under it.
        if (!preferencesWork) {
            // The preferences file's folder cannot exist: a plain file stands in the way.
            QFile blocker(m_dir.filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            preferences = m_dir.filePath("blocker/prefs.ini");
        }
        auto state = newState({}, preferences);
        // The signed-in session has no app configuration; me keeps its default signed-in answer.
        m_service->answer("hello", R"({"success":true,"token":"tok-signed-in"})");
        await(state->start());
        QVERIFY(state->signedIn());
        QVERIFY(state->storeWarning().isEmpty());

        // The failures are switched on only after a successful start, so sign-in itself is not
        // affected.
        m_secrets->removeFails = failure.contains("remove");
        m_secrets->writeFails = failure.contains("write");
        m_secrets->unavailable = failure == "down";
        // The token of the guest session that logout starts after signing out.
        m_service->answer("hello", R"({"success":true,"token":"tok-guest"})");
        await(state->logout());
        QVERIFY(!state->signedIn());
        // In every row the store still holds the signed-in token after logout.
        QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-signed-in");
        // The warning is expected in the state's current language.
        QCOMPARE(state->takeStoreWarning(), i18n::tr(state->lang(), warning));
        QVERIFY(state->takeStoreWarning().isEmpty());
        // Signing out again in the same run does not repeat it.
        await(state->logout());
        QVERIFY(state->storeWarning().isEmpty());

        // The next start, with the credential store working and still holding the old token.
        const QHash<QString, QString> kept = m_secrets->secrets;
        // Same preferences path, so whatever logout managed to write there is visible to the
        // restarted state.
        auto restarted = newState({}, preferences);
        m_secrets->secrets = kept;
        m_service->requests.clear();
        m_service->answer("hello", R"({"success":true,"token":"tok-next","app":{"min_build":1}})");
        await(restarted->start());
        QVERIFY(restarted->started());
        // The old token counts as sent if any request of the restart carries it.
        const bool oldTokenSent =
            std::any_of(m_service->requests.cbegin(), m_service->requests.cend(),
                        [](const auto& r) { return r.token == QByteArray("tok-signed-in"); });
        QCOMPARE(oldTokenSent, signedInAgain);
        // When the user stays signed out, the restart builds a fresh session, and tok-next
        // replaces the old entry.
        if (!signedInAgain) {
            QCOMPARE(m_service->actions(), QStringList({"hello", "me"}));
            QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-next");
        }
    }

    // Nothing listens at the unreachable address, so start fails as no connection and shows the
    // no-network text.
    void noConnectionOnFirstLaunch() {
        auto state = newState(unreachable());
        await(state->start());
        QVERIFY(!state->started());
        QCOMPARE(state->errorText(), "Hakuna mtandao. Angalia intaneti yako.");
    }

    // The store is made unavailable after newState but before start, so every store call during
    // the start fails.
    void unavailableCredentialStoreKeepsTheTokenInMemory() {
        auto state = newState();
        m_secrets->unavailable = true;
        QSignalSpy warned(state.get(), &AppState::storeWarningChanged);
        await(state->start());
        QVERIFY(state->started());
        // The last request, me, still carries the token that hello returned, taken from memory.
        QCOMPARE(m_service->requests.last().token, std::optional<QByteArray>("tok-new"));
        QVERIFY(!state->storeWarning().isEmpty());
        QVERIFY(!state->takeStoreWarning().isEmpty());
        QVERIFY(state->takeStoreWarning().isEmpty()); // said once

        // A later start in the same run keeps the token it has instead of asking for another.
        m_service->requests.clear();
        await(state->start());
        QCOMPARE(m_service->actions(), QStringList({"me"}));
        QVERIFY(state->storeWarning().isEmpty());
    }

    void phoneLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Only English locales map to "en"; other languages and the C locale map to "sw".
        QTest::newRow("English") << "en_GB"
                                 << "en";
        QTest::newRow("English US") << "en_US"
                                    << "en";
        QTest::newRow("French") << "fr_FR"
                                << "sw";
        QTest::newRow("Swahili") << "sw_TZ"
                                 << "sw";
        QTest::newRow("C") << "C"
                           << "sw";
    }
    void phoneLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // phoneLanguage is static and is given a QLocale built from the locale name.
        QCOMPARE(AppState::phoneLanguage(QLocale(locale)), expected);
    }

    void updateRules_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("mustUpdate");
        QTest::addColumn<bool>("updateAvailable");
        QTest::addColumn<QString>("latestVersion");
        QTest::addColumn<QString>("downloadUrl");
        // The port is unknown while rows are built, so "BASE/" stands in and is replaced by the
        // real base URL before comparing.
        const QString base = "BASE/"; // the service's base URL
        QTest::newRow("nothing") << "{}" << false << false << "" << base + "download";
        // min_build 4 forces an update while 3 and 3.9 do not, so a fractional value is truncated.
        // A min_build sent as text is ignored.
        QTest::newRow("min 4") << R"({"min_build":4})" << true << false << "" << base + "download";
        QTest::newRow("min 3") << R"({"min_build":3})" << false << false << "" << base + "download";
        QTest::newRow("min 3.9 truncates")
            << R"({"min_build":3.9})" << false << false << "" << base + "download";
        QTest::newRow("min as text")
            << R"({"min_build":"9"})" << false << false << "" << base + "download";
        QTest::newRow("latest 5")
            << R"({"latest_build":5,"latest_version":"1.1.0","android_url":"https://x.tz/app"})"
            << false << true << "1.1.0"
            << "https://x.tz/app";
        // An empty android_url falls back to base plus "download", and a latest_version that is
        // not a string gives an empty version.
        QTest::newRow("empty download address")
            << R"({"latest_build":4,"latest_version":7,"android_url":""})" << false << true << ""
            << base + "download";
    }
    void updateRules() {
        QFETCH(QString, config);
        QFETCH(bool, mustUpdate);
        QFETCH(bool, updateAvailable);
        QFETCH(QString, latestVersion);
        QFETCH(QString, downloadUrl);
        // The row's JSON is placed as the value of "app". Only newToken runs, so hello is the only
        // request.
        m_service->answer("hello", QByteArray(R"({"success":true,"token":"t","app":)") +
                                       config.toUtf8() + "}");
        auto state = newState();
        await(state->newToken());
        QCOMPARE(state->mustUpdate(), mustUpdate);
        QCOMPARE(state->updateAvailable(), updateAvailable);
        QCOMPARE(state->latestVersion(), latestVersion);
        downloadUrl.replace("BASE/", m_service->baseUrl().toString());
        QCOMPARE(state->downloadUrl(), downloadUrl);

        // closeUpdate hides only the optional update; a forced update stays.
        state->closeUpdate();
        QVERIFY(!state->updateAvailable());
        QCOMPARE(state->mustUpdate(), mustUpdate);
    }

    // setMe is called directly, with no network, to check how user and counts are read.
    void countsAndUser() {
        auto state = newState();
        state->setMe(json(R"({"user":{"name":"Juma"}})"));
        QVERIFY(state->signedIn());
        QVERIFY(!state->hasOrg());
        QCOMPARE(state->count("notifications"), 0); // counts missing
        // A user that is a string signs nobody in, and counts given as an array leave no counts.
        state->setMe(json(R"({"user":"Juma","counts":[1]})"));
        QVERIFY(!state->signedIn()); // a user that is not an object means nobody
        QVERIFY(state->counts().isEmpty());
        // An org given as a string is no org, and the count 2.7 is truncated to 2.
        state->setMe(json(R"({"user":{"org":"x"},"counts":{"notifications":2.7}})"));
        QVERIFY(!state->hasOrg());
        QCOMPARE(state->count("notifications"), 2);
        // The spy is created after the setMe calls, so it counts only the single change made by
        // setCount.
        QSignalSpy changed(state.get(), &AppState::changed);
        state->setCount("notifications", 0);
        QCOMPARE(state->notificationCount(), 0);
        QCOMPARE(changed.count(), 1);
    }

    void unreadCountStaysInIntRange_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Values above the int range saturate at its maximum and values below saturate at its
        // minimum, while fractions are truncated.
        QTest::newRow("largest int") << 2147483647.0 << std::numeric_limits<int>::max();
        QTest::newRow("one past the largest") << 2147483648.0 << std::numeric_limits<int>::max();
        QTest::newRow("2^32 + 1") << 4294967297.0 << std::numeric_limits<int>::max();
        QTest::newRow("1e300") << 1e300 << std::numeric_limits<int>::max();
        QTest::newRow("smallest int") << -2147483648.0 << std::numeric_limits<int>::min();
        QTest::newRow("below the smallest") << -4294967297.0 << std::numeric_limits<int>::min();
        QTest::newRow("truncated") << 99.9 << 99;
    }
    // However large the number the service sends, the count never wraps round to a small or
    // negative one: from `me` and from setCount alike.
    void unreadCountStaysInIntRange() {
        QFETCH(double, value);
        QFETCH(int, expected);
        // A QJsonObject carries the double exactly into the me answer.
        m_service->answers.insert(
            "me", {200, QJsonObject{{"success", true},
                                    {"user", QJsonObject{{"name", "Asha"}}},
                                    {"counts", QJsonObject{{"notifications", value}}}}});
        auto state = newState();
        // refresh reads the count from the scripted me answer.
        await(state->refresh());
        QCOMPARE(state->notificationCount(), expected);
        // The count is reset to 0 first, so the next setCount must really change it and its own
        // clamping is checked.
        state->setCount("notifications", 0);
        state->setCount("notifications", value);
        QCOMPARE(state->count("notifications"), expected);
    }

    // Logout sends logout with the current token, then a tokenless hello, and stores the new guest
    // token.
    void logoutSignsOutAndGetsAFreshToken() {
        auto state = newState();
        await(state->start());
        m_service->requests.clear();
        m_service->answer("hello", R"({"success":true,"token":"tok-after"})");
        QSignalSpy changed(state.get(), &AppState::changed);
        QSignalSpy loggedOut(state.get(), &AppState::loggedOut);
        await(state->logout());

        QCOMPARE(m_service->actions(), QStringList({"logout", "hello"}));
        QCOMPARE(m_service->requests[0].token, std::optional<QByteArray>("tok-new"));
        QVERIFY(!m_service->requests[1].token);
        QCOMPARE(m_secrets->secrets.value(tokenEntry), "tok-after");
        QVERIFY(!state->signedIn());
        QVERIFY(state->counts().isEmpty());
        QCOMPARE(loggedOut.count(), 1); // the shell goes back to the home tab
        // The spy was created after start, so this is logout's single change notification.
        QCOMPARE(changed.count(), 1);
    }

    // Logout still signs out locally when nothing can be reached: the stored token is removed,
    // while the language preference is kept.
    void logoutWithoutNetworkStillSignsOut() {
        auto state = newState(unreachable());
        m_secrets->secrets.insert(tokenEntry, "tok-old");
        // setMe signs the user in locally without any request.
        state->setMe(json(meSignedIn));
        QSignalSpy loggedOut(state.get(), &AppState::loggedOut);
        await(state->store().write("lang", "en"));
        await(state->logout());
        QVERIFY(!m_secrets->secrets.contains(tokenEntry));
        QCOMPARE(await(state->store().read("lang")), std::optional<QString>("en"));
        QVERIFY(!state->signedIn());
        QCOMPARE(loggedOut.count(), 1); // the shell goes back to the home tab
        QVERIFY(!state->api().token()); // runs without a token until the next start
    }

    // me answers 401 after the language switch, so the reload signs the user out locally.
    void setLangReloadsTheUserInTheNewLanguage() {
        auto state = newState();
        await(state->start());
        m_service->requests.clear();
        m_service->answer("me", R"({"success":false,"message":"Sign in again"})", 401);
        QSignalSpy changed(state.get(), &AppState::changed);
        QString langAtFirstNotice;
        // Records the language at the first change notification, which shows the language is
        // switched before anyone is told.
        connect(state.get(), &AppState::changed, this, [&] {
            if (langAtFirstNotice.isEmpty())
                langAtFirstNotice = state->lang();
        });
        await(state->setLang("en"));

        QCOMPARE(langAtFirstNotice, "en");
        QCOMPARE(await(state->store().read("lang")), std::optional<QString>("en"));
        QCOMPARE(m_service->actions(), QStringList({"me"}));
        QCOMPARE(m_service->requests[0].lang, "en");
        QVERIFY(!state->signedIn()); // the ended sign-in signs out locally
        // Two notifications in all, with the first already carrying "en".
        QCOMPARE(changed.count(), 2);
        // Unlike a 401 during start, this one keeps the session token.
        QCOMPARE(state->api().token(), std::optional<QString>("tok-new")); // token kept
        QCOMPARE(state->t("home"), "Home");
    }

    // refreshQuietly swallows a 500 and keeps the user signed in, while refresh throws
    // ApiException for the same answer.
    void refreshQuietlyDropsOtherFailures() {
        auto state = newState();
        await(state->start());
        m_service->answer("me", R"({"success":false,"message":"Hitilafu"})", 500);
        await(state->refreshQuietly());
        QVERIFY(state->signedIn());
        QVERIFY_THROWS_EXCEPTION(ApiException, await(state->refresh()));
    }

    void themeIsLoadedAndStored_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<AppState::ThemeMode>("expected");
        QTest::newRow("nothing stored") << QString() << AppState::ThemeMode::System;
        QTest::newRow("light") << "light" << AppState::ThemeMode::Light;
        QTest::newRow("dark") << "dark" << AppState::ThemeMode::Dark;
        // Only the exact lowercase names are recognised; an unknown name or a different case falls
        // back to System.
        QTest::newRow("system") << "system" << AppState::ThemeMode::System;
        QTest::newRow("unknown name") << "sepia" << AppState::ThemeMode::System;
        QTest::newRow("wrong case") << "Dark" << AppState::ThemeMode::System;
    }
    void themeIsLoadedAndStored() {
        QFETCH(QString, stored);
        QFETCH(AppState::ThemeMode, expected);
        auto state = newState();
        // The null QString of the first row writes nothing; isNull tells it apart from an empty
        // value.
        if (!stored.isNull())
            await(state->store().write("theme", stored));
        await(state->loadTheme());
        QCOMPARE(state->themeMode(), expected);
    }

    // System is already the mode, so that call does not notify. Dark notifies once, and setting
    // Dark again does not.
    void themeModeNotifiesOnlyOnChange() {
        auto state = newState();
        QSignalSpy theme(state.get(), &AppState::themeModeChanged);
        await(state->setTheme(AppState::ThemeMode::System));
        await(state->setTheme(AppState::ThemeMode::Dark));
        await(state->setTheme(AppState::ThemeMode::Dark));
        QCOMPARE(theme.count(), 1);
        QCOMPARE(await(state->store().read("theme")), std::optional<QString>("dark"));
    }

    void unreadablePreferencesReadAsNothingStored() {
        // A folder where the preferences file should be: it can be neither read nor written.
        QTemporaryDir dir;
        // The path leads into a folder named prefs.ini. A plain file x placed inside it then
        // blocks the x folder the path needs.
        QVERIFY(QDir(dir.path()).mkdir("prefs.ini"));
        AppState state(std::make_unique<MemorySecretStore>(), dir.filePath("prefs.ini/x/y.ini"),
                       m_service->baseUrl());
        QFile blocker(dir.filePath("prefs.ini/x"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        await(state.loadTheme());
        QCOMPARE(state.themeMode(), AppState::ThemeMode::System);
        // The theme change still holds in memory for this run, and start is not held up by the
        // broken preferences.
        await(state.setTheme(AppState::ThemeMode::Dark)); // the change holds for this run
        QCOMPARE(state.themeMode(), AppState::ThemeMode::Dark);
        await(state.start());
        QVERIFY(state.started());
    }
};

// The tests need no GUI application, and the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAppState)
#include "test_app_state.moc"
