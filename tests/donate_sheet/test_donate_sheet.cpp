// The donation sheet's controller with its payment watch, and the manual accounts block, against
// a recording fake of the service, with the poll interval shortened and the payment clock in the
// test's hand.
#include "app_state/app_state.h"
#include "common/messages.h"
#include "donate_sheet/donate_controller.h"
#include "donate_sheet/manual_account_list.h"
#include "navigation/desktop_alerts.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "platform/platform_services.h"
#include "platform/window_attention.h"
#include "store/memory_secret_store.h"
#include "support/await.h"
#include "support/fake_presenter.h"
#include "support/fake_service.h"
#include "support/fault_server.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Lets data rows carry scripted service answers, including delays and network faults.
Q_DECLARE_METATYPE(zawadio::testing::Answer)

namespace {

// Adds success=true to an answer body, which every successful scripted answer here carries.
QJsonObject succeeded(QJsonObject object) {
    object.insert(QStringLiteral("success"), true);
    return object;
}

// The same answer, sent after `delay`, which keeps a request in flight while the test acts.
Answer late(Answer answer, milliseconds delay) {
    answer.delay = delay;
    return answer;
}

Answer ok(const QJsonObject& object) {
    return Answer::json(200, succeeded(object));
}

// A failure answer with the given HTTP status, whose message the sheet is expected to show.
Answer refused(int status, const QString& message) {
    return Answer::json(status, {{"success", false}, {"message", message}});
}

Answer statusAnswer(const QString& status) {
    return ok({{"status", status}});
}

// The organisation page's answer: charity 101, named Tumaini, with mobile money on. Keys in
// `extra` are added or replace existing ones, as min_amount does.
QJsonObject orgAnswer(QJsonObject extra = {}) {
    QJsonObject answer{{"org", QJsonObject{{"type", "charity"}, {"id", "101"}, {"name", "Tumaini"}}},
                       {"mobile_money", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

// A 'me' answer for a signed-in user. A null phone leaves the phone field out, while an empty but
// non-null phone would still be added.
QJsonObject signedIn(const QString& phone) {
    QJsonObject user{{"name", "Amina Juma"}};
    if (!phone.isNull())
        user.insert("phone", phone);
    return {{"user", user}, {"counts", QJsonObject{}}};
}

// The navigator's pages as stand-in items in a window that is never shown (so it is never the
// active window), removed a little after they close, as the closing animation does.
struct Presenter {
    // Never shown, so it is never the active window; payment outcomes therefore ask for attention,
    // which finalStatus counts.
    QQuickWindow window;
    // Closed pages stay 150 ms before removal, so tests can watch a controller outlive the close
    // before its item goes.
    FakePresenter pages{Navigator::instance(), window.contentItem(), 150ms};
};

// The donation sheet as the navigator opens it, with its controller inside, for the
// organisation page's loader holding `answer`.
struct Sheet {
    // Opens the sheet the way the app does and makes the controller a child of the top page item,
    // so removing the item deletes the controller.
    explicit Sheet(Presenter& presenter, const QJsonObject& answer = orgAnswer())
        : orgLoader([answer]() -> QCoro::Task<QJsonObject> { co_return answer; }) {
        orgLoader.start();
        // The sheet's result: the tests expect false when it is closed without joining and true
        // after a successful join.
        result.emplace(showDonateSheet(&orgLoader));
        item = presenter.pages.top();
        controller = new DonateController(item.data());
        controller->setOrgLoader(&orgLoader);
    }
    ApiLoader orgLoader;
    // Guarded pointers, because closing the page deletes the item and the controller with it.
    QPointer<QQuickItem> item;
    QPointer<DonateController> controller;
    std::optional<QCoro::Task<bool>> result;
};

// The desktop notices posted, by their summary.
class RecordingNotifier : public DesktopNotifier {
public:
    // Keeps only each summary; the body and the click callback are dropped.
    explicit RecordingNotifier(QStringList& posted) : m_posted(posted) {}
    void notify(const QString& summary, const QString&, std::function<void()>) override {
        m_posted.append(summary);
    }

private:
    QStringList& m_posted;
};

class RecordingClipboard : public Clipboard {
public:
    // Records each copied text instead of touching the system clipboard.
    void setText(const QString& text) override { texts.append(text); }
    QStringList texts;
};

class RecordingLauncher : public UrlLauncher {
public:
    // Records each URL as text instead of opening it.
    void open(const QUrl& url) override { opened.append(url.toString()); }
    QStringList opened;
};

} // namespace

// One app state, installed in initTestCase, serves every test. init() resets scripted answers,
// recorded requests, attention calls, the clock and the sign-in, so each test starts as a guest.
class DonateSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void localPhoneTable_data();
    void localPhoneTable();
    void amountValueTable_data();
    void amountValueTable();
    void openingState_data();
    void openingState();
    void typedAmountKeepsItsDigits_data();
    void typedAmountKeepsItsDigits();
    void largeAmountIsExact();
    void formValidation_data();
    void formValidation();
    void requestParameters_data();
    void requestParameters();
    void onePromptPerPress();
    void refusedPromptKeepsTheForm();
    void lostAnswerSaysThePromptMayBeOnItsWay_data();
    void lostAnswerSaysThePromptMayBeOnItsWay();
    void pollingCadence();
    void checkDuringAStatusRequestSendsNothing();
    void timeLimitIsStrictlyTenMinutes();
    void answerWithoutPaymentWaitsWithoutRequests();
    void finalStatus_data();
    void finalStatus();
    void onePaymentOneNotice();
    void closingStopsRequests_data();
    void closingStopsRequests();
    void lateAnswersChangeNothing_data();
    void lateAnswersChangeNothing();
    void tryAgainKeepsTheFields();
    void joinAsMember_data();
    void joinAsMember();
    void guestRegistersBeforeJoining();

    void manualAccounts_data();
    void manualAccounts();
    void copyPutsTheNumberAloneOnTheClipboard();
    void receiptOpensTheDonationPage();

private:
    // Replaces the whole queue for one action; initTestCase's handler shows how the queue is used
    // up.
    void answer(const QString& action, QList<Answer> answers) { m_answers[action] = answers; }
    int count(const QString& action) const;
    QList<QJsonObject> bodies(const QString& action) const;
    // Pays from the form and waits until the sheet waits for the PIN.
    bool payAndWait(DonateController& controller);

    QTemporaryDir m_home;
    FakeService* m_service = nullptr;
    QHash<QString, QList<Answer>> m_answers;
    // Test-controlled time for the payment watch, read through the clock that payAndWait installs
    // and reset to 1,000,000 ms in init().
    milliseconds m_now{1'000'000};
    // Windows passed to the attention handler, one entry for each request for attention.
    QList<QWindow*> m_alerts;
    // Owned by PlatformServices once registered; kept here only to read what was recorded.
    RecordingClipboard* m_clipboard = nullptr;
    RecordingLauncher* m_launcher = nullptr;
};

void DonateSheetTest::initTestCase() {
    m_service = new FakeService(this);
    QVERIFY(m_service->listen());
    // Each action answers from its queue; the last answer repeats.
    m_service->setHandler([this](const RecordedRequest& request) {
        QList<Answer>& queue = m_answers[request.action()];
        if (queue.isEmpty())
            return refused(404, QStringLiteral("no answer scripted"));
        // takeFirst runs only while more than one answer remains, so the last answer keeps
        // repeating for later polls.
        return queue.size() > 1 ? queue.takeFirst() : queue.first();
    });
    // In-memory secrets, preferences in a temporary directory and the fake service's URL, so
    // nothing reaches a real store or network.
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 m_home.filePath(QStringLiteral("prefs.ini")),
                                                 m_service->baseUrl()));
    app().api().setLang(QStringLiteral("en"));
    // Records attention requests instead of passing them to the window system.
    setAttentionHandler([this](QWindow* window) { m_alerts.append(window); });
    auto clipboard = std::make_unique<RecordingClipboard>();
    m_clipboard = clipboard.get();
    PlatformServices::registerClipboard(std::move(clipboard));
    auto launcher = std::make_unique<RecordingLauncher>();
    m_launcher = launcher.get();
    PlatformServices::registerUrlLauncher(std::move(launcher));
}

