#pragma once

#include <windows.h>

#include <optional>

namespace zawadio {

// Whether the title bar should be dark: true while the user's apps use the dark mode
// (AppsUseLightTheme is 0), nothing when the setting cannot be read.
std::optional<bool> titleBarDarkMode();

// Applies the user's light or dark app setting to the window's title bar; without the setting
// the title bar stays as the system draws it.
void updateTheme(HWND window);

} // namespace zawadio
