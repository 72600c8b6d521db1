#include "portal_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace zawadio {

namespace {

const QString portalServiceFile =
    QStringLiteral("dbus-1/services/org.freedesktop.portal.Desktop.service");

// Whether the session bus can start the desktop portal: its service file is installed where the
// bus looks for services.
bool portalAvailable() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        return false;
    QStringList folders;
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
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

bool portalThemeInstalled() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder : folders) {
        const QDir themes(folder + QStringLiteral("/platformthemes"));
        if (!themes.entryList({QStringLiteral("*xdgdesktopportal*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

void preferPortalDialogs() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        return;
    if (portalAvailable() && portalThemeInstalled())
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

} // namespace zawadio
