/*
 * Splits the program's arguments into its own options and the links passed on to the app, and
 * makes the version and help texts. parseCommandLine() walks the list once, noting help and
 * version flags and the first unknown option, and picks the action only at the end; appArguments
 * is filled whatever the action turns out to be.
 */
#include "command_line.h"

#include "build_info.h"

namespace zawadio {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // A lone "-" and any argument not starting with "-" go to the app, and after "--" every
        // argument does, so "zawadio -- --help" hands "--help" over as a link instead of showing
        // the help.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            result.appArguments.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
        } else if (result.error.isEmpty()) {
            result.error = QStringLiteral("unknown option '%1' (zawadio --help lists the options)")
                               .arg(argument);
        }
    }
    // The action is chosen only after the whole list is read, so an error outranks help and help
    // outranks version, whatever their order: "zawadio --version -q" is Invalid, "zawadio -v -h"
    // is Help. With none of them the action keeps the value CommandLine starts with.
    if (!result.error.isEmpty())
        result.action = CommandLine::Action::Invalid;
    else if (help)
        result.action = CommandLine::Action::Help;
    else if (version)
        result.action = CommandLine::Action::Version;
    return result;
}

// The version comes in as text and the build as an argument of its own type, so each is put into
// its own placeholder in turn.
QString versionText() {
    return QStringLiteral("Zawadio %1 (build %2)").arg(QLatin1String(appVersion)).arg(appBuild);
}

// The exit statuses listed here (0, 1, 2) are the ones runAppWindow and the caller of
// parseCommandLine give; the text must change with them.
QString helpText() {
    return QStringLiteral(
        "Usage: zawadio [OPTION]... [LINK]...\n"
        "Find charities and community groups in Tanzania and give to them by mobile money.\n"
        "\n"
        "Links: zawadio://charity/ID, zawadio://group/ID, zawadio://event/ID and the\n"
        "service's donation links open that page. When Zawadio already runs, its window comes\n"
        "to the front and opens them.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and build number and exit\n"
        "\n"
        "Environment:\n"
        "  ZAWADIO_BASE_URL=URL              talk to this Zawadio service instead of the built-in\n"
        "                                    one (https://, or http:// on a loopback address)\n"
        "  ZAWADIO_REPORT_FIRST_FRAME=1      print \"first-frame-ms N\" on standard error when\n"
        "                                    the window is on the screen\n"
        "  ZAWADIO_REPORT_SHELL_LOADED=1     print \"shell-loaded-ms N\" on standard error when\n"
        "                                    the tabs are on the screen with their first answers\n"
        "  ZAWADIO_QUIT_AFTER_FIRST_FRAME=1  close the window after its first frame (after the\n"
        "                                    loaded tabs with the switch above)\n"
        "  ZAWADIO_QUIT_DELAY_MS=N           with the above, keep the window open N ms longer\n"
        "\n"
        "Exit status: 0 when the window was closed or the running window took the links,\n"
        "1 when the app could not start in it,\n"
        "2 for a wrong command line.\n");
}

} // namespace zawadio
