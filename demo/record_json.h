// The JSON records of the answers, written from the service's data in the request's language.
#pragma once

#include "entities.h"
#include "service_state.h"

#include <QJsonArray>
#include <QJsonObject>

struct RecordWriter {
    const ServiceState& state;
    Lang lang;
    const User* viewer; // the signed-in user, or null

    QJsonObject orgSummary(const Org& org) const;
    QJsonObject orgFull(const Org& org) const;
    QString membership(const Org& org) const; // "admin", "member" or "none"
    QJsonObject eventSummary(const Event& event) const;
    QJsonObject eventFull(const Event& event) const;
    QJsonObject user(const User& user) const;
    QJsonObject counts() const;
    QJsonObject donation(const Donation& donation) const;
    QJsonObject notification(const Notification& notification) const;
    QJsonObject managedOrg(const Org& org) const;
    QJsonObject appConfig() const;
    // The `user` (when signed in) and `counts` members shared by me, login and the like.
    QJsonObject signedInState() const;

    QString categoryName(const QString& key) const;
};
