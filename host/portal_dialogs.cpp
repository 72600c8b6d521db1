/*
 * Decides from environment variables and installed files whether Qt's file dialogs will be the
 * desktop's own. `preferPortalDialogs` sets the portal platform theme for the process only when no
 * theme was chosen, a session bus is reachable, the portal's service file exists and the portal
 * theme plugin is installed. `nativeFileDialogsExpected` takes the chosen theme, or guesses the
 * one Qt picks from the desktop name. It then maps that theme to a plugin file name and looks for
 * the plugin in the plugin folders. It must run after `preferPortalDialogs`, so that it sees the
 * theme that function may have set.
 */
#include "portal_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <algorithm>

namespace zawadio {

namespace {

const QString portalServiceFile =
    QStringLiteral("dbus-1/services/org.freedesktop.portal.Desktop.service");

// Whether the session bus can start the desktop portal: its service file is installed where the
// bus looks for services.
bool portalAvailable() {
    // No bus address and no socket at "$XDG_RUNTIME_DIR/bus" means no session bus to start the
    // portal through.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        return false;
    QStringList folders;
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Data home comes first, then each data folder in order, using the XDG base-directory defaults
    // when a variable is empty.
    folders.append(dataHome.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share")
                                      : dataHome);
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    folders.append(dataDirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"),
                                                    QStringLiteral("/usr/share")}
                                      : dataDirs.split(u':', Qt::SkipEmptyParts));
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + u'/' + portalServiceFile))
            return true;
    }
    return false;
}

// Whether a platform theme plugin whose file name contains `part` is installed.
bool themeInstalled(const QString& part) {
    // Folders from QT_PLUGIN_PATH are searched before Qt's own plugin folder. The pattern matches
    // any file name containing `part`, so "qgtk3" matches "libqgtk3.so".
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder : folders) {
        const QDir themes(folder + QStringLiteral("/platformthemes"));
        if (!themes.entryList({u'*' + part + u'*'}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

bool portalThemeInstalled() {
    return themeInstalled(QStringLiteral("xdgdesktopportal"));
}

// The plugin file of a platform theme that brings the desktop's own file dialogs; empty for the
// others.
QString dialogThemePlugin(const QString& theme) {
    // The flatpak and snap themes use the same portal plugin.
    if (theme == u"xdgdesktopportal" || theme == u"flatpak" || theme == u"snap")
        return QStringLiteral("xdgdesktopportal");
    if (theme == u"gtk3")
        return QStringLiteral("qgtk3");
    if (theme == u"kde")
        return QStringLiteral("KDEPlasmaPlatformTheme");
    return {};
}

} // namespace

bool nativeFileDialogsExpected() {
    // Only the first entry of a colon-separated list counts, lowercased: "GTK3:kde" gives "gtk3".
    QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME").section(u':', 0, 0).toLower();
    if (theme.isEmpty()) {
        // The theme Qt picks by itself for the desktop it runs on.
        const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower();
        static const QStringList gtkDesktops{QStringLiteral("gnome"),    QStringLiteral("unity"),
                                             QStringLiteral("cinnamon"), QStringLiteral("mate"),
                                             QStringLiteral("xfce"),     QStringLiteral("budgie"),
                                             QStringLiteral("pantheon")};
        // XDG_CURRENT_DESKTOP may itself be a list; "ubuntu:GNOME" lowercases to "ubuntu:gnome",
        // which contains "gnome" and gives "gtk3". KDE is tested first.
        if (desktop.contains(QLatin1String("kde")))
            theme = QStringLiteral("kde");
        else if (std::any_of(gtkDesktops.begin(), gtkDesktops.end(),
                             [&desktop](const QString& name) { return desktop.contains(name); }))
            theme = QStringLiteral("gtk3");
    }
    const QString plugin = dialogThemePlugin(theme);
    // An unknown or empty theme gives no plugin name and returns false without searching.
    return !plugin.isEmpty() && themeInstalled(plugin);
}

void preferPortalDialogs() {
    // A variable that is set, even to an empty value, counts as the user's choice and is left
    // alone.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        return;
    if (portalAvailable() && portalThemeInstalled())
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

} // namespace zawadio
