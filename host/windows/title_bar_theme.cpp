/*
 * Reads the user's light or dark app setting from the registry and sets the window's immersive
 * dark mode attribute to match; updateTheme leaves the window as it is when the setting cannot be
 * read.
 */
#include "title_bar_theme.h"

#include <dwmapi.h>

namespace zawadio {

namespace {

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kAppsUseLightTheme[] = L"AppsUseLightTheme";
// DWMWA_USE_IMMERSIVE_DARK_MODE, which older SDK headers lack.
constexpr DWORD kUseImmersiveDarkMode = 20;

} // namespace

std::optional<bool> titleBarDarkMode() {
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    // Only a DWORD is accepted, so a missing value or a value of another type gives nullopt.
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightTheme, RRF_RT_REG_DWORD,
                     nullptr, &lightTheme, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return lightTheme == 0;
}

void updateTheme(HWND window) {
    std::optional<bool> dark = titleBarDarkMode();
    if (!dark)
        return;
    BOOL useDarkMode = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &useDarkMode, sizeof(useDarkMode));
}

} // namespace zawadio