void DonateSheetTest::init() {
    m_answers.clear();
    m_service->clearRequests();
    m_alerts.clear();
    // Reset so that every test's ten-minute limit is measured from the same start.
    m_now = 1'000'000ms;
    app().signedOut();
    // Defaults: the prompt is accepted with payment PAY-1, and the refresh after a payment finds a
    // signed-in user.
    answer("donate", {ok({{"payment", "PAY-1"}})});
    answer("me", {ok(signedIn("0712345678"))});
}

void DonateSheetTest::cleanupTestCase() {
    setAttentionHandler({});
    AppState::install(nullptr);
}

// Counts the requests recorded so far for an action. A request still on its way is not counted
// yet, so tests wrap the count in QTRY waits.
int DonateSheetTest::count(const QString& action) const {
    int n = 0;
    for (const RecordedRequest& request : m_service->requests())
        n += request.action() == action ? 1 : 0;
    return n;
}

QList<QJsonObject> DonateSheetTest::bodies(const QString& action) const {
    QList<QJsonObject> found;
    for (const RecordedRequest& request : m_service->requests()) {
        if (request.action() == action)
            found.append(request.json());
    }
    return found;
}

// The test clock is installed first, so the time limit is measured from m_now when the prompt's
// answer arrives.
bool DonateSheetTest::payAndWait(DonateController& controller) {
    controller.payment()->setClock([this] { return m_now; });
    // A guest needs a name to pass validation; members need none.
    if (controller.guest())
        controller.setNameText(QStringLiteral("Asha"));
    controller.setPhoneText(QStringLiteral("0712345678"));
    controller.pay();
    // Returns false if the Waiting step does not come within 10 seconds, for example when
    // validation or the prompt failed.
    return QTest::qWaitFor([&] { return controller.step() == DonateController::Step::Waiting; },
                           10'000);
}

// --- readers

void DonateSheetTest::localPhoneTable_data() {
    // The local form is ten digits starting with 0: a leading 255 or +255 becomes 0, nine digits
    // get a 0 in front, and spaces, dashes and brackets are dropped.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("local");
    QTest::newRow("international with spaces") << "+255 712 345 678" << "0712345678";
    QTest::newRow("local with spaces") << "0712 345 678" << "0712345678";
    QTest::newRow("country code, no plus") << "255712345678" << "0712345678";
    QTest::newRow("nine digits") << "712345678" << "0712345678";
    QTest::newRow("dashes and brackets") << "(+255) 754-111-222" << "0754111222";
    // Anything that does not end as ten local digits gives empty text, for example eight digits or
    // 112.
    QTest::newRow("eight digits") << "712 345 67" << "";
    QTest::newRow("short number") << "112" << "";
    QTest::newRow("no digits") << "+ -" << "";
    QTest::newRow("absent") << QString() << "";
}

void DonateSheetTest::localPhoneTable() {
    QFETCH(QString, stored);
    QFETCH(QString, local);
    QCOMPARE(localPhone(stored), local);
}

void DonateSheetTest::amountValueTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    // Only ASCII digits are read: 'TZS 10,000' gives 10000, and leading zeros are ignored.
    QTest::newRow("digits") << "10000" << qint64(10000);
    QTest::newRow("formatted") << "TZS 10,000" << qint64(10000);
    QTest::newRow("leading zeros") << "007" << qint64(7);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("no digit") << "abc" << qint64(0);
    // The largest qint64 is read exactly; one more does not fit and gives 0 instead of wrapping.
    QTest::newRow("largest 64-bit") << "9223372036854775807" << qint64(9223372036854775807);
    QTest::newRow("one more does not fit") << "9223372036854775808" << qint64(0);
    // The non-ASCII digits are skipped, so only the final 4 counts.
    QTest::newRow("other scripts' digits are not digits") << QString::fromUtf8("١٢٣4") << qint64(4);
}

void DonateSheetTest::amountValueTable() {
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(amountValue(text), value);
}

// --- the form

void DonateSheetTest::openingState_data() {
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("storedPhone");
    QTest::addColumn<QString>("phone");
    QTest::newRow("member, international number") << true << "+255 712 345 678" << "0712345678";
    QTest::newRow("member, short number") << true << "12345" << "";
    QTest::newRow("member without phone") << true << QString() << "";
    QTest::newRow("guest") << false << QString() << "";
}

