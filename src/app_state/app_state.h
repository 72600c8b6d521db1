#pragma once

#include "api/zawa_api.h"
#include "app_state/load_tickets.h"
#include "build_info.h"
#include "store/store.h"

#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zawadio {

// The one application-wide object: owns the service client and the local store, runs the start
// of a session, and holds the signed-in user, the counters, the app configuration, the theme mode
// and the language. Every change is announced through `changed`; the theme mode also has a signal
// of its own that fires only when the value really changes.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QJsonObject user READ userRecord NOTIFY changed)
    Q_PROPERTY(QJsonObject counts READ counts NOTIFY changed)
    Q_PROPERTY(QJsonObject config READ config NOTIFY changed)
    Q_PROPERTY(QString lang READ lang NOTIFY changed)
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool mustUpdate READ mustUpdate NOTIFY changed)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(QString downloadUrl READ downloadUrl NOTIFY changed)
    Q_PROPERTY(bool hasOrg READ hasOrg NOTIFY changed)
    Q_PROPERTY(int notificationCount READ notificationCount NOTIFY changed)
    Q_PROPERTY(QString storeWarning READ storeWarning NOTIFY storeWarningChanged)

public:
    enum class ThemeMode { System, Light, Dark };
    Q_ENUM(ThemeMode)

    // The app's own build, compared with the service's minimum and latest builds.
    static constexpr int build = appBuild;
    static constexpr const char* version = appVersion;

    // The single instance, created on first use with the OS credential store, the user's
    // preferences file and the service address of this run.
    static AppState& instance();
    // Lets a test or the host put its own instance in place before the first use.
    static void install(std::unique_ptr<AppState> state);

    AppState(std::unique_ptr<SecretStore> secrets, QString preferencesFile, QUrl baseUrl,
             QObject* parent = nullptr);
    ~AppState() override;

    Store& store() { return m_store; }
    ZawaApi& api() { return *m_api; }

    // --- fields and derived values
    bool started() const { return m_started; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    const std::optional<QJsonObject>& user() const { return m_user; }
    QJsonObject userRecord() const { return m_user.value_or(QJsonObject()); }
    bool signedIn() const { return m_user.has_value(); }
    const QJsonObject& counts() const { return m_counts; }
    const QJsonObject& config() const { return m_config; }
    ThemeMode themeMode() const { return m_themeMode; }
    bool updateClosed() const { return m_updateClosed; }
    QString lang() const { return m_api->lang(); }
    // The session generation: a sign-in or a sign-out starts a new one. Answers asked in an
    // older one are not applied (see LoadTickets).
    quint64 session() const { return m_session; }

    bool mustUpdate() const;
    bool updateAvailable() const;
    QString latestVersion() const;
    QString downloadUrl() const;
    std::optional<QJsonObject> myOrg() const;
    bool hasOrg() const { return myOrg().has_value(); }
    Q_INVOKABLE int count(const QString& key) const;
    int notificationCount() const { return count(QStringLiteral("notifications")); }
    // The text of a translation key in the current language.
    Q_INVOKABLE QString t(const QString& key) const;
    // The same for a key written in the code: `app().t("donate_to")`.
    QString t(const char* key) const { return t(QString::fromLatin1(key)); }

    // A one-time note, in the current language, that the credential store could not be used;
    // empty when there is nothing to say. It asks the user to sign in again next time only when
    // the token in use really is not kept. Taking it clears it.
    QString storeWarning() const;
    Q_INVOKABLE QString takeStoreWarning();

    // --- operations
    QCoro::Task<> start();
    // Reload the signed-in user. An answer is applied only while it is the newest `me` asked for,
    // nothing changed the user since (a sign-in, a sign-out, a profile edit) and the session is
    // the one that asked.
    QCoro::Task<> refresh();
    // `announceRise` false: a rise of the unread count it finds is already known to the user
    // (the notice of the payment that caused it), so `unreadRose` is not emitted.
    QCoro::Task<> refreshQuietly(bool announceRise = true);
    // The user record from the answer to the user's own act (sign-in, registration, a profile
    // edit): it wins over any `me` answer still on its way. A different user, or a change
    // between signed in and signed out, starts a new session.
    void setMe(const QJsonObject& answer);
    // The user is signed out locally; a new session starts.
    Q_INVOKABLE void signedOut();
    QCoro::Task<> logout();
    QCoro::Task<> setTheme(ThemeMode mode);
    QCoro::Task<> loadTheme();
    QCoro::Task<> setLang(QString code);
    Q_INVOKABLE void setCount(const QString& key, const QJsonValue& value);
    Q_INVOKABLE void closeUpdate();
    QCoro::Task<> newToken();
    QCoro::Task<> hello();

    static QString phoneLanguage(const QLocale& locale = QLocale::system());
    static QString themeName(ThemeMode mode);
    // The name this device gives itself to the service, e.g. "Windows app".
    static QString deviceName();

    // Fire-and-forget forms for the interface: they run the operation and keep every failure
    // inside, so nothing is lost in a coroutine nobody awaits.
    Q_INVOKABLE void runStart();
    Q_INVOKABLE void chooseTheme(ThemeMode mode);
    Q_INVOKABLE void chooseLang(const QString& code);
    Q_INVOKABLE void runLogout();
    Q_INVOKABLE void runRefreshQuietly(bool announceRise = true);
    // Opens a connection to the service, if none is left open, ahead of a request the user is
    // about to make (the pointer or the focus rests on a card). Sends no request.
    Q_INVOKABLE void openConnection() { m_api->openConnectionIfIdle(); }

signals:
    void changed();
    void themeModeChanged();
    // The user signed out on this device (`logout`), announced as soon as the user is cleared,
    // before the new token is fetched. A session the service ended does not count.
    void loggedOut();
    void storeWarningChanged();
    // A quiet refresh found `added` more unread notifications than the app knew of.
    void unreadRose(int added);

private:
    void setThemeMode(ThemeMode mode);
    // Drops the token of a session the service ended, from the client and from the store.
    QCoro::Task<> dropEndedToken();
    // After an operation on the token: when the credential store failed during it, prepares the
    // warning that fits what happened to the token in use.
    void reportStoreFailure();
    // Puts up the warning of this translation key, unless it was given before in this run.
    void giveStoreWarning(const QString& key);
    // newToken without the report of a store failure.
    QCoro::Task<> newSession();
    // Takes the user and the counters from a `me`-shaped answer; a new session starts when the
    // signed-in user is not the one before.
    void applyMe(const QJsonObject& answer);
    // A sign-in or sign-out: answers asked before it are dropped.
    void startSession();

    Store m_store;
    ZawaApi* m_api;
    bool m_started = false;
    std::optional<QString> m_error;
    std::optional<QJsonObject> m_user;
    QJsonObject m_counts;
    QJsonObject m_config;
    ThemeMode m_themeMode = ThemeMode::System;
    bool m_updateClosed = false;
    quint64 m_session = 0;
    // The loads of the signed-in user (`me`).
    LoadTickets m_meLoads{*this};
    // Whether the token in use is the one in the credential store.
    bool m_tokenKept = false;
    // The credential store failed since the last report.
    bool m_storeFailed = false;
    // The token of an ended session that the store could not remove: it is never used again.
    std::optional<QString> m_endedToken;
    // The translation key of the warning waiting to be taken, and the keys already given.
    QString m_storeWarningKey;
    QStringList m_storeWarningsGiven;
};

// The single application state.
AppState& app();

} // namespace zawadio
