/*
 * Builds the picker rows for language and theme from the application state and passes a choice
 * back to it. Both lists are rebuilt on each read, and the change signal is forwarded from both
 * the general state change and the theme mode change, so the current mark follows either.
 */
#include "account_screens/settings_choices.h"

#include "app_state/app_state.h"

#include <QVariantMap>

namespace zawadio {

SettingsChoices::SettingsChoices(QObject* parent) : QObject(parent) {
    connect(&app(), &AppState::changed, this, &SettingsChoices::changed);
    connect(&app(), &AppState::themeModeChanged, this, &SettingsChoices::changed);
}

QVariantList SettingsChoices::languages() const {
    QVariantList rows;
    // The names of the two languages are the same in both languages.
    for (const auto& [code, label] : {std::pair{"sw", "Kiswahili"}, std::pair{"en", "English"}}) {
        // current is true only for the row whose code equals the application's language; a
        // language other than these two marks neither row.
        rows.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(code)},
                                {QStringLiteral("label"), QString::fromLatin1(label)},
                                {QStringLiteral("current"), app().lang() == QLatin1String(code)}});
    }
    return rows;
}

QVariantList SettingsChoices::themes() const {
    using Mode = AppState::ThemeMode;
    struct Choice {
        Mode mode;
        const char* key;
        const char* icon;
    };
    // The order here is the order on screen; value is the enum's integer, which chooseTheme turns
    // back into a mode.
    static constexpr Choice choices[] = {{Mode::System, "theme_system", "brightness_auto"},
                                         {Mode::Light, "theme_light", "sun"},
                                         {Mode::Dark, "theme_dark", "moon"}};
    QVariantList rows;
    for (const Choice& choice : choices) {
        rows.append(QVariantMap{{QStringLiteral("value"), int(choice.mode)},
                                {QStringLiteral("label"), app().t(QLatin1String(choice.key))},
                                {QStringLiteral("icon"), QString::fromLatin1(choice.icon)},
                                {QStringLiteral("current"), app().themeMode() == choice.mode}});
    }
    return rows;
}

void SettingsChoices::chooseLanguage(const QString& code) {
    app().chooseLang(code);
}

void SettingsChoices::chooseTheme(int mode) {
    // Only integers from System through Dark are accepted; anything else from QML is dropped
    // before the cast.
    if (mode < int(AppState::ThemeMode::System) || mode > int(AppState::ThemeMode::Dark))
        return;
    app().chooseTheme(AppState::ThemeMode(mode));
}

} // namespace zawadio