void DonateSheetTest::openingState() {
    QFETCH(bool, member);
    QFETCH(QString, storedPhone);
    QFETCH(QString, phone);
    // Members get their stored phone in local form. Guests, and members whose phone does not
    // normalise, start with an empty field.
    if (member)
        app().setMe(signedIn(storedPhone));
    DonateController controller;
    controller.setAnswer(orgAnswer());
    QCOMPARE(controller.step(), DonateController::Step::Form);
    // Defaults: an amount of 10000, a minimum of 1000, and the full ten minutes shown on the
    // clock.
    QCOMPARE(controller.amountText(), QStringLiteral("10000"));
    QCOMPARE(controller.currentAmount(), 10000);
    // The pay label groups thousands with commas.
    QCOMPARE(controller.payLabel(), QStringLiteral("Pay TZS 10,000"));
    QCOMPARE(controller.title(), QStringLiteral("Donate to Tumaini"));
    QCOMPARE(controller.phoneText(), phone);
    QCOMPARE(controller.guest(), !member);
    QCOMPARE(controller.minAmount(), 1000);
    QCOMPARE(controller.payment()->timeLeftText(), QStringLiteral("10:00"));

    // A preset amount sets the field to plain digits and updates the label.
    controller.chooseAmount(50000);
    QCOMPARE(controller.amountText(), QStringLiteral("50000"));
    QCOMPARE(controller.payLabel(), QStringLiteral("Pay TZS 50,000"));
}

void DonateSheetTest::typedAmountKeepsItsDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("payLabel");
    // Typed text is reduced to its digits: '12,500' keeps '12500', and the label shows 'Pay TZS
    // 12,500'.
    QTest::newRow("grouped") << "12,500" << "12500" << "Pay TZS 12,500";
    QTest::newRow("with the currency") << "TZS 12,500" << "12500" << "Pay TZS 12,500";
    QTest::newRow("spaced") << " 12 500 " << "12500" << "Pay TZS 12,500";
    // The digits equal the amount that was already there, yet amountChanged still fires once, so
    // the field replaces the formatted text it shows.
    QTest::newRow("same digits as before") << "10,000" << "10000" << "Pay TZS 10,000";
    QTest::newRow("no digit") << "abc" << "" << "Pay TZS 0";
    // Seventeen digits are kept whole, because a 64-bit integer holds them.
    QTest::newRow("17 digits") << "99999999999999999" << "99999999999999999"
                               << "Pay TZS 99,999,999,999,999,999";
}

void DonateSheetTest::typedAmountKeepsItsDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, payLabel);
    DonateController controller;
    controller.setAnswer(orgAnswer());
    QSignalSpy changed(&controller, &DonateController::amountChanged);
    controller.setAmountText(typed);
    QCOMPARE(controller.amountText(), kept);
    QCOMPARE(controller.payLabel(), payLabel);
    // The field hears of it, so it drops whatever it shows beyond the digits.
    QCOMPARE(changed.count(), 1);
}

// The amount must reach the JSON body as an exact integer with all seventeen digits, so the test
// searches the raw request bytes for it.
void DonateSheetTest::largeAmountIsExact() {
    app().setMe(signedIn("0712345678"));
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.setAmountText(QStringLiteral("99999999999999999"));
    controller.setPhoneText(QStringLiteral("0712345678"));
    QCOMPARE(controller.payLabel(), QStringLiteral("Pay TZS 99,999,999,999,999,999"));
    await(controller.payTask());
    QCOMPARE(count("donate"), 1);
    const QByteArray body = m_service->requests().first().body;
    QVERIFY2(body.contains("\"amount\":99999999999999999,"), body.constData());
    // The waiting text keeps a no-break space between the currency and the amount.
    QVERIFY(controller.waitingText().contains(QStringLiteral("TZS\u00A099,999,999,999,999,999")));
}

void DonateSheetTest::formValidation_data() {
    QTest::addColumn<bool>("member");
    QTest::addColumn<QJsonValue>("minAmount");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error"); // empty: the prompt is requested
    // Undefined means the organisation answer has no min_amount, so the default of 1000 applies.
    const QJsonValue none(QJsonValue::Undefined);
    // The amount in the message never breaks across lines: a no-break space after "TZS".
    const QString below1000 = QStringLiteral("The smallest amount is TZS\u00A01,000.");
    QTest::newRow("999 below the default") << true << none << "999" << "" << below1000;
    QTest::newRow("1000 is the default minimum") << true << none << "1000" << "" << "";
    QTest::newRow("empty amount") << true << none << "" << "" << below1000;
    // An amount too long for 64 bits reads as 0 and falls below the minimum.
    QTest::newRow("amount too long to fit") << true << none << "99999999999999999999" << ""
                                            << below1000;
    // A minimum of 500.7 is cut to 500: 500 passes, and 499 fails with the message naming TZS 500.
    QTest::newRow("fraction of the minimum dropped")
        << true << QJsonValue(500.7) << "500" << "" << "";
    QTest::newRow("below a minimum of 500.7")
        << true << QJsonValue(500.7) << "499" << "" << "The smallest amount is TZS\u00A0500.";
    // A name made only of spaces counts as empty.
    QTest::newRow("guest without name") << false << none << "10000" << "   "
                                        << "Please type your name.";
    // With both the amount and the name wrong, only the amount error is shown.
    QTest::newRow("guest: the amount is judged first") << false << none << "10" << "" << below1000;
    QTest::newRow("guest with name") << false << none << "10000" << "Asha" << "";
    QTest::newRow("member needs no name") << true << none << "10000" << "" << "";
}

void DonateSheetTest::formValidation() {
    QFETCH(bool, member);
    QFETCH(QJsonValue, minAmount);
    QFETCH(QString, amount);
    QFETCH(QString, name);
    QFETCH(QString, error);
    if (member)
        app().setMe(signedIn("0712345678"));
    DonateController controller;
    controller.setAnswer(minAmount.isUndefined()
                             ? orgAnswer()
                             : orgAnswer({{QStringLiteral("min_amount"), minAmount}}));
    controller.setAmountText(amount);
    controller.setNameText(name);
    // payTask covers the whole press: validation and, if it passes, the prompt request and its
    // answer.
    await(controller.payTask());
    QCOMPARE(controller.errorText(), error);
    // A validation error sends nothing; success sends exactly one donate request and moves to
    // Waiting.
    QCOMPARE(count("donate"), error.isEmpty() ? 1 : 0);
    QCOMPARE(controller.step(),
             error.isEmpty() ? DonateController::Step::Waiting : DonateController::Step::Form);
    QVERIFY(!controller.busy());
}

