#pragma once

namespace zawadio {

// Lets the app's save dialogs be the desktop's own, through the XDG desktop portal, where the
// desktop runs one and Qt's portal theme is installed: chooses that theme for this process unless
// the user already chose one (QT_QPA_PLATFORMTHEME). To be called before the application object
// exists. Elsewhere nothing changes: the desktop's usual theme, and Qt's own dialog as the last
// resort.
void preferPortalDialogs();

} // namespace zawadio
