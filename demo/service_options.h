// Command-line options of the demo service.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct ServiceOptions {
    quint16 port = 0;
    QString certFile;
    QString keyFile;
    int sessionSeconds = 0; // 0: sign-ins never end
    double paymentSeconds = 8;
    double timeScale = 1;
    std::optional<quint32> seed;
    QDate today; // invalid: the real date
    int minBuild = 1;
    int latestBuild = 3;
    QString latestVersion = QStringLiteral("1.0.2");
    QString androidUrl; // empty: the service's own download page
    bool testControls = false;
    int extraCharities = 0; // numbered copies of the charities, for long directories

    bool https() const { return !certFile.isEmpty(); }
};

// Parses the arguments (the program name first). On --help or --version it prints and exits;
// on a wrong option it prints the reason to standard error and exits with status 2.
ServiceOptions parseServiceOptions(const QStringList& arguments);
