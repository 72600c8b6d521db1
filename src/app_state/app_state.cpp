#include "app_state/app_state.h"

#include "api/base_url.h"
#include "api/header_values.h"
#include "async/fire_and_forget.h"
#include "i18n/translations.h"
#include "records/records.h"
#include "store/keychain_secret_store.h"

#include <QSysInfo>

#include <algorithm>
#include <exception>
#include <limits>

namespace zawadio {

namespace {

std::unique_ptr<AppState>& slot() {
    static std::unique_ptr<AppState> state;
    return state;
}

const QString notifications = QStringLiteral("notifications");

} // namespace

AppState& AppState::instance() {
    auto& state = slot();
    if (!state) {
        state =
            std::make_unique<AppState>(std::make_unique<KeychainSecretStore>(),
                                       Store::defaultPreferencesFile(), baseUrlFromEnvironment());
    }
    return *state;
}

void AppState::install(std::unique_ptr<AppState> state) {
    slot() = std::move(state);
}

AppState& app() {
    return AppState::instance();
}

AppState::AppState(std::unique_ptr<SecretStore> secrets, QString preferencesFile, QUrl baseUrl,
                   QObject* parent)
    : QObject(parent), m_store(std::move(secrets), std::move(preferencesFile)),
      m_api(new ZawaApi(std::move(baseUrl), this)) {}

AppState::~AppState() = default;

// --- derived values

bool AppState::mustUpdate() const {
    return records::integer(m_config, QStringLiteral("min_build")) > build;
}

bool AppState::updateAvailable() const {
    return !m_updateClosed && records::integer(m_config, QStringLiteral("latest_build")) > build;
}

QString AppState::latestVersion() const {
    return records::text(m_config, QStringLiteral("latest_version"));
}

QString AppState::downloadUrl() const {
    if (auto url = records::nonEmptyText(m_config, QStringLiteral("android_url")))
        return *url;
    return m_api->baseUrl().toString() + QStringLiteral("download");
}

std::optional<QJsonObject> AppState::myOrg() const {
    if (!m_user)
        return std::nullopt;
    return records::optionalObject(*m_user, QStringLiteral("org"));
}

int AppState::count(const QString& key) const {
    // Clamped, so a number too large for an int never wraps round to a small or negative count.
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(records::integer(m_counts, key), lowest, highest));
}

QString AppState::t(const QString& key) const {
    return i18n::tr(m_api->lang(), key);
}

QString AppState::storeWarning() const {
    return m_storeWarningKey.isEmpty() ? QString() : t(m_storeWarningKey);
}

QString AppState::takeStoreWarning() {
    const QString warning = storeWarning();
    if (!std::exchange(m_storeWarningKey, QString()).isEmpty())
        emit storeWarningChanged();
    return warning;
}

void AppState::reportStoreFailure() {
    if (!std::exchange(m_storeFailed, false))
        return;
    // "Sign in again" only when the token in use lives in memory alone; once that was said, the
    // milder note adds nothing.
    const bool lost = m_api->token() && !m_tokenKept;
    const QString key =
        lost ? QStringLiteral("store_sign_in_again") : QStringLiteral("store_unavailable");
    if (m_storeWarningsGiven.contains(QStringLiteral("store_sign_in_again")))
        return;
    giveStoreWarning(key);
}

void AppState::giveStoreWarning(const QString& key) {
    if (m_storeWarningsGiven.contains(key))
        return;
    m_storeWarningsGiven.append(key);
    m_storeWarningKey = key;
    emit storeWarningChanged();
}

// --- start-up

