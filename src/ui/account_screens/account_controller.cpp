/*
 * Backs the account tab. It exposes the signed-in user's header texts and builds the menu rows as
 * plain maps for the view to list, then maps a tapped row's key to a screen, a web page or a
 * settings sheet. Every value is read from the application state on each call, not cached. The
 * constructor relays the state's change and theme-change signals as changed, so the view re-reads
 * all of it. Signing out runs a confirmation coroutine that is started and left to finish on its
 * own.
 */
#include "account_screens/account_controller.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "format/format.h"
#include "common/links.h"
#include "navigation/navigator.h"
#include "records/records.h"
#include "records/user.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace zawadio {

namespace {

// Pairs a row key with its target; in webPages the second field is a path after the base address,
// not a screen.
struct Destination {
    const char* key;
    const char* screen;
};

// Rows that open a page of their own.
constexpr Destination pages[] = {
    {"my_donations", "MyDonationsScreen"}, {"my_organisations", "MyOrgsScreen"},
    {"my_events", "MyEventsScreen"},       {"notifications", "NotificationsScreen"},
    {"edit_profile", "ProfileScreen"},     {"change_password", "PasswordScreen"},
};

// Help rows: the service's web pages, by the path after its base address.
constexpr Destination webPages[] = {
    {"contact_us", "contactus"}, {"faq", "faq"},       {"terms", "terms"},
    {"privacy", "privacy"},      {"open_website", ""},
};

// Section rows carry no icon or badge; their label is the translation of the key.
QVariantMap section(const QString& key) {
    return {{QStringLiteral("kind"), QStringLiteral("section")},
            {QStringLiteral("key"), key},
            {QStringLiteral("label"), app().t(key)}};
}

QVariantMap item(const QString& key, const QString& icon, const QString& label, int badge = 0) {
    return {{QStringLiteral("kind"), QStringLiteral("item")},
            {QStringLiteral("key"), key},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("label"), label},
            {QStringLiteral("badge"), badge}};
}

// Shorthand for rows whose label is simply the translated key.
QVariantMap item(const QString& key, const QString& icon) {
    return item(key, icon, app().t(key));
}

QString languageLabel() {
    // The names of the two languages are the same in both languages.
    return app().t(QStringLiteral("language")) + QStringLiteral(": ") +
           (app().lang() == QLatin1String("sw") ? QStringLiteral("Kiswahili")
                                                : QStringLiteral("English"));
}

QVariantMap appearanceItem() {
    // The defaults cover the System case, so only Light and Dark overwrite them; Dark gives the
    // label of "appearance", then ": ", then the label of "theme_dark".
    QString key = QStringLiteral("theme_system");
    QString icon = QStringLiteral("brightness_auto");
    switch (app().themeMode()) {
    case AppState::ThemeMode::Light:
        key = QStringLiteral("theme_light");
        icon = QStringLiteral("sun");
        break;
    case AppState::ThemeMode::Dark:
        key = QStringLiteral("theme_dark");
        icon = QStringLiteral("moon");
        break;
    case AppState::ThemeMode::System:
        break;
    }
    return item(QStringLiteral("appearance"), icon,
                app().t(QStringLiteral("appearance")) + QStringLiteral(": ") + app().t(key));
}

// The signed-in user as the header shows them; an empty user when nobody is signed in.
records::User shownUser() {
    // Read afresh on every call; a record without these members gives empty texts.
    return records::User::read(app().userRecord());
}

// Asks first; the sign-out itself belongs to the application state and goes ahead whatever
// became of the account tab meanwhile, so nothing of the tab is used after the question.
QCoro::Task<> confirmSignOut() {
    const bool agreed = co_await Navigator::instance().confirm(
        app().t(QStringLiteral("sign_out_confirm")), app().t(QStringLiteral("cancel")),
        app().t(QStringLiteral("sign_out")));
    // Only an agreed question leads to logout; declining does nothing more.
    if (agreed)
        co_await app().logout();
}

} // namespace

AccountController::AccountController(QObject* parent) : QObject(parent) {
    AppState& state = app();
    // Every property is computed from the application state, so any change there re-announces all
    // of them.
    connect(&state, &AppState::changed, this, &AccountController::changed);
    connect(&state, &AppState::themeModeChanged, this, &AccountController::changed);
}

