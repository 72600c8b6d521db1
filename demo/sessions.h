// Sessions: one per token that the service issued (or adopted), with the signed-in user and a
// registration in progress.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

// A registration between sending the code and creating the account.
struct Registration {
    QString method;  // "phone" or "email"
    QString contact; // 255XXXXXXXXX for a phone, the address for an e-mail
    QString name;
    QString code;
    QDateTime deadline; // the code and the registration end here
    int wrongCodes = 0;
    bool confirmed = false;
};

struct Session {
    QString token;
    QString userId; // empty: signed out
    QDateTime signedInAt;
    std::optional<Registration> registration;

    bool signedIn() const { return !userId.isEmpty(); }
    void signIn(const QString& id, const QDateTime& at) {
        userId = id;
        signedInAt = at;
    }
    void signOut() { userId.clear(); }
};

class Sessions {
public:
    Session* find(const QString& token);
    Session& open(const QString& token);
    // A token a client may bring from an earlier run: printable, without blanks, not too long.
    static bool acceptableToken(const QString& token);

private:
    QHash<QString, std::shared_ptr<Session>> m_byToken;
};