QCoro::Task<> AppState::start() {
    m_error.reset();
    emit changed();

    std::optional<QString> lang;
    try {
        lang = co_await m_store.read(Store::langKey);
    } catch (const StoreError&) {
        // An unreadable preferences file reads as nothing stored.
    }
    m_api->setLang(lang.value_or(phoneLanguage()));
    m_api->setDevice(deviceName());

    std::optional<QString> token;
    try {
        token = co_await m_store.read(Store::tokenKey);
        m_tokenKept = token.has_value();
    } catch (const StoreError&) {
        // The token this run already has, if any, stays in use.
        token = m_api->token();
        m_storeFailed = true;
    }
    // A stored token that cannot go out in a header counts as none, and so does the token of an
    // ended session; a new session replaces it.
    if (token && (!isUsableToken(*token) || token == m_endedToken))
        token.reset();
    m_api->setToken(token);

    bool sessionEnded = false;
    try {
        if (!token)
            co_await newToken();
        if (m_config.isEmpty())
            co_await hello();
        co_await refresh();
        m_started = true;
    } catch (const ApiException& failure) {
        m_error = failure.message;
        sessionEnded = failure.sessionEnded;
    }
    // The message is shown like any other, but the next try starts a new session rather than
    // sending the ended one's token again.
    if (sessionEnded)
        co_await dropEndedToken();
    reportStoreFailure();
    emit changed();
}

QCoro::Task<> AppState::dropEndedToken() {
    const std::optional<QString> ended = m_api->token();
    m_api->setToken(std::nullopt);
    m_tokenKept = false;
    try {
        co_await m_store.deleteToken();
    } catch (const StoreError&) {
        m_endedToken = ended;
        m_storeFailed = true;
    }
}

QCoro::Task<> AppState::newToken() {
    co_await newSession();
    reportStoreFailure();
}

QCoro::Task<> AppState::newSession() {
    m_api->setToken(std::nullopt);
    const QJsonObject answer = co_await m_api->get(QStringLiteral("hello"));
    // A token that cannot go out in a header is as good as none.
    const auto token = records::optionalText(answer, QStringLiteral("token"));
    if (!token || !isUsableToken(*token))
        throw ApiException(m_api->unreadableAnswer());
    m_api->setToken(*token);
    m_tokenKept = false;
    m_config = records::object(answer, QStringLiteral("app"));
    try {
        co_await m_store.write(Store::tokenKey, *token);
        m_tokenKept = true;
    } catch (const StoreError&) {
        m_storeFailed = true;
    }
}

QCoro::Task<> AppState::hello() {
    const QJsonObject answer = co_await m_api->get(QStringLiteral("hello"));
    m_config = records::object(answer, QStringLiteral("app"));
}

// --- the signed-in user

QCoro::Task<> AppState::refresh() {
    const LoadTickets::Ticket ticket = m_meLoads.take();
    const QJsonObject answer = co_await m_api->get(QStringLiteral("me"));
    if (m_meLoads.wanted(ticket))
        applyMe(answer);
}

QCoro::Task<> AppState::refreshQuietly(bool announceRise) {
    const LoadTickets::Ticket ticket = m_meLoads.take();
    try {
        const QJsonObject answer = co_await m_api->get(QStringLiteral("me"));
        if (!m_meLoads.wanted(ticket))
            co_return;
        // Only news for the same user counts: a sign-in brings its own count.
        const bool wasSignedIn = signedIn();
        const int unread = notificationCount();
        const quint64 session = m_session;
        applyMe(answer);
        if (announceRise && wasSignedIn && session == m_session && notificationCount() > unread)
            emit unreadRose(notificationCount() - unread);
    } catch (const ApiException& failure) {
        // The end of a session that is already over says nothing about the current one.
        if (failure.sessionEnded && m_meLoads.sameSession(ticket))
            signedOut();
    }
}

void AppState::setMe(const QJsonObject& answer) {
    m_meLoads.userChanged();
    applyMe(answer);
}

void AppState::applyMe(const QJsonObject& answer) {
    std::optional<QJsonObject> user = records::optionalObject(answer, QStringLiteral("user"));
    const auto id = [](const std::optional<QJsonObject>& record) {
        return record ? std::optional(records::shown(*record, QStringLiteral("id"))) : std::nullopt;
    };
    if (id(user) != id(m_user))
        startSession();
    m_user = std::move(user);
    m_counts = records::object(answer, QStringLiteral("counts"));
    emit changed();
}

