/*
 * Turns one service answer into the display lines of the organisation card. setAnswer stores the
 * answer and signals a change only when it differs, and every getter reads afresh from the `org`
 * object inside it, so nothing is cached between reads. The change signal also follows the
 * application state, so the translated receipts line follows a language switch. showQr and
 * openDashboard act on the same stored answer.
 */
#include "account_screens/my_org_summary.h"

#include "app_state/app_state.h"
#include "format/format.h"
#include "common/links.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "records/records.h"

namespace zawadio {

namespace {

const QString orgKey = QStringLiteral("org");

} // namespace

MyOrgSummary::MyOrgSummary(QObject* parent) : QObject(parent) {
    // The receipts line is a translated text.
    connect(&app(), &AppState::changed, this, &MyOrgSummary::changed);
}

void MyOrgSummary::setAnswer(const QJsonObject& answer) {
    // Equal answers emit nothing, so setting the same reply again does not redraw the card.
    if (answer == m_answer)
        return;
    m_answer = answer;
    emit changed();
}

bool MyOrgSummary::hasOrg() const {
    return records::optionalObject(m_answer, orgKey).has_value();
}

QJsonObject MyOrgSummary::org() const {
    return records::object(m_answer, orgKey);
}

QString MyOrgSummary::logo() const {
    return records::text(org(), QStringLiteral("logo"));
}

QString MyOrgSummary::name() const {
    return records::text(org(), QStringLiteral("name"));
}

QString MyOrgSummary::status() const {
    const QString status = records::text(org(), QStringLiteral("status"));
    // An active organisation shows no label: "active" gives "", and any other value is passed
    // through as received.
    return status == QLatin1String("active") ? QString() : status;
}

QString MyOrgSummary::members() const {
    return countText(records::shownCount(org(), QStringLiteral("members"), QStringLiteral("0")));
}

QString MyOrgSummary::events() const {
    return countText(records::shownCount(org(), QStringLiteral("events"), QStringLiteral("0")));
}

QString MyOrgSummary::raised() const {
    return money(records::number(org(), QStringLiteral("raised")));
}

QString MyOrgSummary::receiptsLine() const {
    const qint64 waiting = records::integer(org(), QStringLiteral("waiting"));
    // Zero or a negative count hides the line; a count of 3 gives the translated text with {n}
    // replaced by the formatted 3.
    if (waiting <= 0)
        return {};
    return app()
        .t(QStringLiteral("receipts_waiting"))
        .replace(QStringLiteral("{n}"), countText(QString::number(waiting)));
}

bool MyOrgSummary::hasBalance() const {
    return records::optionalObject(org(), QStringLiteral("balance")).has_value();
}

QString MyOrgSummary::balance() const {
    const QJsonObject balance = records::object(org(), QStringLiteral("balance"));
    return money(records::number(balance, QStringLiteral("available")));
}

QString MyOrgSummary::dashboardUrl() const {
    return records::text(org(), QStringLiteral("dashboard_url"));
}

void MyOrgSummary::showQr() const {
    // Without an organisation in the answer there is nothing to share, so no QR is shown.
    if (hasOrg())
        showShareQr(records::Org::read(org()));
}

void MyOrgSummary::openDashboard() const {
    openUrl(dashboardUrl());
}

} // namespace zawadio