void DonateSheetTest::requestParameters_data() {
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QByteArray>("body");
    // The expected raw body bytes, in key order. Members send no name or email even when they
    // typed them; guests send the trimmed name, and an email only if it is not blank.
    QTest::newRow("member: no name, no e-mail")
        << true << "asha@example.com"
        << QByteArray(R"({"type":"charity","id":"101","amount":20000,"phone":"+255 712 345 678",)"
                      R"("action":"donate"})");
    QTest::newRow("guest without e-mail")
        << false << "  "
        << QByteArray(R"({"type":"charity","id":"101","amount":20000,"phone":"+255 712 345 678",)"
                      R"("name":"Asha Said","action":"donate"})");
    QTest::newRow("guest with e-mail")
        << false << " asha@example.com "
        << QByteArray(R"({"type":"charity","id":"101","amount":20000,"phone":"+255 712 345 678",)"
                      R"("name":"Asha Said","email":"asha@example.com","action":"donate"})");
}

void DonateSheetTest::requestParameters() {
    QFETCH(bool, member);
    QFETCH(QString, email);
    QFETCH(QByteArray, body);
    if (member)
        app().setMe(signedIn("0712345678"));
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.setAmountText(QStringLiteral("20000"));
    // The phone is sent trimmed but otherwise as typed, not in the local form.
    controller.setPhoneText(QStringLiteral("  +255 712 345 678 "));
    controller.setNameText(QStringLiteral(" Asha Said "));
    controller.setEmailText(email);
    await(controller.payTask());
    QCOMPARE(count("donate"), 1);
    const RecordedRequest request = m_service->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.body, body);
}

void DonateSheetTest::onePromptPerPress() {
    // Delayed 300 ms, so the first request is still out when the button is pressed again.
    answer("donate", {late(ok({{"payment", "PAY-1"}}), 300ms)});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.setNameText(QStringLiteral("Asha"));
    controller.pay();
    // busy is set inside pay(), before the answer comes, and it makes the later presses send
    // nothing.
    QVERIFY(controller.busy());
    // Enter pressed again, the button pressed again: nothing more goes out.
    controller.pay();
    controller.pay();
    QTRY_COMPARE(controller.step(), DonateController::Step::Waiting);
    QVERIFY(!controller.busy());
    QCOMPARE(count("donate"), 1);
}

void DonateSheetTest::refusedPromptKeepsTheForm() {
    // A 422 refusal carries the service's message into errorText.
    answer("donate", {refused(422, QStringLiteral("The phone number is not a mobile number."))});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.setNameText(QStringLiteral("Asha"));
    controller.setPhoneText(QStringLiteral("0222"));
    await(controller.payTask());
    QCOMPARE(controller.errorText(), QStringLiteral("The phone number is not a mobile number."));
    QCOMPARE(controller.step(), DonateController::Step::Form);
    QVERIFY(!controller.busy());
    // No payment reference came back, so polling never starts.
    QVERIFY(!controller.payment()->pollTimerActive());
    // The typed phone is kept, so the user can correct it.
    QCOMPARE(controller.phoneText(), QStringLiteral("0222"));
    // Asking again sends again, and clears the old message once it goes out.
    answer("donate", {ok({{"payment", "PAY-2"}})});
    await(controller.payTask());
    QCOMPARE(controller.errorText(), QString());
    QCOMPARE(count("donate"), 2);
}

void DonateSheetTest::lostAnswerSaysThePromptMayBeOnItsWay_data() {
    QTest::addColumn<Answer>("donateAnswer");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("unconfirmed"); // else the service's own message is shown

    // Cases where the request went out but no readable answer came back: a closed connection, an
    // answer cut off, no answer within the request limit, and a gateway page that is not JSON.
    const QList<QPair<const char*, Answer>> lost = {
        {"connection closed after the request", FaultServer::answer(Fault::CloseWithoutAnswer)},
        {"answer cut off", FaultServer::answer(Fault::CloseMidAnswer)},
        {"no answer within the time limit", FaultServer::answer(Fault::Hang)},
        {"unreadable answer", Answer::text(502, "text/html", "<html>Bad gateway</html>")},
    };
    for (const auto& [name, answer] : lost) {
        // Each lost-answer case runs in English and in Swahili, to check that the hint is
        // translated.
        QTest::addRow("%s, en", name) << answer << "en" << true;
        QTest::addRow("%s, sw", name) << answer << "sw" << true;
    }
    QTest::newRow("refused by the service")
        << refused(422, QStringLiteral("Namba si sahihi")) << "sw" << false;
    // A 500 with success false and no message still counts as a refusal, not as a lost answer, so
    // the hint is not shown.
    QTest::newRow("refused without a message")
        << Answer::json(500, {{"success", false}}) << "en" << false;
}

// When the prompt request went out and no answer can be read, the prompt may still reach the
// phone: the sheet says so, in the user's language, and sends nothing more by itself. An answer
// that refuses the payment says only what the service said.
void DonateSheetTest::lostAnswerSaysThePromptMayBeOnItsWay() {
    QFETCH(Answer, donateAnswer);
    QFETCH(QString, lang);
    QFETCH(bool, unconfirmed);
    app().api().setLang(lang);
    // The limit is shortened to 300 ms so the hanging case ends quickly. The guard restores the
    // language and the limit even when a check fails.
    app().api().setRequestLimit(300ms);
    const auto restore = qScopeGuard([] {
        app().api().setLang(QStringLiteral("en"));
        app().api().setRequestLimit(ZawaApi::requestLimit);
    });
    answer("donate", {donateAnswer});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.setNameText(QStringLiteral("Asha"));
    controller.setPhoneText(QStringLiteral("0712345678"));
    await(controller.payTask());

    // The hint is read through the app's translation for the current language, so the same line
    // checks both languages.
    const QString hint = app().t(QStringLiteral("donate_unconfirmed"));
    QVERIFY(!hint.isEmpty());
    if (unconfirmed)
        QCOMPARE(controller.errorText(), hint);
    else
        QVERIFY(controller.errorText() != hint && !controller.errorText().isEmpty());
    QCOMPARE(controller.step(), DonateController::Step::Form);
    QVERIFY(!controller.busy());
    QVERIFY(!controller.payment()->pollTimerActive());
    // Leaves time for any retry the sheet might make by itself; the count must stay at one.
    QTest::qWait(100);
    QCOMPARE(count("donate"), 1);
}

