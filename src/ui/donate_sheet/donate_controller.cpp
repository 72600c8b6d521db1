/*
 * Runs the donation sheet: it reads the organisation's answer from an ApiLoader, keeps the form
 * fields, and moves through the steps Form, Waiting and then Done or Failed, the last two set when
 * the PaymentWatch ends. pay() and join() start coroutines that nobody awaits; each checks a
 * QPointer to itself and m_open after every await, so a result that arrives after the sheet closed
 * or was destroyed is dropped. The sheet's work stops through shutdown(), whether the sheet closes
 * itself or the Navigator closes its entry.
 */
#include "donate_sheet/donate_controller.h"

#include "api/api_exception.h"
#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/messages.h"
#include "format/format.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "records/records.h"
#include "records/user.h"

#include <QJsonValue>
#include <QPointer>

namespace zawadio {

namespace {

// Keys copied from the organisation record into the join request.
const QString typeKey = QStringLiteral("type");
const QString idKey = QStringLiteral("id");

// The amounts offered as quick choices, in shillings.
constexpr qint64 quickChoices[] = {5000, 10000, 20000, 50000};

} // namespace

// Keeps only ASCII digits and turns the last nine into a local number with a leading zero: "+255
// 712 345 678" gives the digits "255712345678" and then "0712345678".
QString localPhone(const QString& phone) {
    QString digits;
    for (const QChar c : phone) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    // Fewer than nine digits cannot form a local number, so the result is empty.
    if (digits.size() < 9)
        return {};
    return QLatin1Char('0') + digits.right(9);
}

// Removes everything but ASCII digits: "TZS 12,500" gives "12500".
QString amountDigits(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

qint64 amountValue(const QString& text) {
    bool fits = false;
    // toLongLong fails on an empty string or on digits too many for qint64; either case gives 0.
    const qint64 value = amountDigits(text).toLongLong(&fits);
    return fits ? value : 0;
}

DonateController::DonateController(QObject* parent) : QObject(parent) {
    // A signed-in user's stored phone fills the field in its local form; guests start with it
    // empty.
    if (app().signedIn())
        m_phone = localPhone(records::User::read(app().userRecord()).phone);

    // The watch's end decides the final step: paid goes to Done, anything else to Failed.
    connect(&m_payment, &PaymentWatch::ended, this,
            [this](bool paid) { setStep(paid ? Step::Done : Step::Failed); });
    // However the sheet leaves the navigation stack (Esc, a tap outside, a page below closing),
    // its work ends at that moment, not only when its item is destroyed after the animation.
    connect(&Navigator::instance(), &Navigator::entryClosed, this, [this](QObject* item) {
        if (Navigator::holds(item, this))
            shutdown();
    });
    // A change of app state can sign the user in or out and change the language, so the guest flag
    // and every translated text are re-read.
    connect(&app(), &AppState::changed, this, [this] {
        emit guestChanged();
        emit textsChanged();
    });
}

DonateController::~DonateController() = default;

// --- the organisation

void DonateController::setOrgLoader(ApiLoader* loader) {
    // Setting the same loader again does nothing, so its connection is not made twice.
    if (loader == m_orgLoader)
        return;
    // Cuts every connection from the old loader to this controller, so its later changes cannot
    // overwrite the new answer.
    if (m_orgLoader)
        m_orgLoader->disconnect(this);
    m_orgLoader = loader;
    // Without a loader the sheet shows an empty answer: no organisation, defaults for the rest.
    if (!loader) {
        setAnswer(QJsonObject());
        return;
    }
    connect(loader, &ApiLoader::changed, this, [this] { setAnswer(m_orgLoader->answer()); });
    setAnswer(loader->answer());
}

void DonateController::setAnswer(const QJsonObject& answer) {
    m_answer = answer;
    // The organisation is parsed once per answer, so orgName() reads a stored field.
    m_org = records::Org::read(orgRecord());
    emit answerChanged();
    emit textsChanged();
}

QJsonObject DonateController::orgRecord() const {
    return records::object(m_answer, QStringLiteral("org"));
}

QString DonateController::orgName() const {
    return m_org.name;
}

bool DonateController::mobileMoney() const {
    return records::flag(m_answer, QStringLiteral("mobile_money"));
}

bool DonateController::testMode() const {
    return records::flag(m_answer, QStringLiteral("test_mode"));
}

// When the answer has no min_amount, defaultMinAmount applies.
qint64 DonateController::minAmount() const {
    return records::integer(m_answer, QStringLiteral("min_amount"), defaultMinAmount);
}

// Copied into a QVariantList so QML can use the amounts as a model.
QVariantList DonateController::quickAmounts() const {
    QVariantList amounts;
    for (const qint64 value : quickChoices)
        amounts.append(value);
    return amounts;
}

// Read anew each time, so signing in while the sheet is open switches it out of guest mode.
bool DonateController::guest() const {
    return !app().signedIn();
}

// --- fields

void DonateController::setAmountText(const QString& text) {
    // The field holds digits only; a pasted "TZS 12,500" keeps its digits. The field is told
    // even when the digits stay the same, so it drops the other characters it shows.
    const QString digits = amountDigits(text);
    if (digits == m_amount && digits == text)
        return;
    m_amount = digits;
    emit amountChanged();
    // The pay label and the waiting text quote the amount, so they are refreshed too.
    emit textsChanged();
}

// The phone is stored as typed; it is trimmed only where it is used.
void DonateController::setPhoneText(const QString& text) {
    if (text == m_phone)
        return;
    m_phone = text;
    emit phoneChanged();
    emit textsChanged();
}

void DonateController::setNameText(const QString& text) {
    if (text == m_name)
        return;
    m_name = text;
    emit nameChanged();
}

void DonateController::setEmailText(const QString& text) {
    if (text == m_email)
        return;
    m_email = text;
    emit emailChanged();
}

// --- texts

QString DonateController::title() const {
    // Each text fills a placeholder of a translated string, so a change of language or
    // organisation needs only textsChanged.
    return app().t("donate_to").replace(QLatin1String("{name}"), orgName());
}

QString DonateController::payLabel() const {
    return app().t("send_prompt").replace(QLatin1String("{amount}"), wholeMoney(currentAmount()));
}

// The amount is wrapped in unbroken(...) inside the waiting sentence, while the pay label uses it
// as it is.
QString DonateController::waitingText() const {
    return app()
        .t("check_phone_sub")
        .replace(QLatin1String("{amount}"), unbroken(wholeMoney(currentAmount())))
        .replace(QLatin1String("{phone}"), zawadio::phoneText(m_phone.trimmed()));
}

QString DonateController::membershipQuestion() const {
    return app().t("become_member_q").replace(QLatin1String("{name}"), orgName());
}

// --- state changes

void DonateController::setStep(Step step) {
    // Signals fire only on a real change, here and in the setters below.
    if (step == m_step)
        return;
    m_step = step;
    emit stepChanged();
}

void DonateController::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void DonateController::setError(const QString& text) {
    if (text == m_error)
        return;
    m_error = text;
    emit errorTextChanged();
}

void DonateController::shutdown() {
    // The payment watch is stopped even when the sheet is already closed, so calling shutdown
    // twice is harmless.
    m_payment.stop();
    // openChanged fires only once, on the first shutdown.
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

// --- actions

void DonateController::chooseAmount(qint64 value) {
    // Goes through the text setter so a quick choice follows the same path as typing.
    setAmountText(QString::number(value));
}

void DonateController::pay() {
    fireAndForget(payTask());
}

void DonateController::join() {
    fireAndForget(joinTask());
}

void DonateController::tryAgain() {
    // Only a failed payment on an open sheet can go back to the form; the watch is reset first so
    // its earlier end cannot come back.
    if (!m_open || m_step != Step::Failed)
        return;
    m_payment.reset();
    setError({});
    setStep(Step::Form);
}

void DonateController::close() {
    // Shutting down first means the entryClosed handler that follows only stops the watch again.
    shutdown();
    Navigator::instance().close(this, false);
}

QCoro::Task<> DonateController::payTask() {
    // The busy check keeps a second tap from sending a second request while the first is on its
    // way.
    if (!m_open || m_busy || m_step != Step::Form)
        co_return;
    const qint64 amount = currentAmount();
    // For example, with a minimum of 1000 an amount of 500 stops here with the error and nothing
    // is sent.
    if (amount < minAmount()) {
        setError(app().t("min_amount").replace(QLatin1String("{min}"), unbroken(wholeMoney(minAmount()))));
        co_return;
    }
    const bool asGuest = guest();
    // Guests must give a name; signed-in users send only amount and phone.
    if (asGuest && m_name.trimmed().isEmpty()) {
        setError(app().t("enter_name"));
        co_return;
    }
    // The error is cleared only once the checks have passed, so a failed check replaces the
    // earlier error.
    setBusy(true);
    setError({});

    Body details{{QStringLiteral("amount"), QJsonValue(amount)},
                 {QStringLiteral("phone"), m_phone.trimmed()}};
    // The email goes out only when it is not blank after trimming.
    if (asGuest) {
        details.append({QStringLiteral("name"), m_name.trimmed()});
        if (const QString email = m_email.trimmed(); !email.isEmpty())
            details.append({QStringLiteral("email"), email});
    }

    // The coroutine can outlive the controller; after each await the QPointer shows whether it
    // still exists before any member is touched.
    QPointer<DonateController> self(this);
    try {
        co_await m_payment.start(orgRecord(), std::move(details));
        if (!self || !m_open)
            co_return;
        // Waiting lasts until the watch's ended signal moves the step on.
        setStep(Step::Waiting);
        setBusy(false);
    } catch (const ApiException& failure) {
        // Errors of a closed or destroyed sheet are dropped in the same way as successes.
        if (!self || !m_open)
            co_return;
        // When the request went out but no answer could be read, the prompt may be on its way to
        // the phone: the payer is told to look before paying again. Nothing is sent by itself.
        setError(failure.unconfirmed ? app().t("donate_unconfirmed") : failure.message);
        setBusy(false);
    }
}

// Joining has no busy flag or step check; only a closed sheet stops it.
QCoro::Task<> DonateController::joinTask() {
    if (!m_open)
        co_return;
    QPointer<DonateController> self(this);
    // When registerFirst yields false the join is abandoned with nothing shown here.
    const bool registered = co_await registerFirst();
    if (!self || !m_open || !registered)
        co_return;
    const QJsonObject record = orgRecord();
    try {
        // The join request names the organisation by the type and id of its record, as the answer
        // gave them.
        Body body{{typeKey, record.value(typeKey)}, {idKey, record.value(idKey)}};
        const QJsonObject answer = co_await app().api().post(QStringLiteral("join"), body);
        if (!self || !m_open)
            co_return;
        // The server's message is shown only when it is not empty.
        if (const QString message = records::text(answer, QStringLiteral("message"));
            !message.isEmpty())
            showMessage(message);
        shutdown();
        // The sheet closes itself once the join has succeeded, passing true where close() passes
        // false.
        Navigator::instance().close(this, true);
    } catch (const ApiException& failure) {
        if (!self || !m_open)
            co_return;
        // A failure keeps the sheet open and shows the failure's message.
        showMessage(failure.message, true);
    }
}

} // namespace zawadio
