#pragma once

#include "records/user.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// What the account tab shows, from the application state: the profile header of the signed-in
// user, and the rows of the activity, settings and help sections. Everything is worked out
// again on every change of the application state, so a sign-in or sign-out anywhere, new
// counters, another language or theme redraw the whole tab.
class AccountController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString contactLine READ contactLine NOTIFY changed)
    Q_PROPERTY(QString roleText READ roleText NOTIFY changed)
    // Sections and rows, top to bottom: {kind: "section", label} or
    // {kind: "item", key, icon, label, badge}. A row is activated by its key.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)

public:
    // The name at the end of the footer line.
    static constexpr const char* maker = "Zawadio Labs";

    explicit AccountController(QObject* parent = nullptr);

    bool signedIn() const;
    QString name() const;
    QString initials() const { return initialsOf(name()); }
    QString photo() const;
    QString contactLine() const;
    QString roleText() const;
    QVariantList rows() const;
    QString footer() const;

    // Runs the row with this key: opens its page, its picker or its web page.
    Q_INVOKABLE void activate(const QString& key);
    // Asks whether to sign out on this device and, when the user agrees, signs out.
    Q_INVOKABLE void signOut();

    // The letters of the avatar: the first letter of each of the first two words, upper-cased.
    static QString initialsOf(const QString& name);
    // The translation key of the role text: only the exact role names have their own text.
    static QString roleKey(const QString& role);
    // "+" and the phone number when there is one, else the e-mail address, else "".
    static QString contactOf(const records::User& user);

signals:
    void changed();
};

} // namespace zawadio