// --- waiting

void DonateSheetTest::pollingCadence() {
    answer("donate_status", {statusAnswer("pending")});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    // A short interval, so three polls arrive within a few seconds.
    controller.payment()->setPollInterval(250);
    QElapsedTimer sinceAnswer;
    // Restarted on each step change, so after payAndWait it measures from the moment the sheet
    // entered Waiting.
    connect(&controller, &DonateController::stepChanged, this, [&] { sinceAnswer.start(); });
    QVERIFY(payAndWait(controller));
    QVERIFY(controller.payment()->pollTimerActive());
    QCOMPARE(count("donate_status"), 0);

    QList<qint64> sentAt;
    QObject listening; // the connection ends with this test
    connect(m_service, &FakeService::requestReceived, &listening, [&](const RecordedRequest& request) {
        if (request.action() == QLatin1String("donate_status"))
            sentAt.append(sinceAnswer.elapsed());
    });
    // Worked example at 250 ms: polls come at about 250, 500 and 750 ms. The checks allow the
    // first to be 10 ms early and each gap to be 50 ms short.
    QTRY_VERIFY_WITH_TIMEOUT(sentAt.size() >= 3, 10'000);
    // The first request one interval after the answer, then one per interval, never sooner.
    QVERIFY2(sentAt[0] >= 240, qPrintable(QString::number(sentAt[0])));
    for (qsizetype i = 1; i < sentAt.size(); ++i)
        QVERIFY2(sentAt[i] - sentAt[i - 1] >= 200, qPrintable(QString::number(sentAt[i])));
    QCOMPARE(m_service->requests().last().action(), QStringLiteral("donate_status"));
    // The status request names the organisation and the payment reference from the prompt's
    // answer.
    QCOMPARE(m_service->requests().last().body,
             QByteArray(R"({"type":"charity","id":"101","payment":"PAY-1","action":"donate_status"})"));
}

void DonateSheetTest::checkDuringAStatusRequestSendsNothing() {
    // The status answer is held for 600 ms against 100 ms ticks, so several ticks fall while it is
    // still out.
    answer("donate_status", {late(statusAnswer("pending"), 600ms)});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.payment()->setPollInterval(100);
    QVERIFY(payAndWait(controller));
    QTRY_COMPARE(count("donate_status"), 1);
    // checking() is true while a status request is in flight.
    QVERIFY(controller.payment()->checking());
    // Ticks keep coming while the answer is out, and the payer presses "I have paid".
    QTest::qWait(250);
    controller.payment()->checkNow();
    QTest::qWait(150);
    // Neither the ticks nor checkNow sent a second request while the first was unanswered.
    QCOMPARE(count("donate_status"), 1);
    // Once it is answered, the next tick asks again.
    QTRY_COMPARE_WITH_TIMEOUT(count("donate_status"), 2, 5000);
}

void DonateSheetTest::timeLimitIsStrictlyTenMinutes() {
    answer("donate_status", {statusAnswer("pending")});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.payment()->setPollInterval(3'600'000); // the test runs each check itself
    const milliseconds answeredAt = m_now;
    QVERIFY(payAndWait(controller));
    QCOMPARE(controller.payment()->timeLeftText(), QStringLiteral("10:00"));

    // Worked example: 599,001 ms after the answer, 999 ms are left and shown rounded up as 0:01;
    // at exactly 600,000 ms the clock shows 0:00.
    m_now = answeredAt + 599'001ms;
    QCOMPARE(controller.payment()->timeLeftText(), QStringLiteral("0:01"));
    m_now = answeredAt + 600'000ms;
    QCOMPARE(controller.payment()->timeLeftText(), QStringLiteral("0:00"));
    // At exactly ten minutes the limit has not passed, so the check still asks the service and the
    // sheet keeps waiting.
    await(controller.payment()->check());
    QCOMPARE(count("donate_status"), 1);
    QCOMPARE(controller.step(), DonateController::Step::Waiting);

    // One millisecond past the limit, the check sends nothing, fails the payment with the
    // no-answer message and stops the timer.
    m_now = answeredAt + 600'001ms;
    await(controller.payment()->check());
    QCOMPARE(count("donate_status"), 1);
    QCOMPARE(controller.step(), DonateController::Step::Failed);
    QCOMPARE(controller.payment()->resultMessage(),
             QStringLiteral("No answer about the payment yet. If money was taken, it will show in "
                            "My donations shortly."));
    QVERIFY(!controller.payment()->pollTimerActive());
}

void DonateSheetTest::answerWithoutPaymentWaitsWithoutRequests() {
    // The prompt's answer has no payment reference, so there is nothing to poll.
    answer("donate", {ok({{"message", "Sent"}})});
    answer("donate_status", {statusAnswer("completed")});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.payment()->setPollInterval(50);
    QVERIFY(payAndWait(controller));
    QVERIFY(!controller.payment()->hasPayment());
    // Even an hour later there is neither a timeout nor a poll: the sheet keeps waiting and sends
    // nothing.
    m_now += 3600s;
    controller.payment()->checkNow();
    QTest::qWait(300);
    QCOMPARE(count("donate_status"), 0);
    QCOMPARE(controller.step(), DonateController::Step::Waiting);
}

void DonateSheetTest::finalStatus_data() {
    QTest::addColumn<QJsonObject>("status");
    QTest::addColumn<DonateController::Step>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("offer");
    using Step = DonateController::Step;
    const QString received = QStringLiteral("Your donation was received.");
    const QString failed = QStringLiteral("The payment failed or was cancelled.");
    // Done shows the service's message if there is one, otherwise the default text; membership
    // 'member' or 'admin' hides the offer to join.
    QTest::newRow("completed, member")
        << QJsonObject{{"status", "completed"}, {"message", "Asante!"}, {"membership", "member"}}
        << Step::Done << "Asante!" << false;
    QTest::newRow("completed without message or membership")
        << QJsonObject{{"status", "completed"}} << Step::Done << received << true;
    QTest::newRow("completed, admin")
        << QJsonObject{{"status", "completed"}, {"membership", "admin"}} << Step::Done << received
        << false;
    // Failed and cancelled both end in Failed, and an empty message falls back to the default
    // failure text.
    QTest::newRow("failed with reason")
        << QJsonObject{{"status", "failed"}, {"message", "Not enough money in M-Pesa."}}
        << Step::Failed << "Not enough money in M-Pesa." << true;
    QTest::newRow("failed with empty reason")
        << QJsonObject{{"status", "failed"}, {"message", ""}} << Step::Failed << failed << true;
    QTest::newRow("cancelled") << QJsonObject{{"status", "cancelled"}} << Step::Failed << failed
                               << true;
    // Pending, an unknown status or no status at all keep the sheet waiting and polling, with
    // nothing shown.
    QTest::newRow("pending") << QJsonObject{{"status", "pending"}} << Step::Waiting << "" << true;
    QTest::newRow("unknown status") << QJsonObject{{"status", "queued"}} << Step::Waiting << ""
                                    << true;
    QTest::newRow("no status") << QJsonObject{{"message", "Hmm"}} << Step::Waiting << "" << true;
}

void DonateSheetTest::finalStatus() {
    QFETCH(QJsonObject, status);
    QFETCH(DonateController::Step, step);
    QFETCH(QString, shown);
    QFETCH(bool, offer);
    answer("donate_status", {ok(status)});
    Presenter presenter;
    Sheet sheet(presenter);
    sheet.controller->payment()->setPollInterval(3'600'000);
    QVERIFY(payAndWait(*sheet.controller));
    await(sheet.controller->payment()->check());

    QCOMPARE(sheet.controller->step(), step);
    // Any step other than Waiting is final and must stop the poll timer.
    const bool final = step != DonateController::Step::Waiting;
    QCOMPARE(sheet.controller->payment()->pollTimerActive(), !final);
    if (step == DonateController::Step::Done)
        QCOMPARE(sheet.controller->payment()->doneText(), shown);
    else
        QCOMPARE(sheet.controller->payment()->resultMessage(), shown);
    QCOMPARE(sheet.controller->payment()->offerMembership(), offer);
    // The window is not the active one: an outcome asks for attention, waiting does not.
    QCOMPARE(m_alerts.size(), final ? 1 : 0);
    // Only a completed payment refreshes the user and counts.
    if (step == DonateController::Step::Done)
        QTRY_COMPARE(count("me"), 1);
    // Leaves time for a refresh that should not happen, so outcomes other than Done are shown to
    // send no 'me' request.
    QTest::qWait(50);
    QCOMPARE(count("me"), step == DonateController::Step::Done ? 1 : 0);
}

// A completed payment brings the user one unread notification: the desktop hears of it once.
void DonateSheetTest::onePaymentOneNotice() {
    QStringList notices;
    PlatformServices::registerNotifier(std::make_unique<RecordingNotifier>(notices));
    setAppActiveCheck([] { return false; });
    // The program makes the same connection when the app starts.
    const auto rises = connect(&app(), &AppState::unreadRose, this, &noticeNewNotifications);
    // Restores the hooks even if a check fails, so the notifier writing to this local list does
    // not stay registered.
    const auto restore = qScopeGuard([rises] {
        disconnect(rises);
        setAppActiveCheck({});
        PlatformServices::registerNotifier(nullptr);
    });
    // The user starts with 2 unread; the refresh after the payment finds 3, a rise of one.
    QJsonObject before = signedIn("0712345678");
    before.insert("counts", QJsonObject{{"notifications", 2}});
    app().setMe(before);
    QJsonObject after = before;
    after.insert("counts", QJsonObject{{"notifications", 3}});
    answer("me", {ok(after)});
    answer("donate_status", {statusAnswer("completed")});
    Presenter presenter;
    Sheet sheet(presenter);
    sheet.controller->payment()->setPollInterval(3'600'000);
    QVERIFY(payAndWait(*sheet.controller));
    await(sheet.controller->payment()->check());

    QTRY_COMPARE(app().notificationCount(), 3);
    // Exactly one notice is expected, and it is the payment's outcome; the rise of one unread adds
    // no second notice.
    QCOMPARE(notices, QStringList{"Your donation was received."});
}

// --- closing

void DonateSheetTest::closingStopsRequests_data() {
    QTest::addColumn<QString>("how");
    // The three ways a sheet closes: its own close, the navigator's back (Esc or a tap outside),
    // and closing the page beneath it.
    QTest::newRow("Close button") << "close";
    QTest::newRow("Esc or a tap outside") << "back";
    QTest::newRow("page below closed") << "below";
}

void DonateSheetTest::closingStopsRequests() {
    QFETCH(QString, how);
    answer("donate_status", {statusAnswer("pending")});
    Presenter presenter;
    Navigator::instance().open(QStringLiteral("DonateSheet")); // stands in for the org page
    QObject* below = presenter.pages.item(presenter.pages.opened.first());
    Sheet sheet(presenter);
    sheet.controller->payment()->setPollInterval(60);
    QVERIFY(payAndWait(*sheet.controller));
    // At least two polls show the timer running before the sheet closes.
    QTRY_VERIFY(count("donate_status") >= 2);

    if (how == QLatin1String("close"))
        sheet.controller->close();
    else if (how == QLatin1String("back"))
        Navigator::instance().back();
    else
        Navigator::instance().close(below, false);

    // Stopped at once, before the item is gone.
    QVERIFY(!sheet.controller.isNull());
    QVERIFY(!sheet.controller->isOpen());
    QVERIFY(!sheet.controller->payment()->pollTimerActive());
    // Closing without a join completes the sheet's result with false.
    QCOMPARE(await(std::move(*sheet.result)), false);
    QTest::qWait(100); // the status request already out may still be recorded
    // Any request already in flight has been recorded by now; after this, the count must not grow.
    const int sent = count("donate_status");
    QTest::qWait(500);
    QCOMPARE(count("donate_status"), sent);
    // By now the 150 ms removal delay has passed and the page item is gone.
    QVERIFY(sheet.item.isNull());
}

void DonateSheetTest::lateAnswersChangeNothing_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answer>("late");
    // Each row holds one answer for 300 ms, long enough for the sheet to close before the answer
    // arrives.
    QTest::newRow("prompt accepted") << "donate" << late(ok({{"payment", "PAY-9"}}), 300ms);
    QTest::newRow("prompt refused") << "donate" << late(refused(422, "No"), 300ms);
    QTest::newRow("payment completed") << "donate_status"
                                       << late(statusAnswer("completed"), 300ms);
    QTest::newRow("payment failed") << "donate_status" << late(statusAnswer("failed"), 300ms);
}

