// The zawadio program's command line: which action each argument list asks for, and which
// arguments reach the app.

#include "command_line.h"

#include <QtTest>

using Action = zawadio::CommandLine::Action;

// Table-driven checks of zawadio::parseCommandLine, plus one check that the help text names every
// option and environment variable.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an argument list and the expected action. The app arguments are compared only
    // for Run, and the quoted option only for Invalid.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("appArguments");
        QTest::addColumn<QString>("errorArgument"); // the option the error names

        const QStringList none;
        QTest::newRow("nothing") << none << Action::Run << none << QString();
        QTest::newRow("plain arguments go to the app")
            << QStringList{"one", "zwei wörter"} << Action::Run << QStringList{"one", "zwei wörter"}
            << QString();
        QTest::newRow("a lone dash is an argument")
            << QStringList{"-"} << Action::Run << QStringList{"-"} << QString();
        // Only the first "--" is dropped as the separator: {"a","--","--help","--","-x"} becomes
        // {"a","--help","--","-x"}, with the second "--" and "-x" kept as plain arguments.
        QTest::newRow("after -- everything is an argument")
            << QStringList{"a", "--", "--help", "--", "-x"} << Action::Run
            << QStringList{"a", "--help", "--", "-x"} << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << none << QString();
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << none << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << Action::Version << none << QString();
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << none << QString();
        // The list has --version first and -h last, yet Help is still the result.
        QTest::newRow("help wins over version, in either order")
            << QStringList{"--version", "-h"} << Action::Help << none << QString();
        QTest::newRow("unknown long option")
            << QStringList{"--verbose"} << Action::Invalid << none << "--verbose";
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << Action::Invalid << none << "-x";
        // A value attached with "=" makes the whole word unknown, so the error quotes
        // "--version=2" whole rather than "--version".
        QTest::newRow("no values on the program's options")
            << QStringList{"--version=2"} << Action::Invalid << none << "--version=2";
        QTest::newRow("short options do not combine")
            << QStringList{"-hv"} << Action::Invalid << none << "-hv";
        // Both "--one" and "--two" are unknown, but only "--one", the first one met, has to be
        // named.
        QTest::newRow("an error wins over help and version, the first one is named")
            << QStringList{"--help", "--one", "-v", "--two"} << Action::Invalid << none << "--one";
        // "-platform" is rejected as unknown, and the error names it rather than "offscreen".
        QTest::newRow("Qt's own options are not the program's")
            << QStringList{"-platform", "offscreen"} << Action::Invalid << none << "-platform";
    }

    // An Invalid result must quote the named option in single quotes on one line, and any other
    // action must leave the error empty.
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, appArguments);
        QFETCH(QString, errorArgument);

        const zawadio::CommandLine result = zawadio::parseCommandLine(arguments);
        QCOMPARE(result.action, action);
        if (action == Action::Run)
            QCOMPARE(result.appArguments, appArguments);
        if (action == Action::Invalid) {
            // For the "-x" row the error must contain the text '-x', quotes included.
            QVERIFY2(result.error.contains(u'\'' + errorArgument + u'\''),
                     qPrintable(result.error));
            QVERIFY(!result.error.contains(u'\n'));
        } else {
            QVERIFY(result.error.isEmpty());
        }
    }

    void helpListsEveryOption() {
        const QString help = zawadio::helpText();
        // The help must open with the usage line, end with a newline, and contain each listed
        // option and variable name verbatim.
        QVERIFY(help.startsWith(QLatin1String("Usage: zawadio")));
        QVERIFY(help.endsWith(u'\n'));
        for (const char* option :
             {"-h, --help", "-v, --version", "ZAWADIO_BASE_URL", "ZAWADIO_REPORT_FIRST_FRAME",
              "ZAWADIO_REPORT_SHELL_LOADED", "ZAWADIO_QUIT_AFTER_FIRST_FRAME",
              "ZAWADIO_QUIT_DELAY_MS"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
