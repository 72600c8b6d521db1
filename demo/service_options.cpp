/*
 * Turns the command line into a ServiceOptions value and stops the process on any bad input.
 * parseServiceOptions declares each option and its default on a QCommandLineParser and lets the
 * parser handle --help. It then reads each value through wholeNumber or positiveNumber, which call
 * refuse on failure. refuse prints the reason to standard error and exits with status 2, so a
 * ServiceOptions that is returned has passed every check. Options left off the command line take
 * the parser's default strings, and those strings go through the same checks.
 */
#include "service_options.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// This never returns, so the caller never goes on with a half-read option set. Status 2 is the
// exit code for every rejected option or argument.
[[noreturn]] void refuse(const QString& why) {
    QTextStream(stderr) << "zawadio-demo-service: " << why << "\n"
                        << "Try --help for the list of options.\n";
    std::exit(2);
}

// Reads the option as a base-10 int. Text that does not convert, or a value below min, exits the
// process. For example, --port abc and --seed -1 both exit.
int wholeNumber(const QCommandLineParser& parser, const QString& name, int min) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < min)
        refuse(QStringLiteral("--%1 needs a whole number of at least %2").arg(name).arg(min));
    return value;
}

// Works like wholeNumber but accepts decimals, and refuses zero as well as negatives. --time-scale
// 0.5 is accepted, while --time-scale 0 would have frozen the service clock, so it is refused.
double positiveNumber(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok || value <= 0)
        refuse(QStringLiteral("--%1 needs a number above 0").arg(name));
    return value;
}

} // namespace

ServiceOptions parseServiceOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A local Zawadio service with Tanzanian demo data, for trying the app and for its "
        "end-to-end tests.\n"
        "Listens on 127.0.0.1 only and prints its base URL as the first line of standard "
        "output. Registration codes are printed on standard output as\n"
        "  code for <contact>: <6 digits>\n"
        "and one JSON line per request goes to standard error.\n\n"
        "Ready accounts (password demo1234):\n"
        "  amina.juma@example.co.tz / 0712345678   member\n"
        "  baraka.mushi@example.co.tz / 0754111222 charity administrator\n"
        "  neema.mollel@example.co.tz / 0688333444 group administrator (group under review)\n\n"
        "Scripted payments: an amount whose digits end in 13 once trailing zeros are dropped\n"
        "(13000, 1013) fails, one ending in 14 (14000) is cancelled, and the phone 0700000000\n"
        "stays pending for ever; every other payment completes after --payment-seconds."));
    parser.addHelpOption();

    // Entries with a fourth string get it as their default, so parser.value returns it when the
    // option is absent. cert, key, seed, today and android-url have no default and read as empty.
    // test-controls takes no value at all.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("cert"), QStringLiteral("PEM certificate: serve HTTPS (needs --key)."),
         QStringLiteral("file")},
        {QStringLiteral("key"), QStringLiteral("PEM private key of the certificate."),
         QStringLiteral("file")},
        {QStringLiteral("session-seconds"),
         QStringLiteral("A sign-in ends N seconds after it began; 0 keeps it for ever. The "
                        "first request after that answers 401 and the token stays known, "
                        "signed out."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("payment-seconds"),
         QStringLiteral("Seconds a payment stays pending before its outcome."), QStringLiteral("N"),
         QStringLiteral("8")},
        {QStringLiteral("time-scale"),
         QStringLiteral("Speed of the service clock: 60 makes a minute pass every second "
                        "(payments, code expiry, sign-in end)."),
         QStringLiteral("F"), QStringLiteral("1")},
        {QStringLiteral("seed"),
         QStringLiteral("Repeatable tokens, codes, payment references and demo figures."),
         QStringLiteral("N")},
        {QStringLiteral("today"),
         QStringLiteral("Start the service clock at 09:00 on this date; events are placed "
                        "around it."),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("min-build"),
         QStringLiteral("Lowest app build still accepted (app record of hello)."),
         QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("latest-build"), QStringLiteral("Newest app build."), QStringLiteral("N"),
         QStringLiteral("3")},
        {QStringLiteral("latest-version"), QStringLiteral("Name of the newest version."),
         QStringLiteral("text"), QStringLiteral("1.0.2")},
        {QStringLiteral("android-url"),
         QStringLiteral("Download address of the app; default: the service's download page."),
         QStringLiteral("URL")},
        {QStringLiteral("extra-charities"),
         QStringLiteral("Add N numbered copies of the charities, so the directory has many "
                        "pages (benchmarks)."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("test-controls"),
         QStringLiteral("Accept POST <base>demo/clock {\"advance\": seconds} to move the "
                        "clock forward (tests only).")},
    };
    parser.addOptions(options);
    // process prints and exits on --help or on an unknown option, using the parser's own message.
    // This happens before any of the checks below.
    parser.process(arguments);

    if (!parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    ServiceOptions out;
    // The port is read with a minimum of 0 and then checked against 65535. So 70000 is refused
    // instead of being wrapped by the quint16 cast.
    const int port = wholeNumber(parser, QStringLiteral("port"), 0);
    if (port > 65535)
        refuse(QStringLiteral("--port must be at most 65535"));
    out.port = quint16(port);
    out.certFile = parser.value(QStringLiteral("cert"));
    out.keyFile = parser.value(QStringLiteral("key"));
    // Setting only one of the two files is refused. With both empty the service uses plain HTTP,
    // which https() reports.
    if (out.certFile.isEmpty() != out.keyFile.isEmpty())
        refuse(QStringLiteral("--cert and --key go together"));
    out.sessionSeconds = wholeNumber(parser, QStringLiteral("session-seconds"), 0);
    out.paymentSeconds = positiveNumber(parser, QStringLiteral("payment-seconds"));
    out.timeScale = positiveNumber(parser, QStringLiteral("time-scale"));
    // The seed stays unset unless given, and ServiceState then falls back to its fixed data seed.
    // A given value is non-negative before the cast.
    if (parser.isSet(QStringLiteral("seed")))
        out.seed = quint32(wholeNumber(parser, QStringLiteral("seed"), 0));
    if (parser.isSet(QStringLiteral("today"))) {
        // Only ISO YYYY-MM-DD text parses. When the option is not set, today stays invalid.
        out.today = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
        if (!out.today.isValid())
            refuse(QStringLiteral("--today needs a date like 2025-03-14"));
    }
    // Each build number is only checked for being non-negative.
    out.minBuild = wholeNumber(parser, QStringLiteral("min-build"), 0);
    out.latestBuild = wholeNumber(parser, QStringLiteral("latest-build"), 0);
    out.latestVersion = parser.value(QStringLiteral("latest-version"));
    out.androidUrl = parser.value(QStringLiteral("android-url"));
    // A flag without a value: only its presence counts.
    out.testControls = parser.isSet(QStringLiteral("test-controls"));
    out.extraCharities = wholeNumber(parser, QStringLiteral("extra-charities"), 0);
    return out;
}