void DonateSheetTest::lateAnswersChangeNothing() {
    QFETCH(QString, action);
    QFETCH(Answer, late);
    Presenter presenter;
    Sheet sheet(presenter);
    DonateController& controller = *sheet.controller;
    controller.payment()->setClock([this] { return m_now; });
    controller.setNameText(QStringLiteral("Asha"));
    controller.payment()->setPollInterval(3'600'000);
    answer(action, {late});
    if (action == QLatin1String("donate_status")) {
        QVERIFY(payAndWait(controller));
        controller.payment()->checkNow();
    } else {
        controller.pay();
    }
    QTRY_COMPARE(count(action), 1);
    const DonateController::Step step = controller.step();
    // Closed while the scripted answer is still out.
    Navigator::instance().back();
    // Keep the controller alive past the answer, as a slow closing animation would.
    std::unique_ptr<DonateController> kept(&controller);
    // Detached from the page item, so removing the item does not delete it; the unique_ptr deletes
    // it when the test ends.
    kept->setParent(nullptr);
    QTest::qWait(500);
    QCOMPARE(controller.step(), step);
    QCOMPARE(controller.errorText(), QString());
    QCOMPARE(controller.payment()->resultMessage(), QString());
    QVERIFY(!controller.payment()->pollTimerActive());
    // In the donate rows no status request was ever sent, so checking() is asserted only for the
    // status rows.
    QVERIFY(!controller.payment()->checking() || action == QLatin1String("donate"));
    QCOMPARE(count("me"), 0);
    QCOMPARE(count("donate_status"), action == QLatin1String("donate_status") ? 1 : 0);
    // A late outcome on a closed sheet asks for no attention.
    QVERIFY(m_alerts.isEmpty());
}

