#pragma once

namespace zawadio {

// Lets the app's save dialogs be the desktop's own, through the XDG desktop portal, where the
// desktop runs one and Qt's portal theme is installed: chooses that theme for this process unless
// the user already chose one (QT_QPA_PLATFORMTHEME). To be called before the application object
// exists. Elsewhere nothing changes: the desktop's usual theme, and Qt's own dialog as the last
// resort.
void preferPortalDialogs();

// Whether Qt's file dialogs in this process will be the desktop's own: the portal theme, or the
// GTK or KDE theme the user or the desktop chose, with its plugin installed. When not, Qt would
// show its generic dialog, and the app asks for the file name in a dialog of its own instead.
// To be called after preferPortalDialogs().
bool nativeFileDialogsExpected();

} // namespace zawadio