void AppState::startSession() {
    ++m_session;
    m_meLoads.userChanged();
}

void AppState::signedOut() {
    startSession();
    m_user.reset();
    m_counts = QJsonObject();
    emit changed();
}

QCoro::Task<> AppState::logout() {
    // Signed out from the moment the user confirmed: nothing asked before comes back.
    startSession();
    try {
        co_await m_api->post(QStringLiteral("logout"));
    } catch (const ApiException&) {
        // Signing out locally does not depend on the service.
    }
    // What became of the signed-in token in the credential store.
    enum class OldToken { Removed, Void, Kept } old = OldToken::Removed;
    try {
        co_await m_store.deleteToken();
    } catch (const StoreError&) {
        old = m_store.tokenVoid() ? OldToken::Void : OldToken::Kept;
    }
    if (old != OldToken::Removed)
        m_storeFailed = true;
    m_api->setToken(std::nullopt);
    m_tokenKept = false;
    // Loads asked with the old token while the service was signing it out are dropped too.
    startSession();
    m_user.reset();
    m_counts = QJsonObject();
    emit loggedOut();
    try {
        co_await newSession();
    } catch (const ApiException&) {
        // Runs without a token until the next start fetches one.
    }
    if (old != OldToken::Removed && !m_tokenKept) {
        // No new token replaced the old one either: say once what that means for the next start.
        m_storeFailed = false;
        giveStoreWarning(old == OldToken::Void ? QStringLiteral("store_token_void")
                                               : QStringLiteral("store_token_kept"));
    }
    reportStoreFailure();
    emit changed();
}

void AppState::setCount(const QString& key, const QJsonValue& value) {
    // The user's own change (notifications read): a `me` asked before it would undo it.
    m_meLoads.userChanged();
    m_counts.insert(key, value);
    emit changed();
}

void AppState::closeUpdate() {
    m_updateClosed = true;
    emit changed();
}

// --- theme and language

QString AppState::themeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::Light:
        return QStringLiteral("light");
    case ThemeMode::Dark:
        return QStringLiteral("dark");
    case ThemeMode::System:
        break;
    }
    return QStringLiteral("system");
}

void AppState::setThemeMode(ThemeMode mode) {
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    emit themeModeChanged();
}

QCoro::Task<> AppState::setTheme(ThemeMode mode) {
    setThemeMode(mode);
    emit changed();
    try {
        co_await m_store.write(Store::themeKey, themeName(mode));
    } catch (const StoreError&) {
        // The choice holds for this run.
    }
}

QCoro::Task<> AppState::loadTheme() {
    try {
        const std::optional<QString> stored = co_await m_store.read(Store::themeKey);
        ThemeMode mode = ThemeMode::System;
        for (ThemeMode candidate : {ThemeMode::System, ThemeMode::Light, ThemeMode::Dark}) {
            if (stored && *stored == themeName(candidate)) {
                mode = candidate;
                break;
            }
        }
        setThemeMode(mode);
    } catch (const StoreError&) {
        // The theme mode stays as it is: system.
    }
}

QCoro::Task<> AppState::setLang(QString code) {
    m_api->setLang(code);
    try {
        co_await m_store.write(Store::langKey, code);
    } catch (const StoreError&) {
        // The choice holds for this run.
    }
    emit changed();
    co_await refreshQuietly();
}

QString AppState::phoneLanguage(const QLocale& locale) {
    return locale.language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("sw");
}

QString AppState::deviceName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows app");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS app");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux app");
#else
    return QSysInfo::productType() + QStringLiteral(" app");
#endif
}

// --- fire-and-forget forms

void AppState::runStart() {
    fireAndForget(start());
}

void AppState::chooseTheme(ThemeMode mode) {
    fireAndForget(setTheme(mode));
}

void AppState::chooseLang(const QString& code) {
    fireAndForget(setLang(code));
}

void AppState::runLogout() {
    fireAndForget(logout());
}

void AppState::runRefreshQuietly(bool announceRise) {
    fireAndForget(refreshQuietly(announceRise));
}

} // namespace zawadio