void DonateSheetTest::tryAgainKeepsTheFields() {
    // The first payment fails with a reason.
    answer("donate_status", {ok({{"status", "failed"}, {"message", "Declined"}})});
    DonateController controller;
    controller.setAnswer(orgAnswer());
    controller.payment()->setPollInterval(3'600'000);
    controller.setAmountText(QStringLiteral("13000"));
    controller.setEmailText(QStringLiteral("asha@example.com"));
    QVERIFY(payAndWait(controller));
    await(controller.payment()->check());
    QCOMPARE(controller.step(), DonateController::Step::Failed);

    // Back to the form: the payment and the time limit are reset, and every typed field stays,
    // including the name that payAndWait typed.
    controller.tryAgain();
    QCOMPARE(controller.step(), DonateController::Step::Form);
    QVERIFY(!controller.payment()->hasPayment());
    QCOMPARE(controller.errorText(), QString());
    QCOMPARE(controller.amountText(), QStringLiteral("13000"));
    QCOMPARE(controller.phoneText(), QStringLiteral("0712345678"));
    QCOMPARE(controller.nameText(), QStringLiteral("Asha"));
    QCOMPARE(controller.emailText(), QStringLiteral("asha@example.com"));
    QCOMPARE(controller.payment()->timeLeftText(), QStringLiteral("10:00"));

    // A second payment polls for its own reference.
    answer("donate", {ok({{"payment", "PAY-2"}})});
    answer("donate_status", {statusAnswer("pending")});
    await(controller.payTask());
    await(controller.payment()->check());
    QCOMPARE(bodies("donate").size(), 2);
    // The retry sends the same body as the first attempt.
    QCOMPARE(bodies("donate")[0], bodies("donate")[1]);
    // Polling uses the new reference PAY-2, not the failed one.
    QCOMPARE(bodies("donate_status").last().value("payment").toString(), QStringLiteral("PAY-2"));
}

// --- joining

void DonateSheetTest::joinAsMember_data() {
    QTest::addColumn<Answer>("joined");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    // A successful join closes the sheet and shows the service's message as a plain message; a
    // refusal shows it as an error and leaves the sheet open in Done.
    QTest::newRow("joined") << ok({{"message", "You joined Tumaini."}, {"membership", "member"}})
                            << true << "You joined Tumaini.";
    QTest::newRow("refused") << refused(422, "Already a member.") << false << "Already a member.";
}

void DonateSheetTest::joinAsMember() {
    QFETCH(Answer, joined);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    app().setMe(signedIn("0712345678"));
    answer("donate_status", {statusAnswer("completed")});
    answer("join", {joined});
    Presenter presenter;
    Sheet sheet(presenter);
    sheet.controller->payment()->setPollInterval(3'600'000);
    QVERIFY(payAndWait(*sheet.controller));
    await(sheet.controller->payment()->check());
    QVERIFY(sheet.controller->payment()->offerMembership());
    // Cleared so that the message compared below is the join's.
    Messages::instance().hide();

    await(sheet.controller->joinTask());
    QCOMPARE(count("join"), 1);
    QCOMPARE(m_service->requests().last().body,
             QByteArray(R"({"type":"charity","id":"101","action":"join"})"));
    QCOMPARE(presenter.pages.opened.size(), 1); // no registration for a member
    QCOMPARE(Messages::instance().text(), message);
    QCOMPARE(Messages::instance().error(), !closes);
    QCOMPARE(sheet.controller->isOpen(), !closes);
    if (closes) {
        QCOMPARE(await(std::move(*sheet.result)), true);
    } else {
        QCOMPARE(sheet.controller->step(), DonateController::Step::Done);
        // Depth 1 is the sheet itself: nothing was opened over it and it did not close.
        QCOMPARE(Navigator::instance().depth(), 1);
    }
}