bool AccountController::signedIn() const {
    return app().signedIn();
}

QString AccountController::name() const {
    return shownUser().name;
}

QString AccountController::photo() const {
    return shownUser().photo;
}

QString AccountController::contactLine() const {
    return contactOf(shownUser());
}

QString AccountController::roleText() const {
    return app().t(roleKey(shownUser().role));
}

QVariantList AccountController::rows() const {
    // Signed out, only the settings header with the language and appearance rows and the whole
    // help section remain.
    const bool in = signedIn();
    QVariantList rows;
    if (in) {
        rows << section(QStringLiteral("my_activity"))
             << item(QStringLiteral("my_donations"), QStringLiteral("heart_outline"))
             << item(QStringLiteral("my_organisations"), QStringLiteral("groups"))
             << item(QStringLiteral("my_events"), QStringLiteral("calendar_check"))
             << item(QStringLiteral("notifications"), QStringLiteral("bell"),
                     app().t(QStringLiteral("notifications")), app().notificationCount());
    }
    // The settings header always appears, because language and appearance apply without an
    // account.
    rows << section(QStringLiteral("settings"));
    if (in) {
        rows << item(QStringLiteral("edit_profile"), QStringLiteral("person_outline"))
             << item(QStringLiteral("change_password"), QStringLiteral("lock"));
    }
    rows << item(QStringLiteral("language"), QStringLiteral("translate"), languageLabel())
         << appearanceItem();
    rows << section(QStringLiteral("help"))
         << item(QStringLiteral("contact_us"), QStringLiteral("support_agent"))
         << item(QStringLiteral("faq"), QStringLiteral("help"))
         << item(QStringLiteral("terms"), QStringLiteral("document"))
         << item(QStringLiteral("privacy"), QStringLiteral("privacy"))
         << item(QStringLiteral("open_website"), QStringLiteral("globe"));
    return rows;
}

QString AccountController::footer() const {
    return QStringLiteral("Zawadio · ") + app().t(QStringLiteral("powered_by")) + u' ' +
           QLatin1String(maker);
}

void AccountController::activate(const QString& key) {
    Navigator& navigator = Navigator::instance();
    // Page rows are checked first, then web rows, then the two setting rows; an unknown key does
    // nothing.
    for (const Destination& page : pages) {
        if (key == QLatin1String(page.key)) {
            navigator.open(QLatin1String(page.screen));
            return;
        }
    }
    for (const Destination& web : webPages) {
        if (key == QLatin1String(web.key)) {
            // The path is appended to the base address as text, with no separator added; the empty
            // path of open_website opens the base address itself.
            openUrl(app().api().baseUrl().toString() + QLatin1String(web.screen));
            return;
        }
    }
    if (key == QLatin1String("language") || key == QLatin1String("appearance"))
        navigator.openSheet(QStringLiteral("ChoiceSheet"), {{QStringLiteral("setting"), key}});
}

void AccountController::signOut() {
    // The task is not awaited: signOut returns at once while the question stays open.
    fireAndForget(confirmSignOut());
}

QString AccountController::initialsOf(const QString& name) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // The name is trimmed and split on runs of whitespace, with empty parts dropped: "  mary  ann
    // lee " gives three words and the initials "MA".
    const QStringList words = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    QString initials;
    // Only the first two words count; an empty or blank name gives an empty string.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i) {
        const QString& word = words[i];
        // A letter outside the basic plane is two UTF-16 units.
        initials += word.left(word.at(0).isHighSurrogate() ? 2 : 1).toUpper();
    }
    return initials;
}

// Any other role, an empty one included, maps to the member key.
QString AccountController::roleKey(const QString& name) {
    if (name == QLatin1String("admin"))
        return QStringLiteral("role_admin");
    if (name == QLatin1String("charity_admin"))
        return QStringLiteral("role_charity_admin");
    if (name == QLatin1String("group_admin"))
        return QStringLiteral("role_group_admin");
    return QStringLiteral("role_member");
}

QString AccountController::contactOf(const records::User& user) {
    if (!user.phone.isEmpty())
        return phoneText(u'+' + QString(user.phone).remove(u'+'));
    // Without a phone number the email is shown, which may itself be empty.
    return user.email;
}

} // namespace zawadio
