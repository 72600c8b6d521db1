#pragma once

#include <QString>
#include <QStringList>

namespace zawadio {

// What the zawadio program was asked to do on its command line.
struct CommandLine {
    enum class Action {
        Run,     // open the window; `appArguments` go to the app
        Help,    // print `helpText()` and exit with 0
        Version, // print `versionText()` and exit with 0
        Invalid, // print `error` as one line on standard error and exit with 2
    };

    Action action = Action::Run;
    QStringList appArguments;
    QString error;
};

// Reads the arguments that follow the program path. The program's options are -h/--help and
// -v/--version; any other argument starting with "-" is an error, except "-" itself and
// everything after "--", which, like every other argument, are handed on to the app. An error
// wins over --help, and --help over --version, wherever they stand.
CommandLine parseCommandLine(const QStringList& arguments);

// "Zawadio <version> (build <number>)", without a line break.
QString versionText();

// The usage, the options and the environment switches, ending with a line break.
QString helpText();

} // namespace zawadio