void DonateSheetTest::guestRegistersBeforeJoining() {
    answer("donate_status", {statusAnswer("completed")});
    answer("me", {ok({})}); // the refresh after the payment finds nobody signed in
    answer("join", {ok({{"message", "Joined"}})});
    Presenter presenter;
    Sheet sheet(presenter);
    sheet.controller->payment()->setPollInterval(3'600'000);
    QVERIFY(payAndWait(*sheet.controller));
    await(sheet.controller->payment()->check());

    // Registration abandoned: no join, the sheet stays.
    sheet.controller->join();
    // A guest's join first opens the registration screen.
    QTRY_COMPARE(presenter.pages.screens().last(), QStringLiteral("RegisterScreen.qml"));
    // Backing out of registration sends no join, and the sheet stays open.
    Navigator::instance().back();
    QTest::qWait(100);
    QCOMPARE(count("join"), 0);
    QVERIFY(sheet.controller->isOpen());

    // Registered (the screen answers true): then the join request, and the sheet answers true.
    sheet.controller->join();
    QTRY_COMPARE(Navigator::instance().depth(), 2);
    // Signed in before the registration screen closes with true, so the join that follows goes out
    // as a member.
    app().setMe(signedIn("0712345678"));
    Navigator::instance().close(presenter.pages.top(), true);
    QTRY_COMPARE(count("join"), 1);
    QTRY_VERIFY(sheet.result->isReady());
    QCOMPARE(await(std::move(*sheet.result)), true);
}

// --- manual accounts

void DonateSheetTest::manualAccounts_data() {
    QTest::addColumn<QJsonObject>("org");
    QTest::addColumn<bool>("mobileMoney");
    QTest::addColumn<ManualAccountList::Shown>("shown");
    QTest::addColumn<QStringList>("rows"); // kind|number|subtitle
    using Shown = ManualAccountList::Shown;
    // A mobile account's subtitle is provider and type joined by a space, then ' · ' and the
    // account name; missing, null or empty parts are left out, and a numeric provider shows as its
    // number.
    const QJsonArray mobile{
        QJsonObject{{"provider", "M-Pesa"}, {"type", "Till"}, {"number", "123456"},
                    {"account_name", "Tumaini Home"}},
        QJsonObject{{"provider", "Airtel Money"}, {"number", "0688000111"}, {"account_name", ""}},
        QJsonObject{{"type", "Lipa"}, {"number", "555"}},
        QJsonObject{{"provider", 15}, {"type", QJsonValue::Null}, {"number", "777"}}};
    // A bank account's subtitle is the bank name, then ' · ' and the account name when one is
    // given.
    const QJsonArray banks{QJsonObject{{"bank_name", "CRDB"}, {"account_number", "0150-22"},
                                       {"account_name", "Tumaini Trust"}},
                           QJsonObject{{"bank_name", "NMB"}, {"account_number", "2041"}}};
    // With no accounts, mobile money decides between showing nothing and the no-accounts note.
    QTest::newRow("no accounts, mobile money") << QJsonObject{} << true << Shown::Nothing
                                               << QStringList{};
    QTest::newRow("no accounts, no mobile money") << QJsonObject{} << false << Shown::NoAccounts
                                                  << QStringList{};
    // A null list and an empty list are both treated as having no accounts.
    QTest::newRow("null and empty lists")
        << QJsonObject{{"mobile_accounts", QJsonValue::Null}, {"bank_accounts", QJsonArray{}}}
        << false << Shown::NoAccounts << QStringList{};
    QTest::newRow("only bank accounts")
        << QJsonObject{{"bank_accounts", banks}} << false << Shown::Accounts
        << QStringList{"bank|0150-22|CRDB · Tumaini Trust", "bank|2041|NMB"};
    // Mobile accounts are listed before bank accounts, whatever the key order in the answer.
    QTest::newRow("mobile first, then banks")
        << QJsonObject{{"bank_accounts", banks}, {"mobile_accounts", mobile}} << true
        << Shown::Accounts
        << QStringList{"mobile|123456|M-Pesa Till · Tumaini Home", "mobile|0688000111|Airtel Money",
                       "mobile|555|Lipa", "mobile|777|15", "bank|0150-22|CRDB · Tumaini Trust",
                       "bank|2041|NMB"};
}

void DonateSheetTest::manualAccounts() {
    QFETCH(QJsonObject, org);
    QFETCH(bool, mobileMoney);
    QFETCH(ManualAccountList::Shown, shown);
    QFETCH(QStringList, rows);
    ManualAccountList list;
    // The organisation is read through the record reader, so the mixed field types above go
    // through the same path as real answers.
    list.setOrg(records::Org::read(org));
    list.setMobileMoney(mobileMoney);
    QCOMPARE(list.shown(), shown);
    QStringList found;
    for (const QVariant& row : list.accounts()) {
        const QVariantMap account = row.toMap();
        found.append(QStringList{account["kind"].toString(), account["number"].toString(),
                                 account["subtitle"].toString()}
                         .join(u'|'));
    }
    QCOMPARE(found, rows);
}

void DonateSheetTest::copyPutsTheNumberAloneOnTheClipboard() {
    ManualAccountList list;
    list.setOrg(records::Org::read(
        QJsonObject{{"mobile_accounts", QJsonArray{QJsonObject{{"provider", "M-Pesa"},
                                                               {"number", "123456"},
                                                               {"account_name", "Tumaini"}}}}}));
    m_clipboard->texts.clear();
    Messages::instance().hide();
    // Copy puts only the number on the clipboard and posts 'Copied.' as a plain message, not an
    // error.
    list.copy(list.accounts().first().toMap().value("number").toString());
    QCOMPARE(m_clipboard->texts, QStringList{"123456"});
    QCOMPARE(Messages::instance().text(), QStringLiteral("Copied."));
    QVERIFY(!Messages::instance().error());
}

void DonateSheetTest::receiptOpensTheDonationPage() {
    ManualAccountList list;
    m_launcher->opened.clear();
    list.setOrg(records::Org::read(
        QJsonObject{{"bank_accounts",
                     QJsonArray{QJsonObject{{"bank_name", "NMB"}, {"account_number", "1"}}}}}));
    // Without a donate_url, sending a receipt opens nothing.
    list.sendReceipt();
    QVERIFY(m_launcher->opened.isEmpty());
    // With donate_url set, sending a receipt opens that URL unchanged.
    list.setOrg(records::Org::read(
        QJsonObject{{"donate_url", "https://zawadio.co.tz/charity/101/donate"}}));
    list.sendReceipt();
    QCOMPARE(m_launcher->opened, QStringList{"https://zawadio.co.tz/charity/101/donate"});
}

// This suite has its own main and installs its own app state and fake service in initTestCase.
QTEST_MAIN(DonateSheetTest)

#include "test_donate_sheet.moc"
